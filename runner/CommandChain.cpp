/*
 * Runs git and tool commands as the steps of a chain: git() and tool() ask the runner for a reply,
 * and listen() waits for its finished signal. There the outcome is sorted into stopped, not run,
 * failed or done. A step that succeeded, or failed under Continue, has its continuation called,
 * which can start the following step. The generation number, copied when a step starts, tells a
 * current answer from one asked for before cancel().
 */
#include "runner/CommandChain.h"

#include "runner/CommandReply.h"
#include "runner/VCPKGProcess.h"

#include <QStandardPaths>

CommandChain::CommandChain(VCPKGProcess *runner, QObject *parent) : QObject(parent), runner(runner) {}

QString CommandChain::lastLines(const CommandResult &result, int count)
{
    QStringList text = result.lines;
    if (!result.status.errorText.isEmpty())
        text << result.status.errorText.split(QLatin1Char('\n'));
    // Blank lines go before the counting, so count covers lines with text: with six left and count
    // 4, mid(2) keeps the last four.
    text.removeAll(QString());
    return text.mid(qMax(0, int(text.size()) - count)).join(QLatin1Char(' ')).trimmed();
}

void CommandChain::git(const QString &folder, const QStringList &arguments, const QString &doing, Next next,
                       OnFailure onFailure)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("git"));
    if (program.isEmpty()) {
        // Emitted before git() returns, with no stepStarted or stepEnded around it.
        emit failed(tr("git is not installed (or not on PATH): install git first."));
        return;
    }
    emit stepStarted(doing);
    listen(runner->askProgram(Git, program, folder, arguments), doing,
           QStringLiteral("git ") + arguments.value(0), std::move(next), onFailure);
}

void CommandChain::tool(const QString &folder, CommandType type, const QStringList &arguments,
                        const QString &doing, Next next, OnFailure onFailure)
{
    emit stepStarted(doing);
    listen(runner->askIn(folder, type, arguments), doing, QStringLiteral("vcpkg ") + commandWord(type),
           std::move(next), onFailure);
}

void CommandChain::cancel()
{
    // This ends no running command: its listener finds a different number and returns without
    // emitting or calling next.
    ++generation;
    held.clear(); // steps already started keep their own share
}

void CommandChain::hold(std::shared_ptr<void> resource)
{
    held.push_back(std::move(resource));
}

void CommandChain::listen(CommandReply *reply, const QString &doing, const QString &name, Next next,
                          OnFailure onFailure)
{
    const int asked = generation;
    // With the reply as context instead of the chain, this connection outlives the chain, and its
    // copies of the shared pointers last as long as the connection does.
    if (!held.empty())
        connect(reply, &CommandReply::finished, reply, [kept = held] { Q_UNUSED(kept) });
    connect(reply, &CommandReply::finished, this,
            [this, asked, doing, name, next = std::move(next), onFailure](const CommandResult &result,
                                                                          CommandReply::End end) {
                if (asked != generation)
                    return;
                QStringList output = result.lines;
                if (!result.status.errorText.isEmpty())
                    output << result.status.errorText.split(QLatin1Char('\n'));
                while (!output.isEmpty() && output.last().isEmpty())
                    output.removeLast();
                if (end == CommandReply::End::Stopped) {
                    emit stepEnded(doing, false, output);
                    emit failed(tr("Stopped at: %1").arg(doing));
                    return;
                }
                if (end == CommandReply::End::NotRun || result.status.kind == ExitKind::NotStarted) {
                    emit stepEnded(doing, false, output);
                    emit failed(tr("%1 did not run: %2").arg(name, result.status.reason));
                    return;
                }
                const bool succeeded = result.status.succeeded();
                // Under Continue a non-zero exit still counts as a step that did its job.
                emit stepEnded(doing, succeeded || onFailure == OnFailure::Continue, output);
                if (!succeeded && onFailure == OnFailure::End) {
                    emit failed(tr("%1 failed: %2").arg(name, lastLines(result)));
                    return;
                }
                next(result);
            });
}
