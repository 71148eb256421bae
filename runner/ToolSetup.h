#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>

class VCPKGProcess;

// Puts a chosen file to the test before it is used: the runner gets it with
// the environment every command needs, `version` alone is asked, and only an
// answer as vcpkg gives it lets the other commands through. A file that
// answers otherwise is taken from the runner again, so nothing else runs it.
class ToolSetup : public QObject
{
    Q_OBJECT
public:
    ToolSetup(VCPKGProcess *runner, const QString &startupPath, QObject *parent = nullptr);

    void apply(const QString &path);

    // How long `version` may take before the user is told that it has not answered.
    static constexpr int slowAnswerMs = 5000;

    // The user's environment, with PATH the tool's folder followed by the
    // PATH the program started with (the tool runs cmake, compilers, git).
    static QProcessEnvironment environmentFor(const QString &toolPath, const QString &startupPath);

signals:
    // The file answered `version` as vcpkg does.
    void accepted(const QString &path);
    void refused(const QString &path);
    // `version` has not answered for slowAnswerMs: the file may hang.
    void slowToAnswer(const QString &path);

private:
    VCPKGProcess *runner;
    QString startupPath;
    QString onTrial; // absolute path, until its `version` answers
    QTimer *slowTimer;
};
