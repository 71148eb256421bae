/*
 * Searches a text view through three functions (find, move to an end, read the selection), so
 * everything after the constructors is free of the view's type. The constructors fill in those
 * functions and call setup, which builds the hidden bar and its shortcuts. The buttons, shortcuts
 * and keys in the field all end in findNext, which reads the field anew each time; typing alone
 * starts no search.
 */
#include "common/UIFindBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

// The two text views share these calls but no base class that has them.
template <typename View> void UIFindBar::attach(View *textView)
{
    // The functions keep the bare view pointer, so the view has to live as long as the bar
    // searches it.
    searchable.find = [textView](const QString &text, bool backward) {
        // Empty flags mean forward; in both directions the search ignores case and matches parts
        // of words.
        return textView->find(text, backward ? QTextDocument::FindBackward : QTextDocument::FindFlags());
    };
    searchable.moveToEnd = [textView](bool start) {
        textView->moveCursor(start ? QTextCursor::Start : QTextCursor::End);
    };
    searchable.selection = [textView] { return textView->textCursor().selectedText(); };
    setup(textView);
}

UIFindBar::UIFindBar(QPlainTextEdit *view, QWidget *parent) : QWidget(parent)
{
    attach(view);
}

UIFindBar::UIFindBar(QTextEdit *view, QWidget *parent) : QWidget(parent)
{
    attach(view);
}

// All three functions must be set: open and findNext call them unchecked, and an empty
// std::function throws.
UIFindBar::UIFindBar(QWidget *view, Searchable searchable, QWidget *parent)
    : QWidget(parent), searchable(std::move(searchable))
{
    setup(view);
}

void UIFindBar::setup(QWidget *textView)
{
    view = textView;
    setObjectName(QStringLiteral("UIFindBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    auto *label = new QLabel(tr("Find:"), this);
    layout->addWidget(label);
    lineEdit_find = new QLineEdit(this);
    lineEdit_find->setObjectName(QStringLiteral("lineEdit_find"));
    // Its icon comes from the desktop's theme, loaded on first use: not while the window starts.
    QTimer::singleShot(0, lineEdit_find, [edit = lineEdit_find] { edit->setClearButtonEnabled(true); });
    // Sends the field's keys through eventFilter first, before the field or a surrounding dialog
    // can act on them.
    lineEdit_find->installEventFilter(this);
    layout->addWidget(lineEdit_find, 1);
    auto button = [&](const char *name, const QString &text, const QString &tip, bool backward) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(tip);
        // backward is copied into the handler, which runs long after this helper has returned.
        connect(b, &QToolButton::clicked, this, [this, backward] { findNext(backward); });
        layout->addWidget(b);
    };
    button("button_findPrevious", QStringLiteral("\u25B2"), tr("Previous match (Shift+F3)"), true);
    button("button_findNext", QStringLiteral("\u25BC"), tr("Next match (F3)"), false);
    label_found = new QLabel(this);
    label_found->setObjectName(QStringLiteral("label_found"));
    layout->addWidget(label_found);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("button_findClose"));
    close->setText(QStringLiteral("\u2715"));
    close->setToolTip(tr("Close (Escape)"));
    connect(close, &QToolButton::clicked, this, [this] {
        hide();
        view->setFocus();
    });
    layout->addWidget(close);
    // An explicit hide also keeps the bar closed when its parent is shown.
    hide();

    // On the view's page: Ctrl+F opens, F3 and Shift+F3 go on without the field.
    QWidget *page = parentWidget() ? parentWidget() : view;
    auto shortcut = [&](const QKeySequence &keys, std::function<void()> action) {
        auto *s = new QShortcut(keys, page);
        // Works only while the focus is in the page or below it, so several pages in one window
        // can each have a bar without their keys clashing.
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, std::move(action));
    };
    shortcut(QKeySequence::Find, [this] { open(); });
    shortcut(QKeySequence(Qt::Key_F3), [this] { findNext(false); });
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { findNext(true); });
}

void UIFindBar::open()
{
    const QString selected = searchable.selection();
    // A selection over several lines leaves the field's last text alone, as the field holds one
    // line. The text views mark a line break in a selection with the paragraph separator, other
    // views may use a newline.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator) &&
        !selected.contains(QLatin1Char('\n')))
        lineEdit_find->setText(selected);
    show();
    lineEdit_find->setFocus();
    // Selected, so that typing replaces the old text at once.
    lineEdit_find->selectAll();
}

// Looks from the cursor on, and if that fails once more from the other end. With a single match
// and the cursor already past it, the first forward search fails, the cursor goes to the start and
// the second finds the same match again.
bool UIFindBar::findNext(bool backward)
{
    const QString text = lineEdit_find->text();
    if (text.isEmpty())
        return false;
    bool found = searchable.find(text, backward);
    if (!found) { // wrap around
        // Forward goes on from the start and backward from the end, hence the negation.
        searchable.moveToEnd(!backward);
        found = searchable.find(text, backward);
    }
    label_found->setText(found ? QString() : tr("not found"));
    return found;
}

// True swallows the key, anything else goes on to the field. Enter therefore doesn't press a
// dialog's default button, and Escape closes the bar but not the dialog.
bool UIFindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit_find && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            findNext(key->modifiers() & Qt::ShiftModifier);
            return true;
        // Needed when the bar has no parent: the shortcuts then sit on the view and don't reach
        // the field.
        case Qt::Key_F3:
            findNext(key->modifiers() & Qt::ShiftModifier);
            return true;
        case Qt::Key_Escape:
            hide();
            view->setFocus();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
