#pragma once

#include "formats/InstallPlanParser.h"
#include "formats/RegistryConfiguration.h"

#include <QObject>
#include <QStringList>
#include <memory>

class VCPKGProcess;
class CommandChain;
class QTemporaryDir;

// What the user asks to add: a git registry (its repository, reference and baseline) or a
// filesystem one (its path and baseline name), and the packages it serves.
struct RegistryDraft
{
    RegistryDeclaration::Kind kind = RegistryDeclaration::Kind::Git;
    QString location;
    QString reference; // empty: the repository's HEAD
    QString baseline;  // empty: the reference's newest commit (git), "default" (filesystem)
    QStringList packages;
};

// Adds a registry to a project's configuration once everything that can be checked is:
// the patterns, that no other registry claims them by the same rule, that the repository
// answers and its baseline commit has versions/baseline.json (or the folder's file names the
// baseline). Then the file is written (every other byte kept; not over a change made since
// it was read), and the tool's dry run shows that it reads it.
class RegistryAdder : public QObject
{
    Q_OBJECT
public:
    RegistryAdder(VCPKGProcess *runner, QObject *parent);
    ~RegistryAdder() override;

    // seen: the configuration as the user saw it (its bytes are compared before writing).
    void add(const QString &projectFolder, const RegistryConfiguration &seen, const RegistryDraft &draft);
    // The reference's newest commit (`git ls-remote`); newestCommit answers.
    void findNewestCommit(const QString &projectFolder, const QString &repository, const QString &reference);

    // Why the draft itself is refused, before anything runs; empty when it is not.
    static QString draftProblem(const RegistryConfiguration &seen, const RegistryDraft &draft);

signals:
    void progress(const QString &text);
    void newestCommit(const QString &repository, const QString &reference, const QString &commit);
    // Nothing was written: why.
    void refused(const QString &reason);
    void written(const QString &file);
    // The tool's dry run after the write: its plan, or its words when it gave none.
    void planChecked(const PackagePlan &plan, const QString &failure);

private:
    void checkGit();
    void checkFilesystem();
    void write();

    CommandChain *chain = nullptr;
    std::shared_ptr<QTemporaryDir> scratch;
    QString folder;
    RegistryConfiguration configuration;
    RegistryDraft draft;
};
