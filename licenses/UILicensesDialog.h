#pragma once

#include <QDialog>
#include <memory>

class UILicensesDialogPrivate;

// The licenses of the installed packages: each package with its license
// expression, version and homepage, grouped by license or sorted by any
// column, filtered by name or license; the selected package's copyright
// text; the table as CSV and the third-party notices a product carries.
// The files are read off the window's thread.
class UILicensesDialog : public QDialog
{
    Q_OBJECT
public:
    // installedRoot: the tool's installed/ folder; packages: "zlib:x64-linux".
    UILicensesDialog(const QString &installedRoot, const QStringList &packages, QWidget *parent = nullptr);
    ~UILicensesDialog() override;

    // What Export CSV… and Export notices… write, to a path chosen already.
    bool exportCsv(const QString &path);
    bool exportNotices(const QString &path);

signals:
    // The packages have been read and are shown.
    void loaded();
    void statusMessage(const QString &text);

private:
    std::unique_ptr<UILicensesDialogPrivate> d;
};
