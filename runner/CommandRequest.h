#pragma once

#include "runner/CommandType.h"
#include "runner/EnvironmentValue.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One command as it was asked: everything it runs with is taken at that
// moment, the tool's program and environment included, and nothing of it is
// read again when it starts. A tool chosen later changes nothing queued.
struct CommandRequest
{
    CommandType type = Log;
    QStringList arguments; // the words after the command word
    QString folder;        // empty: the tool's own folder
    QString program;       // the tool file; empty: none was chosen
    QProcessEnvironment environment;
    EnvironmentValue forBuilding;    // given to a command that builds (where it restores from and stores to)
    EnvironmentValue forDownloading; // given to a command that downloads (the mirrors it fetches through)
    bool followUp = false;           // queued by a listener while a batch was handed out
    int toolGeneration = 0;          // which choice of tool it was asked under
    quint64 replyId = 0;             // 0: nobody waits for its own answer
    // A dry run is one whose arguments hold "--dry-run": nothing else needs saying.
};
