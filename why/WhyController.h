#pragma once

#include "why/FeatureReasons.h"
#include "why/WhyInstalled.h"

#include <QObject>
#include <memory>

class WhyControllerPrivate;

// Answers "why is it installed?" off the window's thread: the status database
// read, the chains walked; a later question replaces an earlier one.
class WhyController : public QObject
{
    Q_OBJECT
public:
    explicit WhyController(QObject *parent = nullptr);
    ~WhyController() override;

    // installedRoot: installed/ or a project's vcpkg_installed/; asked and topsToo as whyInstalled takes
    // them. The ports' manifests are read from toolRoot's ports/, the project's from projectFolder (empty:
    // classic mode).
    void ask(const QString &installedRoot, const QString &toolRoot, const QString &projectFolder,
             const QString &package, const QStringList &asked, bool topsToo);

signals:
    // problems: what in the database could not be read (the answer stands without it).
    void answered(const WhyAnswer &answer, const QList<FeatureReason> &features, const QStringList &problems);

private:
    std::unique_ptr<WhyControllerPrivate> d;
};
