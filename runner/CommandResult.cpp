#include "runner/CommandResult.h"

#include <QCoreApplication>

namespace {
QString wordAndArguments(CommandType type, const QStringList &arguments)
{
    return (QStringList(commandWord(type)) + arguments).join(QLatin1Char(' '));
}
} // namespace

QString commandText(CommandType type, const QStringList &arguments)
{
    return QStringLiteral("vcpkg ") + wordAndArguments(type, arguments);
}

QString closingLine(const CommandResult &result)
{
    const QString command = commandText(result.type, result.arguments);
    const CommandStatus &s = result.status;
    switch (s.kind) {
    case ExitKind::Succeeded:
        return QString();
    case ExitKind::Failed:
        return QCoreApplication::translate("VCPKGProcess", "%1 failed (exit code %2)").arg(command).arg(s.code);
    case ExitKind::Signalled:
        return QCoreApplication::translate("VCPKGProcess", "%1 was stopped (signal %2)").arg(command).arg(s.code);
    case ExitKind::NotStarted:
        return QCoreApplication::translate("VCPKGProcess", "%1 could not be started: %2").arg(command, s.reason);
    }
    return QString();
}

QString failureSummary(const CommandResult &result)
{
    const QString command = wordAndArguments(result.type, result.arguments);
    if (result.status.stoppedByUser)
        return QCoreApplication::translate("VCPKGProcess", "%1 stopped").arg(command);
    return QCoreApplication::translate("VCPKGProcess", "%1 failed").arg(command);
}

QString batchFailureText(const QList<CommandResult> &failures)
{
    if (failures.isEmpty())
        return QString();
    const QString first = failureSummary(failures.first());
    if (failures.size() == 1)
        return first;
    return QCoreApplication::translate("VCPKGProcess", "%1 (and %n more)", nullptr, int(failures.size() - 1)).arg(first);
}

QString toolMessage(const QStringList &lines, const CommandStatus &status)
{
    QStringList message = lines;
    if (!status.errorText.isEmpty())
        message << status.errorText;
    return message.join(QLatin1Char('\n')).trimmed();
}
