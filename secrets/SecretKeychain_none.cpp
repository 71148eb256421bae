// A build without QtKeychain: secrets go to the fallback file alone.
#include "secrets/SecretKeychain.h"

bool SecretKeychain::available()
{
    return false;
}

QString SecretKeychain::read(const QString &, QString *)
{
    return QString();
}

bool SecretKeychain::write(const QString &, const QString &, QString *)
{
    return false;
}
