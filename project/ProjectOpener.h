#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class UIProjectPage;

// Opens a project folder on the Project tab, and offers to create a
// vcpkg.json in a folder without one. The caption's chooser and a drop on the
// window both end here; what it has to say goes out as a status message.
class ProjectOpener : public QObject
{
    Q_OBJECT
public:
    ProjectOpener(UIProjectPage *page, QWidget *dialogParent);

    void open(const QString &folder);

signals:
    // The project's tab should show.
    void opened();
    void statusMessage(const QString &text);

private:
    void offerManifest(const QString &folder);

    UIProjectPage *page;
    QPointer<QWidget> dialogParent;
};
