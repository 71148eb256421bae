#pragma once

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

private:
    std::unique_ptr<UIAvailablePackagesPrivate> d;
};
