#pragma once

#include "pages/ClassicSession.h"

#include <QWidget>
#include <memory>

class UIInstallPackagePrivate;

// The installed packages: unticked rows are removed with "Remove".
class UIInstallPackage : public QWidget
{
    Q_OBJECT
public:
    explicit UIInstallPackage(QWidget *parent = nullptr);
    ~UIInstallPackage() override;

    // The installed packages as the last list gave them ("zlib:x64-linux").
    QStringList installedPackages() const;
    // The packages of the selected rows, else every installed one.
    QStringList selectedOrAllPackages() const;
    // The packages of the selected rows alone.
    QStringList selectedPackages() const;

    // The removal plan of these packages ("zlib:x64-linux") first, then their removal once confirmed.
    void removeAfterPlan(const QStringList &packages);
    // What the tool's list and update check said, as the classic session read them.
    void showInstalled(const InstalledListing &listing);
    void showUpdates(const UpdateListing &outdated);

signals:
    // "Use in CMake…"
    void useInCMakeRequested();
    // "Licenses…"
    void licensesRequested();
    // "Export…"
    void exportRequested();
    // "Why is it here?" on an installed package ("zlib:x64-linux").
    void whyRequested(const QString &package);
    // "Why did this build?" on an installed package: its ABI entries against the caches' archives.
    void whyBuiltRequested(const QString &package);
    // "Leftovers…": what nothing installed depends on.
    void leftoversRequested();

private:
    std::unique_ptr<UIInstallPackagePrivate> d;
};
