#pragma once

#include <QObject>
#include <memory>

// The requests to end that come from outside the window (Ctrl+C in the
// launching terminal, a logout's SIGHUP, `kill`, a console closed on Windows)
// become one notice in the event loop, so that they take the same way out as
// closing the window: the running command's whole process group ends with
// the program and the settings are saved. The handler itself only writes a
// byte; everything else runs on the GUI thread.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

signals:
    // signalNumber: SIGTERM, SIGINT or SIGHUP (on Windows, SIGINT for any console event).
    void received(int signalNumber);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
