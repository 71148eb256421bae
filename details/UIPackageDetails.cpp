/*
 * Shows a package's details as HTML text with a dependency tree beside it and a row of actions
 * below. showDetails() and showMessage() replace the text and also set usage and installedKey,
 * which the copy button and the two links read when clicked, so the actions follow what is on
 * view. showDependencyTree() fills the tree on its own and shows or hides its side of the
 * splitter. Clicks on packages and on the links leave as signals; web addresses go to the desktop.
 */
#include "details/UIPackageDetails.h"

#include "common/OpenPolicy.h"
#include "details/DependencyTree.h"
#include "formats/PackageInfoParser.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

// Holds the pane's widgets and the two strings its actions work on. The pointers own nothing: the
// widgets belong to their Qt parents, below the pane given to setupUi().
class UIPackageDetailsForm
{
public:
    void setupUi(QWidget *pane);

    QVBoxLayout *verticalLayout = nullptr;
    QSplitter *splitter_tree = nullptr;
    QTextBrowser *text_details = nullptr;
    QWidget *widget_dependencies = nullptr;
    QLabel *label_dependencies = nullptr;
    QTreeWidget *tree_dependencies = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *button_copyUsage = nullptr;
    QLabel *label_why = nullptr;
    // Empty unless an installed package with a usage text is shown; the copy button is visible
    // only while it is filled.
    QString usage;
    QString installedKey; // name:triplet while an installed package is shown
};

// Builds the splitter over the action row. The tree's side, the links and the copy button start
// hidden, as there is nothing yet for them to act on.
void UIPackageDetailsForm::setupUi(QWidget *pane)
{
    pane->setObjectName(QStringLiteral("UIPackageDetails"));
    verticalLayout = new QVBoxLayout(pane);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // Side by side: a window of the usual 800 x 600 has more room across than
    // down, and both the text and a tree of some rows need height.
    splitter_tree = new QSplitter(Qt::Horizontal, pane);
    splitter_tree->setObjectName(QStringLiteral("splitter_tree"));
    // Neither side can be dragged shut, so the text and the tree stay within reach.
    splitter_tree->setChildrenCollapsible(false);
    text_details = new QTextBrowser(splitter_tree);
    text_details->setObjectName(QStringLiteral("text_details"));
    // Links go to the desktop's browser, never into this pane.
    text_details->setOpenLinks(false);
    // With both off, a click still emits anchorClicked, and the constructor's handler decides
    // where it goes.
    text_details->setOpenExternalLinks(false);
    splitter_tree->addWidget(text_details);
    widget_dependencies = new QWidget(splitter_tree);
    widget_dependencies->setObjectName(QStringLiteral("widget_dependencies"));
    auto *treeLayout = new QVBoxLayout(widget_dependencies);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    label_dependencies = new QLabel(widget_dependencies);
    label_dependencies->setObjectName(QStringLiteral("label_dependencies"));
    treeLayout->addWidget(label_dependencies);
    tree_dependencies = new QTreeWidget(widget_dependencies);
    tree_dependencies->setObjectName(QStringLiteral("tree_dependencies"));
    tree_dependencies->setColumnCount(2);
    // Rows hold one line of text, so Qt can measure one row and take its height for the others.
    tree_dependencies->setUniformRowHeights(true);
    tree_dependencies->header()->setStretchLastSection(true);
    treeLayout->addWidget(tree_dependencies);
    splitter_tree->addWidget(widget_dependencies);
    splitter_tree->setStretchFactor(0, 1);
    splitter_tree->setStretchFactor(1, 1);
    widget_dependencies->hide();
    verticalLayout->addWidget(splitter_tree);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label_why = new QLabel(pane);
    label_why->setObjectName(QStringLiteral("label_why"));
    label_why->setTextFormat(Qt::RichText);
    // The keyboard flag lets the links be reached and followed without a mouse.
    label_why->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label_why->hide();
    horizontalLayout->addWidget(label_why);
    // Keeps the links at the left edge and the copy button at the right.
    horizontalLayout->addStretch(1);
    button_copyUsage = new QPushButton(pane);
    button_copyUsage->setObjectName(QStringLiteral("button_copyUsage"));
    button_copyUsage->hide();
    horizontalLayout->addWidget(button_copyUsage);
    verticalLayout->addLayout(horizontalLayout);
}

UIPackageDetails::UIPackageDetails(QWidget *parent) : QWidget(parent), ui(new UIPackageDetailsForm)
{
    ui->setupUi(this);
    // What arrives here (a dependency tree, the copy button) must not take room
    // from the list above while the user clicks its rows: the pane's height is
    // the one the user gave it, whatever it holds.
    QSizePolicy policy = sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Ignored);
    setSizePolicy(policy);
    ui->button_copyUsage->setText(tr("Copy usage"));
    ui->button_copyUsage->setToolTip(tr("Copy the CMake lines that use this package"));
    ui->label_dependencies->setText(tr("Dependencies"));
    ui->tree_dependencies->setHeaderLabels({tr("Port"), tr("Note")});
    ui->tree_dependencies->header()->resizeSection(0, 220);
    connect(ui->text_details, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        const QString scheme = url.scheme().toLower();
        // The path is what follows the scheme: package:zlib:x64-linux asks for zlib:x64-linux.
        if (scheme == QLatin1String("package")) {
            emit packageRequested(url.path());
            return;
        }
        // An address that is turned down here does nothing at all.
        if (OpenPolicy::isWebAddress(url, true))
            QDesktopServices::openUrl(url);
    });
    // The translations go into markup, hence the escaping. Both are passed to one arg() call, so a
    // percent sign and digit in the first is not taken for a place to fill. The href values are
    // the words the handler below compares.
    ui->label_why->setText(
        QStringLiteral("<a href=\"why\">%1</a> \u00b7 <a href=\"built\">%2</a>")
            .arg(tr("Why is it here?").toHtmlEscaped(), tr("Why did this build?").toHtmlEscaped()));
    connect(ui->label_why, &QLabel::linkActivated, this, [this](const QString &link) {
        if (ui->installedKey.isEmpty())
            return;
        if (link == QLatin1String("why"))
            emit whyRequested(ui->installedKey);
        else
            emit whyBuiltRequested(ui->installedKey);
    });
    // Reads usage at the click, not when connected, so it copies the text of the package then
    // shown.
    connect(ui->button_copyUsage, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(ui->usage); });
    // Starts through the same path as later messages, which leaves usage and installedKey empty
    // and the actions hidden.
    showMessage(tr("Select a package to see its details."));
}

