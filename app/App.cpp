#include "app/App.h"

#include "app/AppPrivate.h"
#include "app/core/Settings.h"
#include "runner/VCPKGProcess.h"

#include <QDir>
#include <QFileInfo>

namespace {
App *appInstance = nullptr;
}

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
    , d(new AppPrivate(this))
{
    appInstance = this;
    loadSettings();
}

App::~App()
{
    saveSettings();
    delete d;
}

int App::run()
{
    return d->run();
}

App *App::instance()
{
    return appInstance;
}

QString App::startupPath()
{
    return appInstance->d->path;
}

void App::setVcpkgPath(const QString &path)
{
    appSettings.vcpkgPath = path;
    const QString folder = QFileInfo(path).absoluteDir().path();
#ifdef Q_OS_WIN
    qputenv("PATH", folder.toUtf8());
#else
    // The tool runs the user's cmake, compilers, git and archivers: keep them reachable.
    const QString startup = startupPath();
    qputenv("PATH", (startup.isEmpty() ? folder : folder + QLatin1Char(':') + startup).toUtf8());
#endif
    // The chosen file itself runs, not whatever "vcpkg" PATH finds first.
    appInstance->d->process.setTool(path, QProcessEnvironment::systemEnvironment());
    emit appInstance->vcpkgEnabled();
}
