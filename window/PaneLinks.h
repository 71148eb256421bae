#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class OutputView;
class QWidget;

// Paths in the output pane that name an existing file under the tool's root
// (build logs, issue_body.md) open from the pane: Ctrl+click on the line, or
// its context menu. The pane's text stays plain: nothing becomes markup.
class PaneLinks : public QObject
{
    Q_OBJECT
public:
    // root: the tool's folder as it is now.
    PaneLinks(OutputView *pane, std::function<QString()> root);

    // The existing files under root that this line names, in its order.
    static QStringList filesIn(const QString &line, const QString &root);

signals:
    void openRequested(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList filesAt(const QPoint &viewportPos) const;

    OutputView *pane;
    QWidget *viewport;
    std::function<QString()> root;
};
