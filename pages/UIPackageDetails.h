#pragma once

#include <QWidget>
#include <memory>

struct PackageDetails;
class UIPackageDetailsForm;

// The details of the selected package: its description, version, links,
// dependencies and features; for an installed one its usage text with a
// Copy button. Links open in the browser, and only http(s) ones exist.
class UIPackageDetails : public QWidget
{
    Q_OBJECT
public:
    explicit UIPackageDetails(QWidget *parent = nullptr);
    ~UIPackageDetails() override;

    void showDetails(const PackageDetails &details);
    void showMessage(const QString &text);
    QString usage() const;

private:
    std::unique_ptr<UIPackageDetailsForm> ui;
};
