#pragma once

#include <QDialog>
#include <memory>

class UILicensesDialogPrivate;

// The licenses of the installed packages: each package with its license
// expression, version and homepage, grouped by license or sorted by any
// column, filtered by name or license, marked by the license policy; the
// selected package's copyright text; the table as CSV, the third-party
// notices a product carries and its SBOM.
// The files are read off the window's thread.
class UILicensesDialog : public QDialog
{
    Q_OBJECT
public:
    // installedRoot: the tool's installed/ folder; packages: "zlib:x64-linux"; projectFolder:
    // the project they belong to (its policy file, its SBOM's root), empty in classic mode.
    UILicensesDialog(const QString &installedRoot, const QStringList &packages,
                     const QString &projectFolder = QString(), QWidget *parent = nullptr);
    ~UILicensesDialog() override;

    // What Export CSV… and Export notices… write, to a path chosen already.
    bool exportCsv(const QString &path);
    bool exportNotices(const QString &path);
    // What Export SBOM… writes: one SPDX 2.3 document, announced by sbomExported.
    void exportSbom(const QString &path);

signals:
    // The packages have been read and are shown.
    void loaded();
    void statusMessage(const QString &text);
    // The SBOM is written and read back (packages: how many it holds), or could not be (error).
    void sbomExported(const QString &path, int packages, const QString &error);

private:
    std::unique_ptr<UILicensesDialogPrivate> d;
};
