#pragma once

#include <QWidget>
#include <memory>

struct DependencyTreeLine;
struct PackageDetails;
class UIPackageDetailsForm;

// The details of the selected package: its description, version, links,
// dependencies and features; for an installed one its usage text with a
// Copy button; below it the tree of what the port pulls in. Links open in the
// browser, and only http(s) ones exist besides the packages it names.
class UIPackageDetails : public QWidget
{
    Q_OBJECT
public:
    explicit UIPackageDetails(QWidget *parent = nullptr);
    ~UIPackageDetails() override;

    void showDetails(const PackageDetails &details);
    void showMessage(const QString &text);
    // What the selected port pulls in; no lines and an empty spec hide it.
    void showDependencyTree(const QString &spec, const QList<DependencyTreeLine> &lines, bool complete);
    QString usage() const;
    // Gives the dependency tree the focus, once it shows.
    void showDependencies();

signals:
    // A package named in the details (Required by) was clicked: name:triplet.
    void packageRequested(const QString &key);
    // The links under an installed package's details: name:triplet.
    void whyRequested(const QString &key);
    void whyBuiltRequested(const QString &key);

private:
    std::unique_ptr<UIPackageDetailsForm> ui;
};