// Defined here, where UIPackageDetailsForm is complete: unique_ptr cannot delete a type that is
// only declared, as it is in the header.
UIPackageDetails::~UIPackageDetails() {}

void UIPackageDetails::showDetails(const PackageDetails &details)
{
    ui->text_details->setHtml(packageDetailsHtml(details));
    ui->usage = details.installed ? details.usage : QString();
    ui->button_copyUsage->setVisible(!ui->usage.isEmpty());
    // Both parts are needed for a key: zlib and x64-linux give zlib:x64-linux. Without a triplet
    // the key stays empty and the links hide.
    ui->installedKey = details.installed && !details.triplet.isEmpty()
                           ? details.name + QLatin1Char(':') + details.triplet
                           : QString();
    ui->label_why->setVisible(!ui->installedKey.isEmpty());
}

// Also drops usage and installedKey, so the actions cannot work on the package shown before. The
// tree is left alone; showDependencyTree() alone changes it.
void UIPackageDetails::showMessage(const QString &text)
{
    // Plain text, because a message can carry a package key that must not be read as markup.
    ui->text_details->setPlainText(text);
    ui->usage.clear();
    ui->button_copyUsage->hide();
    ui->installedKey.clear();
    ui->label_why->hide();
}

void UIPackageDetails::showDependencies()
{
    // isHidden() tells whether the tree's side was itself hidden, whatever the state of the window
    // around it.
    if (!ui->widget_dependencies->isHidden())
        ui->tree_dependencies->setFocus(Qt::OtherFocusReason);
}

// Turns the flat, depth-first rows back into nested items. It relies on each parent coming before
// its children and on depth growing by one step at a time.
void UIPackageDetails::showDependencyTree(const QString &spec, const QList<DependencyTreeLine> &lines,
                                          bool complete)
{
    QTreeWidget *tree = ui->tree_dependencies;
    // Holds back repainting until the whole tree is in place.
    tree->setUpdatesEnabled(false);
    tree->clear();
    // The path from the root to the row last added; an item's index in it is its depth.
    QList<QTreeWidgetItem *> parents;
    for (const DependencyTreeLine &line : lines) {
        QString text = line.name;
        if (!line.features.isEmpty())
            text += QLatin1Char('[') + line.features.join(QLatin1Char(',')) + QLatin1Char(']');
        QStringList notes;
        if (line.host)
            notes << tr("host");
        if (line.installed)
            notes << tr("installed");
        if (line.repeated)
            notes << tr("its dependencies are shown above");
        if (line.pending)
            notes << tr("asking vcpkg…");
        if (line.unknown)
            notes << tr("no such port");
        // Cuts the path back to this row's ancestors. For depths 0, 1, 2, 1 the path holds three
        // items at the last row and is cut to one, so that row goes under the root. At depth 0
        // nothing is left and the item becomes a top-level one.
        parents = parents.mid(0, line.depth);
        auto *item = parents.isEmpty() ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(parents.last());
        item->setText(0, text);
        item->setText(1, notes.join(QStringLiteral(", ")));
        item->setToolTip(0, text);
        parents << item;
    }
    // Only items that exist are expanded, so this follows the loop.
    tree->expandAll();
    tree->setUpdatesEnabled(true);
    ui->label_dependencies->setText(complete || lines.isEmpty() ? tr("Dependencies")
                                                                : tr("Dependencies (asking vcpkg…)"));
    // Both are needed: a spec without rows, such as a port still being looked up, leaves the tree
    // hidden.
    const bool show = !spec.isEmpty() && !lines.isEmpty();
    if (show && ui->widget_dependencies->isHidden()) {
        // Shown before the sizes are read, because a splitter reports 0 for a hidden widget.
        ui->widget_dependencies->show();
        // A pane shown again gets what it had; one that never had room, half.
        QList<int> sizes = ui->splitter_tree->sizes();
        // Narrower than the tree's minimum hint counts as never having had room. The odd pixel
        // goes to the text: 801 splits into 401 and 400.
        if (sizes.value(1) < ui->tree_dependencies->minimumSizeHint().width()) {
            const int whole = sizes.value(0) + sizes.value(1);
            ui->splitter_tree->setSizes({whole - whole / 2, whole / 2});
        }
    }
    // Hides the tree's side when there is nothing to show; after the block above it changes
    // nothing.
    ui->widget_dependencies->setVisible(show);
}

// The text the copy button would put on the clipboard, empty while that button is hidden.
QString UIPackageDetails::usage() const
{
    return ui->usage;
}
