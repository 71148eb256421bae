#pragma once

#include "runner/CommandType.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

struct CommandStatus;

// What became of one package of an install, upgrade or removal, read from
// the tool's own lines.
struct PackageOutcome
{
    enum State {
        Installed,
        AlreadyInstalled,
        Removed,
        Failed,
        Stopped,               // being built or removed when the user stopped it
        NotReached,            // after a failure or a Stop
        RemovedNotReinstalled, // a rebuild took it out and did not get to put it back
        Downloaded,            // `install --only-downloads` fetched its sources
    };
    // Where an installed package came from, when the tool said.
    enum Origin { OriginUnknown, Built, Restored };
    QString package; // "zlib:x64-linux"
    State state = Installed;
    Origin origin = OriginUnknown;
    bool cacheInUse = false; // the tool read a binary cache in the command that installed it
    bool dependency = false; // it came along with what was asked for

    bool completed() const
    {
        return state == Installed || state == AlreadyInstalled || state == Removed || state == Downloaded;
    }
};

// The packages of one finished command, in the order the tool planned them;
// empty for commands that install and remove nothing.
QList<PackageOutcome> packageOutcomes(CommandType type, const QStringList &lines,
                                      const CommandStatus &status);

// Binary caches that could not be reached or did not take a build, naming
// the command's configured sources: warnings, not failures.
QStringList cacheWarnings(const QStringList &lines, const CommandStatus &status);

Q_DECLARE_METATYPE(PackageOutcome)
