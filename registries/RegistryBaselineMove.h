#pragma once

#include "formats/GitRegistry.h"
#include "formats/InstallPlanParser.h"
#include "formats/RegistryConfiguration.h"

#include <QObject>
#include <memory>

class VCPKGProcess;
class CommandChain;
class QTemporaryDir;

// What moving one git registry's baseline would change for the project.
struct BaselineMovePreview
{
    int index = -1; // of the configuration's registries; -1: the default registry
    QString from;
    QString to;
    // The project's dependencies that registry serves, whose versions change (old → new; old empty: new to
    // it).
    QList<PortChange> changes;
    int unchanged = 0;        // of those dependencies
    bool fromMissing = false; // the old baseline could not be fetched: every version shows as new
};
Q_DECLARE_METATYPE(BaselineMovePreview)

// Moves one registry's baseline, not all at once: the reference's newest commit (or a given
// one, after a publish), a preview of what changes for this project's dependencies that it
// serves, then the file's edit and the tool's dry run.
class RegistryBaselineMove : public QObject
{
    Q_OBJECT
public:
    RegistryBaselineMove(VCPKGProcess *runner, QObject *parent);
    ~RegistryBaselineMove() override;

    // index: of seen's registries, -1 the default; target empty: the newest commit of its reference.
    void preview(const QString &projectFolder, const RegistryConfiguration &seen, int index,
                 const QStringList &dependencies, const QString &target = QString());
    // After previewReady: the edit and the dry run.
    void apply();

signals:
    void progress(const QString &text);
    void refused(const QString &reason);
    void previewReady(const BaselineMovePreview &preview);
    void upToDate(const QString &commit);
    void written(const QString &file);
    void planChecked(const PackagePlan &plan, const QString &failure);

private:
    void fetchBoth();

    CommandChain *chain = nullptr;
    std::shared_ptr<QTemporaryDir> scratch;
    QString folder;
    RegistryConfiguration configuration;
    RegistryDeclaration registry;
    QStringList served; // the project's dependencies it serves
    BaselineMovePreview pending;
    bool ready = false;
};
