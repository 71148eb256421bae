#pragma once

#include "formats/InstallPlanParser.h"
#include "formats/RegistryConfiguration.h"
#include "formats/ServedBy.h"

#include <QHash>
#include <QObject>
#include <QStringList>

// A project's registries as the project tab shows them: the configuration read from
// disk, and for each dependency the registry that serves it, by the rules and, once
// the tool planned the project, by the tool's word (which wins).
class ProjectRegistries : public QObject
{
    Q_OBJECT
public:
    explicit ProjectRegistries(QObject *parent = nullptr);

    // The project's folder (empty: none) and its dependencies; read at once.
    void setProject(const QString &folder, const QStringList &dependencies);
    // Reads the configuration again; the tool's earlier word is kept only while the file is unchanged.
    void reload();
    // The tool's plan of the project: the source it names for each package.
    void setPlan(const QString &folder, const PackagePlan &plan);

    QString folder() const { return projectFolder; }
    QStringList dependencies() const { return ports; }
    const RegistryConfiguration &configuration() const { return read; }
    ServedDependency served(const QString &port) const;
    // What the dependency's Registry cell says, and its tooltip.
    QString servedText(const QString &port) const;
    QString servedToolTip(const QString &port) const;
    // The git registry clones a port could be published to: the local repositories the configuration names.
    QStringList localGitRegistries() const;

signals:
    void changed();

private:
    QString projectFolder;
    QStringList ports;
    RegistryConfiguration read;
    QHash<QString, QString> overlays;
    QHash<QString, ServingRegistry> toolSaid;
};
