#pragma once

#include <QMetaType>

enum CommandType : int {
    Version = 0,
    List = 1,
    Search = 2,
    Install = 3,
    Remove = 4,
    Help = 5,
    Integrate = 6,
    Log = 7,
    InstallFinished = 8,
    RemoveFinished = 9,
};

// The words of the commands Version to Log.
extern const char *const commandWords[8];

Q_DECLARE_METATYPE(CommandType)
