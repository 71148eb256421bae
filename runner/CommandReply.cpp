/*
 * Emits the first result handed to finish() and ignores later ones.
 */
#include "runner/CommandReply.h"

CommandReply::CommandReply(QObject *parent) : QObject(parent) {}

void CommandReply::finish(const CommandResult &result, End end)
{
    if (done)
        return;
    done = true;
    emit finished(result, end);
    deleteLater();
}
