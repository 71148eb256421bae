#pragma once

#include "licenses/LicensePolicyFile.h"
#include "licenses/PackageLicenses.h"

#include <QJsonObject>
#include <QObject>
#include <memory>

class LicensesControllerPrivate;

// Reads the licenses of installed packages, and the policy they are judged
// by, off the window's thread, and writes what the licenses view exports.
// Going away while it reads never waits for the read: the files are read
// whatever they are (FIFOs and devices are not read, large files only in
// part), and the answer of a gone controller is dropped.
class LicensesController : public QObject
{
    Q_OBJECT
public:
    explicit LicensesController(QObject *parent = nullptr);
    ~LicensesController() override;

    // installedRoot: the tool's installed/ folder (a project's vcpkg_installed/); packages: "zlib:x64-linux";
    // projectFolder: the project whose policy file holds, empty for classicPolicy (the settings').
    void read(const QString &installedRoot, const QStringList &packages,
              const QString &projectFolder = QString(), const QJsonObject &classicPolicy = QJsonObject());
    const QList<PackageLicense> &licenses() const;
    const LicensePolicyInForce &policy() const;

    // The table as CSV, and the third-party notices; replaced whole or not at all. error: why not.
    bool exportCsv(const QString &path, QString *error) const;
    bool exportNotices(const QString &path, QString *error) const;
    // One SPDX 2.3 document of the project (or of the installed packages), written
    // off the window's thread and read back; announced by sbomExported.
    void exportSbom(const QString &path);

signals:
    void loaded();
    // packages: how many the written document holds, read back; notes: what it could not say as
    // the tool did; error: why nothing was written (then packages is 0).
    void sbomExported(const QString &path, int packages, const QStringList &notes, const QString &error);

private:
    std::unique_ptr<LicensesControllerPrivate> d;
};
