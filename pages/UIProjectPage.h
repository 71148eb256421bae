#pragma once

#include <QWidget>

class UIProjectPagePrivate;

// A project's vcpkg.json: its name, version, baseline and dependencies, each
// with what is installed for the project (from `vcpkg list` in its folder,
// where the tool works in manifest mode). Edits made outside are picked up.
class UIProjectPage : public QWidget
{
    Q_OBJECT
public:
    explicit UIProjectPage(QWidget *parent = nullptr);
    ~UIProjectPage() override;

    // False when folder holds no vcpkg.json.
    bool open(const QString &folder);
    void close();
    QString folder() const;

signals:
    // A project was opened or closed.
    void projectChanged(const QString &folder);

private:
    friend class UIProjectPagePrivate;
    UIProjectPagePrivate *d;
};
