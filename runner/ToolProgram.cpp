#include "runner/ToolProgram.h"

#include <QFileInfo>

QString toolProgramName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("vcpkg.exe");
#else
    return QStringLiteral("vcpkg");
#endif
}

QString echoLine(const QString &word, const QStringList &args, const QString &environment)
{
    return QStringLiteral("> %1%2 %3 %4")
        .arg(environment, toolProgramName(), word, args.join(QLatin1Char(' ')));
}

QString otherEchoLine(const QString &program, const QStringList &args)
{
    return QStringLiteral("> %1 %2").arg(QFileInfo(program).fileName(), args.join(QLatin1Char(' ')));
}

QString statusLine(const QStringList &arguments)
{
    return QStringLiteral("vcpkg ") + arguments.join(QLatin1Char(' ')) + QStringLiteral("... ");
}
