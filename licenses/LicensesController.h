#pragma once

#include "licenses/PackageLicenses.h"

#include <QObject>
#include <memory>

class LicensesControllerPrivate;

// Reads the licenses of installed packages off the window's thread and writes
// what the licenses view exports. Going away while it reads never waits for
// the read: the files are read whatever they are (FIFOs and devices are not
// read, large files only in part), and the answer of a gone controller is dropped.
class LicensesController : public QObject
{
    Q_OBJECT
public:
    explicit LicensesController(QObject *parent = nullptr);
    ~LicensesController() override;

    // installedRoot: the tool's installed/ folder (a project's vcpkg_installed/); packages: "zlib:x64-linux".
    void read(const QString &installedRoot, const QStringList &packages);
    const QList<PackageLicense> &licenses() const;

    // The table as CSV, and the third-party notices; replaced whole or not at all. error: why not.
    bool exportCsv(const QString &path, QString *error) const;
    bool exportNotices(const QString &path, QString *error) const;

signals:
    void loaded();

private:
    std::unique_ptr<LicensesControllerPrivate> d;
};
