#pragma once

#include "formats/InstallPlanParser.h"

#include <QWidget>
#include <memory>

class ProjectRegistries;
class UIRegistriesViewPrivate;

// The project's registries under its dependencies: the default registry, the other
// registries, overlay ports and triplets, as the configuration declares them; Add
// registry…, Update baseline… of the one chosen, New port… and Publish….
class UIRegistriesView : public QWidget
{
    Q_OBJECT
public:
    explicit UIRegistriesView(QWidget *parent = nullptr);
    ~UIRegistriesView() override;

    // Shown for this project (empty: none) and its dependencies.
    void setProject(const QString &folder, const QStringList &dependencies);
    // The tool's plan of the project: its word on where each package comes from.
    void setPlan(const QString &folder, const PackagePlan &plan);
    ProjectRegistries *registries() const;

signals:
    // The project's configuration (or vcpkg.json) was written: the project is read again.
    void configurationWritten(const QString &file);

private:
    std::unique_ptr<UIRegistriesViewPrivate> d;
};
