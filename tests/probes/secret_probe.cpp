// Stores a secret through the program's secret store, reads it back in a new
// process's place (a second store object is not needed: every call asks the
// store), and prints where it went, what came back and whether the fallback
// file was made: "<where>\n<value>\n<file made: 0|1>".
#include "secrets/SecretStore.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));
    const QString value = QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
    QString error;
    if (!SecretStore::write(QStringLiteral("probe"), value, &error)) {
        std::printf("write failed: %s\n", error.toUtf8().constData());
        return 1;
    }
    const QString back = SecretStore::read(QStringLiteral("probe"), &error);
    std::printf("%s\n%s\n%d\n", SecretStore::location().toUtf8().constData(),
                (error.isEmpty() ? back : QStringLiteral("read failed: ") + error).toUtf8().constData(),
                QFile::exists(SecretStore::fileName()) ? 1 : 0);
    return 0;
}
