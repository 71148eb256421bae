#include "runner/ToolSetup.h"

#include "runner/VCPKGProcess.h"
#include "runner/VersionText.h"

#include <QDir>
#include <QFileInfo>

ToolSetup::ToolSetup(VCPKGProcess *runner, const QString &startupPath, QObject *parent)
    : QObject(parent)
    , runner(runner)
    , startupPath(startupPath)
    , slowTimer(new QTimer(this))
{
    slowTimer->setSingleShot(true);
    slowTimer->setInterval(slowAnswerMs);
    connect(slowTimer, &QTimer::timeout, this, [this] {
        if (!onTrial.isEmpty())
            emit slowToAnswer(onTrial);
    });
    connect(runner, &VCPKGProcess::executeResult, this,
            [this](CommandType type, const QStringList &lines, const CommandStatus &status) {
                // Only the answer of the file on trial: the user may have chosen another meanwhile.
                if (type != Version || onTrial.isEmpty() || status.program != onTrial)
                    return;
                const QString path = onTrial;
                onTrial.clear();
                slowTimer->stop();
                if (status.succeeded() && isVcpkgVersionAnswer(lines)) {
                    emit accepted(path);
                    return;
                }
                if (this->runner->toolProgram() == path)
                    this->runner->setTool(QString(), QProcessEnvironment());
                emit refused(path);
            });
}

void ToolSetup::apply(const QString &path)
{
    onTrial = QFileInfo(path).absoluteFilePath();
    // The chosen file itself runs, not whatever "vcpkg" PATH finds first.
    runner->setTool(onTrial, environmentFor(path, startupPath));
    runner->request(Version, {});
    slowTimer->start();
}

QProcessEnvironment ToolSetup::environmentFor(const QString &toolPath, const QString &startupPath)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString folder = QDir::toNativeSeparators(QFileInfo(toolPath).absoluteDir().path());
#ifdef Q_OS_WIN
    environment.insert(QStringLiteral("PATH"), folder);
#else
    environment.insert(QStringLiteral("PATH"),
                       startupPath.isEmpty() ? folder : folder + QDir::listSeparator() + startupPath);
#endif
    return environment;
}
