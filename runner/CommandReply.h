#pragma once

#include "runner/CommandResult.h"

#include <QObject>

// The answer to one request, as QNetworkReply is to one network request: it
// ends exactly once, after the call that asked has returned, and deletes
// itself afterwards. Connect to finished() with a context object of your own.
class CommandReply : public QObject
{
    Q_OBJECT
public:
    enum class End {
        Finished, // it ran; its status says how it went
        Stopped,  // the user's Stop ended it, or dropped it before it ran
        NotRun,   // never started: reason() says why
    };

    explicit CommandReply(QObject *parent = nullptr);

    bool isFinished() const { return done; }

signals:
    // For NotRun, result.status.reason says why: the tool is gone or was
    // refused, another file was chosen first, or the program is closing.
    void finished(const CommandResult &result, CommandReply::End end);

private:
    friend class VCPKGProcessPrivate;
    friend class VCPKGProcess;
    void finish(const CommandResult &result, End end);

    bool done = false;
};
