// Another copy of the program in the same folder: reads the settings, changes
// one key ("archeTypes=a,b" or "vcpkgPath=/x") and saves as the program does at exit.
// The first argument is the application name the settings file is named after.
#include "app/Settings.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[1]));
    loadSettings();
    const QString change = QString::fromLocal8Bit(argv[2]);
    const QString key = change.section(QLatin1Char('='), 0, 0);
    const QString value = change.section(QLatin1Char('='), 1);
    if (key == QLatin1String("archeTypes"))
        appSettings.archeTypes = value.split(QLatin1Char(','));
    else if (key == QLatin1String("vcpkgPath"))
        appSettings.vcpkgPath = value;
    else
        return 2;
    return saveSettings() ? 0 : 1;
}
