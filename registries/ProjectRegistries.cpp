/*
 * Answers who serves each dependency from two sources: the configuration's rules, worked out
 * afresh on each question, and the sources recorded from the last plan. setProject and reload
 * refresh the configuration and the overlay ports, setPlan fills the record, and the text methods
 * read both through served(). The record is dropped as soon as the folder or the file's bytes
 * change, so an answer never mixes a plan with a configuration it was not made for.
 */
#include "registries/ProjectRegistries.h"

#include "registries/RegistryScratch.h"

#include <QDir>
#include <QFileInfo>

ProjectRegistries::ProjectRegistries(QObject *parent) : QObject(parent) {}

void ProjectRegistries::setProject(const QString &folder, const QStringList &dependencies)
{
    // reload() compares bytes only, and two projects can hold identical configurations or none at
    // all, so a change of folder has to clear the record here.
    if (folder != projectFolder)
        toolSaid.clear();
    projectFolder = folder;
    ports = dependencies;
    reload();
}

void ProjectRegistries::reload()
{
    const QByteArray before = read.bytes;
    read = projectFolder.isEmpty() ? RegistryConfiguration() : readRegistryConfiguration(projectFolder);
    if (read.bytes != before)
        toolSaid.clear(); // the tool spoke of another file
    overlays = overlayPortsOf(read.overlayPorts, projectFolder);
    emit changed();
}

void ProjectRegistries::setPlan(const QString &folder, const PackagePlan &plan)
{
    // A plan that arrives after the user has moved to another project is dropped without a signal.
    if (folder != projectFolder)
        return;
    toolSaid.clear();
    // Inserting replaces, so for a port in both lists the rebuild entry's source is the one kept.
    for (const QList<PlanEntry> *entries : {&plan.build, &plan.rebuild})
        for (const PlanEntry &entry : *entries)
            toolSaid.insert(entry.port, planSource(read, entry.source, projectFolder));
    // What is installed already: no captured line shows whether the tool names its source there, so
    // only a source it names is taken as its word.
    for (const PlanEntry &entry : plan.installed)
        if (!entry.source.isEmpty())
            toolSaid.insert(entry.port, planSource(read, entry.source, projectFolder));
    emit changed();
}

ServedDependency ProjectRegistries::served(const QString &port) const
{
    ServedDependency dependency;
    dependency.port = port;
    dependency.ours = servingRegistry(read, overlays, port);
    if (toolSaid.contains(port)) {
        dependency.toolSaid = true;
        dependency.tool = toolSaid.value(port);
    }
    return dependency;
}

QString ProjectRegistries::servedText(const QString &port) const
{
    if (projectFolder.isEmpty() || !read.error.isEmpty())
        return QString();
    const ServedDependency dependency = served(port);
    const QString text = servingText(read, dependency.shown());
    return dependency.differs() ? tr("%1 (vcpkg's plan)").arg(text) : text;
}

QString ProjectRegistries::servedToolTip(const QString &port) const
{
    if (projectFolder.isEmpty() || !read.error.isEmpty())
        return QString();
    const ServedDependency dependency = served(port);
    if (dependency.differs())
        return tr("vcpkg's plan takes it from here; by the configuration's rules it would come from %1.")
            .arg(servingText(read, dependency.ours));
    if (dependency.toolSaid)
        return tr("The configuration's rules and vcpkg's plan agree.");
    return tr("By the configuration's rules; Install project's plan shows vcpkg's own word.");
}

QStringList ProjectRegistries::localGitRegistries() const
{
    QStringList clones;
    for (const RegistryDeclaration &registry : read.registries) {
        if (registry.kind != RegistryDeclaration::Kind::Git)
            continue;
        const QString location = reachableLocation(projectFolder, registry.location);
        // A linked worktree has .git as a file, which exists() accepts too; a bare repository has
        // none and is left out. Two declarations that lead to the same location give one entry.
        if (QFileInfo(QDir(location).filePath(QStringLiteral(".git"))).exists() && !clones.contains(location))
            clones << location;
    }
    return clones;
}
