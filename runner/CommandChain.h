#pragma once

#include "runner/CommandResult.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class VCPKGProcess;

// Commands run one after another through the runner (echoed in the pane, ended by Stop),
// each step handing its result to the next. A step that fails, is stopped or does not run
// ends the chain with the reason; cancel() drops the answers still to come.
class CommandChain : public QObject
{
    Q_OBJECT
public:
    CommandChain(VCPKGProcess *runner, QObject *parent);

    using Next = std::function<void(const CommandResult &)>;
    enum class OnFailure { End, Continue };
    // git with arguments in folder; Continue hands a failed result to next too (a question git answers by its
    // exit code).
    void git(const QString &folder, const QStringList &arguments, const QString &doing, Next next,
             OnFailure onFailure = OnFailure::End);
    // The tool's command of this type in folder.
    void tool(const QString &folder, CommandType type, const QStringList &arguments, const QString &doing,
              Next next, OnFailure onFailure = OnFailure::End);
    void cancel();
    // Kept until every step started from now on (to the next cancel) has ended, even when the chain goes
    // first: a scratch folder is not deleted under the git still writing into it.
    void hold(std::shared_ptr<void> resource);

    // The last lines a command wrote, its error output too: what a failure says.
    static QString lastLines(const CommandResult &result, int count = 4);

signals:
    void stepStarted(const QString &doing);
    // The step's words, its output and whether it did what it was for.
    void stepEnded(const QString &doing, bool succeeded, const QStringList &output);
    void failed(const QString &reason);

private:
    void listen(class CommandReply *reply, const QString &doing, const QString &name, Next next,
                OnFailure onFailure);

    VCPKGProcess *runner = nullptr;
    int generation = 0;
    std::vector<std::shared_ptr<void>> held;
};
