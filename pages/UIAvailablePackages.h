#pragma once

#include "pages/ClassicSession.h"

#include <QWidget>
#include <memory>

class UIAvailablePackagesPrivate;

// The ports of `search`, narrowed by typed words; ticked ports are installed
// for the triplet chosen in the box.
class UIAvailablePackages : public QWidget
{
    Q_OBJECT
public:
    explicit UIAvailablePackages(QWidget *parent = nullptr);
    ~UIAvailablePackages() override;

    QString currentTriplet() const;
    // The ticked ports for the chosen triplet ("zlib:x64-linux"), as an install would plan them.
    QStringList tickedPackages() const;
    // "Add to project" shows while a project is open.
    void setProjectOpen(bool open);
    // Installs these packages ("zlib:x64-linux") after their plan, as the ticked ones are.
    void installAfterPlan(const QStringList &packages);
    // What the tool's list and search said, as the classic session read them.
    void showInstalled(const InstalledListing &listing);
    void showPorts(const SearchListing &listing);

signals:
    void statusMessage(const QString &text);
    // `vcpkg add port` for these specs, in the open project.
    void addToProjectRequested(const QStringList &specs);

private:
    std::unique_ptr<UIAvailablePackagesPrivate> d;
};
