#include "runner/ToolSetup.h"

#include "formats/VersionText.h"
#include "runner/VCPKGProcess.h"

#include <QDir>
#include <QFileInfo>

ToolSetup::ToolSetup(VCPKGProcess *runner, const QString &startupPath, QObject *parent)
    : QObject(parent), runner(runner), startupPath(startupPath), slowTimer(new QTimer(this))
{
    slowTimer->setSingleShot(true);
    slowTimer->setInterval(slowAnswerMs);
    connect(slowTimer, &QTimer::timeout, this, [this] {
        if (!onTrial.isEmpty())
            emit slowToAnswer(onTrial);
    });
}

void ToolSetup::apply(const QString &path)
{
    onTrial = QFileInfo(path).absoluteFilePath();
    // The chosen file itself runs, not whatever "vcpkg" PATH finds first.
    runner->putOnTrial(onTrial, environmentFor(path, startupPath));
    CommandReply *reply = runner->ask(Version, {});
    connect(reply, &CommandReply::finished, this, [this, path = onTrial](const CommandResult &result) {
        // The user may have chosen another file meanwhile: its own check decides for it.
        if (onTrial != path)
            return;
        onTrial.clear();
        slowTimer->stop();
        if (result.status.succeeded() && isVcpkgVersionAnswer(result.lines)) {
            runner->acceptTool(path);
            emit accepted(path);
            return;
        }
        runner->refuseTool(
            path, tr("%1 did not answer `version` as vcpkg does").arg(QDir::toNativeSeparators(path)));
        emit refused(path);
    });
    slowTimer->start();
}

QProcessEnvironment ToolSetup::environmentFor(const QString &toolPath, const QString &startupPath)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString folder = QDir::toNativeSeparators(QFileInfo(toolPath).absoluteDir().path());
    // The system's own folders stay behind the tool's: on Windows too, where the tool starts
    // cmd.exe, PowerShell and git from them.
    environment.insert(QStringLiteral("PATH"),
                       startupPath.isEmpty() ? folder : folder + QDir::listSeparator() + startupPath);
    return environment;
}
