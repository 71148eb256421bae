#pragma once

#include "why/VersionReasons.h"

#include <QObject>
#include <memory>

class VersionControllerPrivate;

// Answers "why this version?" for a project's dependency off the window's thread: the project's
// files, the registry's baseline at its commit (git for a commit that is not checked out), the
// "version>=" of the ports installed for the project, the registry's versions file.
class VersionController : public QObject
{
    Q_OBJECT
public:
    explicit VersionController(QObject *parent = nullptr);
    ~VersionController() override;

    // chosen: the version installed or planned (empty: not known); dependents: the ports installed for the
    // project, whose manifests may say "version>="; toolWords: the tool's output when it refused a plan
    // (empty: ask as things stand).
    void ask(const QString &projectFolder, const QString &toolRoot, const QString &port,
             const QString &chosen, const QStringList &dependents, const QStringList &toolWords);
    // git, found on PATH when empty.
    void setGitProgram(const QString &program);

signals:
    void answered(const VersionAnswer &answer);

private:
    std::unique_ptr<VersionControllerPrivate> d;
};
