#include "window/PaneLinks.h"

#include "common/OpenPolicy.h"
#include "window/OutputView.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>

PaneLinks::PaneLinks(OutputView *pane, std::function<QString()> root)
    : QObject(pane), pane(pane), viewport(pane->viewport()), root(std::move(root))
{
    viewport->installEventFilter(this);
    pane->installEventFilter(this);
}

QStringList PaneLinks::filesIn(const QString &line, const QString &root)
{
    QStringList files;
    if (root.isEmpty())
        return files;
    // An absolute path (on Windows with its drive, either separator) runs to white space or a quote.
    static const QRegularExpression path(QStringLiteral("([A-Za-z]:[\\\\/][^\\s'\"`]+|/[^\\s'\"`]+)"));
    for (auto it = path.globalMatch(line); it.hasNext();) {
        QString candidate = QDir::fromNativeSeparators(it.next().captured(1));
        while (candidate.endsWith(QLatin1Char('.')) || candidate.endsWith(QLatin1Char(',')) ||
               candidate.endsWith(QLatin1Char(':')))
            candidate.chop(1);
        const QFileInfo info(candidate);
        if (OpenPolicy::isToolFile(candidate, root) && !files.contains(info.absoluteFilePath()))
            files << info.absoluteFilePath();
    }
    return files;
}

QStringList PaneLinks::filesAt(const QPoint &viewportPos) const
{
    return filesIn(pane->text().line(pane->positionAt(viewportPos).line).toString(), root());
}

bool PaneLinks::eventFilter(QObject *watched, QEvent *event)
{
    // The pane's own calls wait for the events that need them: while it is
    // destroyed, its viewport still hears others.
    if (event->type() == QEvent::MouseButtonRelease && watched == viewport) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Without a file on the line the release goes on to the pane; with several, the first one
        // opens.
        if (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::ControlModifier)) {
            const QStringList files = filesAt(mouse->pos());
            if (!files.isEmpty()) {
                emit openRequested(files.first());
                return true;
            }
        }
    }
    // A right click reaches the viewport; the menu key, the pane.
    if (event->type() == QEvent::ContextMenu && (watched == pane || watched == viewport)) {
        const auto *request = static_cast<QContextMenuEvent *>(event);
        // The request may come from either widget, so its global position is mapped to the
        // viewport that positionAt expects.
        const QPoint at = pane->viewport()->mapFromGlobal(request->globalPos());
        const QStringList files = filesAt(at);
        if (files.isEmpty())
            return false; // the pane's own menu
        QMenu *menu = pane->createStandardContextMenu();
        menu->setObjectName(QStringLiteral("paneMenu"));
        // Inserting before the old first action keeps the files in line order; with an empty menu
        // this is null and they are appended.
        QAction *first = menu->actions().value(0);
        for (const QString &file : files) {
            auto *open = new QAction(tr("Open %1").arg(QDir::toNativeSeparators(file)), menu);
            open->setObjectName(QStringLiteral("openFileAction"));
            connect(open, &QAction::triggered, this, [this, file] { emit openRequested(file); });
            menu->insertAction(first, open);
        }
        menu->insertSeparator(first);
        // popup() returns at once, so the menu has to outlive this call and delete itself when
        // closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(request->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}
