/*
 * Creates widgets and layouts that are already named and set up, so that the pages using them look
 * and behave alike. Nothing is kept between calls: each function hands back a plain pointer whose
 * owner is the Qt parent.
 */
#include "common/PageForm.h"

#include "details/UIPackageDetails.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

// Installs the layout on page, which must not have one yet, since Qt keeps a widget's first
// layout.
QVBoxLayout *tightVBoxLayout(QWidget *page, const char *objectName)
{
    auto *layout = new QVBoxLayout(page);
    layout->setObjectName(QLatin1String(objectName));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

namespace {
// Works for both tree classes because QTreeWidget derives from QTreeView. Both get the same object
// name, so a lookup by name finds either.
template <typename Tree> Tree *namedTree(QWidget *page)
{
    auto *tree = new Tree(page);
    tree->setObjectName(QStringLiteral("treeWidget"));
    tree->setIndentation(8);
    // Lets the view measure one row for all of them, which holds only while the rows are equally
    // high.
    tree->setUniformRowHeights(true);
    return tree;
}
} // namespace

QTreeWidget *packageTree(QWidget *page)
{
    return namedTree<QTreeWidget>(page);
}

QTreeView *packageView(QWidget *page)
{
    return namedTree<QTreeView>(page);
}

void setPackageHeaders(QTreeWidget *tree, const QString &name, const QString &version,
                       const QString &description)
{
    QTreeWidgetItem *header = tree->headerItem();
    // The highest column goes first: a text set past the header's last column widens the tree, so
    // this makes room for all three at once.
    header->setText(2, description);
    header->setText(1, version);
    header->setText(0, name);
}

QSplitter *listWithDetails(QWidget *page, QTreeView *tree, UIPackageDetails *&details)
{
    auto *splitter = new QSplitter(Qt::Vertical, page);
    splitter->setObjectName(QStringLiteral("splitter_details"));
    details = new UIPackageDetails(splitter);
    details->setObjectName(QStringLiteral("details"));
    // The details joined the splitter when they were made as its child. Adding the tree and then
    // the details again moves them to the end, which gives the list index 0 and the details index
    // 1, as the stretch factors expect.
    splitter->addWidget(tree);
    splitter->addWidget(details);
    // Until the user moves it: the details as much room as the list.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    return splitter;
}

QPushButton *rowButton(QBoxLayout *row, QWidget *parent, const char *objectName, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    // A push button in a dialog is auto-default unless told otherwise.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

QLabel *messageLabel(QWidget *parent, const char *objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    // The default format guesses, and would render text that looks like markup instead of showing
    // it as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
