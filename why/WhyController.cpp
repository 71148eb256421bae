/*
 * Answers a package query on a pool thread. ask() starts the job, which reads the status database
 * once and draws both the chains and the feature reasons from that reading. The watcher then emits
 * answered() on the controller's thread.
 */
#include "why/WhyController.h"

#include "app/FileHelpers.h"

#include <QDir>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace {
struct Answered
{
    WhyAnswer answer;
    QList<FeatureReason> features;
    QStringList problems;
};

constexpr qint64 manifestLimit = 4 * 1024 * 1024;
} // namespace

class WhyControllerPrivate
{
public:
    // Never waited for: a closed view lets its answer finish on its own.
    QFutureWatcher<Answered> asking;
};

WhyController::WhyController(QObject *parent) : QObject(parent), d(new WhyControllerPrivate)
{
    connect(&d->asking, &QFutureWatcher<Answered>::finished, this, [this] {
        const Answered result = d->asking.result();
        emit answered(result.answer, result.features, result.problems);
    });
}

// WhyControllerPrivate is complete here, which the unique_ptr needs to delete it.
WhyController::~WhyController() = default;

void WhyController::ask(const QString &installedRoot, const QString &toolRoot, const QString &projectFolder,
                        const QString &package, const QStringList &asked, bool topsToo)
{
    // Captured by value, as the job runs on after ask() has returned. A new future makes the
    // watcher drop the earlier one, whose job still ends but is not reported.
    d->asking.setFuture(QtConcurrent::run([installedRoot, toolRoot, projectFolder, package, asked, topsToo] {
        const InstalledStatus status = readInstalledStatus(installedRoot);
        // An empty port stands for the project; in classic mode its folder is empty too, which
        // gives no bytes.
        const ManifestSource manifests = [&](const QString &port) {
            const QString folder =
                port.isEmpty() ? projectFolder : QDir(toolRoot).filePath(QStringLiteral("ports/") + port);
            return folder.isEmpty()
                       ? QByteArray()
                       : readRegularFile(QDir(folder).filePath(QStringLiteral("vcpkg.json")), manifestLimit)
                             .bytes;
        };
        return Answered{whyInstalled(status, package, asked, topsToo),
                        featureReasons(status, package, manifests, !projectFolder.isEmpty()),
                        status.problems};
    }));
}
