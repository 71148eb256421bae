/*
 * Sets the application up and gives the rest of the program one place to reach it. The constructor
 * passes the tool check's outcomes on as signals, loads the settings and configures the process
 * from them. run() hands over to AppPrivate, and the destructor saves the settings.
 */
#include "app/App.h"

#include "app/AppPrivate.h"
#include "app/Settings.h"
#include "assetsources/AssetSourceSetup.h"
#include "binarycaches/BinaryCacheSetup.h"
#include "runner/VCPKGProcess.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Set by the constructor; startupPath() and setVcpkgPath() need an App to exist before they are
// called.
App *appInstance = nullptr;
}

App::App(int &argc, char **argv) : QApplication(argc, argv), d(new AppPrivate(this))
{
    appInstance = this;
    connect(&d->setup, &ToolSetup::accepted, this, [this] { emit vcpkgEnabled(); });
    connect(&d->setup, &ToolSetup::refused, this, [this] { emit vcpkgRefused(); });
    connect(&d->setup, &ToolSetup::slowToAnswer, this, [this] { emit vcpkgSlowToAnswer(); });
    loadSettings();
    // Secrets older versions kept in the start folder or the settings go to the secret store first.
    const QString moveProblem = BinaryCacheSetup::moveOldSecrets();
    if (!moveProblem.isEmpty())
        qWarning("Secrets not moved to the secret store: %s", qPrintable(moveProblem));
    QString readProblem;
    // A secret that cannot be read does not stop the start: the reason comes back in readProblem
    // and is logged below.
    d->process.setBuildingEnvironment(BinaryCacheSetup::savedArgument(&readProblem));
    QString tokenProblem;
    d->process.setDownloadingEnvironment(AssetSourceSetup::savedArgument(&tokenProblem));
    if (!tokenProblem.isEmpty())
        qWarning("A mirror's token cannot be read: %s", qPrintable(tokenProblem));
    // These read appSettings, so they have to stay after loadSettings().
    d->process.setCleanAfterBuild(appSettings.cleanAfterBuild);
    d->process.setOverlayTriplets(appSettings.overlayTriplets);
    if (!readProblem.isEmpty())
        qWarning("A binary cache's secret cannot be read: %s", qPrintable(readProblem));
}

App::~App()
{
    saveSettings();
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
    // The path enters the settings before the check starts, whatever the tool then answers.
    appSettings.vcpkgPath = path;
    // The pages hear of it once the file has answered `version` as vcpkg does.
    appInstance->d->setup.apply(path);
}
