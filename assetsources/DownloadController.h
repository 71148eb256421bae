#pragma once

#include "assetsources/DownloadReport.h"

#include <QObject>
#include <memory>

class VCPKGProcess;

// "Download only" and "Ready for offline?" for a set of packages (or a project):
// `install --only-downloads` through the saved mirrors, in scratch roots of its
// own, the original sites blocked for the check. One run at a time; the report
// comes back with the run it answers. The scratch roots go when the tool has ended,
// never before: a controller gone while it runs leaves them to its answer.
class DownloadController : public QObject
{
    Q_OBJECT
public:
    explicit DownloadController(VCPKGProcess *runner, QObject *parent = nullptr);
    ~DownloadController() override;

    // specs: what to fetch (empty with a project folder: the project's dependencies).
    // Empty when it runs; else why it cannot, and nothing runs.
    QString fill(const QStringList &specs, const QString &projectFolder);
    QString checkOffline(const QStringList &specs, const QString &projectFolder);
    bool isRunning() const;

signals:
    void finished(const DownloadReport &report);

private:
    QString start(const QStringList &specs, const QString &projectFolder, bool offline);

    VCPKGProcess *runner;
    bool running = false;
    quint64 run = 0;
};
