#include "secrets/SecretServiceProbe.h"

bool secretServiceAnswers()
{
    return true; // the credential store is part of the system
}
