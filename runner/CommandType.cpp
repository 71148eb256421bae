#include "runner/CommandType.h"

const char *const commandWords[8] = {"version", "list", "search", "install",
                                     "remove",  "help", "integrate", "log"};
