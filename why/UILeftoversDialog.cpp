/*
 * Lists the leftover packages in a two-column tree and lets the user ask for the removal of those
 * not installed by name. The constructor builds the widgets, puts up a waiting text and starts a
 * LeftoversController; its answer fills the tree, the sentence above it and the list of removable
 * packages. The button sends that same list out in a signal and closes the dialog, so nothing is
 * removed here.
 */
#include "why/UILeftoversDialog.h"

#include "why/LeftoversController.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

class UILeftoversDialogPrivate
{
public:
    void setupUi(QDialog *dialog);
    void show(const QList<Leftover> &leftovers, const QStringList &problems);

    // The dialog owns the widgets through Qt's parent chain; these pointers only reach them and
    // must not be deleted.
    QLabel *label_leftovers = nullptr;
    QTreeWidget *treeWidget_leftovers = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QPushButton *button_removeLeftovers = nullptr;
    // Filled by show() and sent as it stands by the button, so it has to match the rows marked
    // "no".
    QStringList removable;
};

void UILeftoversDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UILeftoversDialog"));
    dialog->resize(520, 380);
    auto *verticalLayout = new QVBoxLayout(dialog);
    label_leftovers = new QLabel(dialog);
    label_leftovers->setObjectName(QStringLiteral("label_leftovers"));
    // Package names and database problems appear literally, even if they contain something that
    // looks like markup.
    label_leftovers->setTextFormat(Qt::PlainText);
    label_leftovers->setWordWrap(true);
    verticalLayout->addWidget(label_leftovers);
    treeWidget_leftovers = new QTreeWidget(dialog);
    treeWidget_leftovers->setObjectName(QStringLiteral("treeWidget_leftovers"));
    treeWidget_leftovers->setHeaderLabels(
        {UILeftoversDialog::tr("Package"), UILeftoversDialog::tr("Installed by name")});
    treeWidget_leftovers->setRootIsDecorated(false);
    treeWidget_leftovers->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalLayout->addWidget(treeWidget_leftovers, 1);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    button_removeLeftovers =
        buttonBox->addButton(UILeftoversDialog::tr("Remove leftovers…"), QDialogButtonBox::ActionRole);
    button_removeLeftovers->setObjectName(QStringLiteral("button_removeLeftovers"));
    button_removeLeftovers->setToolTip(
        UILeftoversDialog::tr("Shows the removal plan of the leftovers not installed by name first"));
    // Stays off while the database is being read; show() decides afterwards.
    button_removeLeftovers->setEnabled(false);
    verticalLayout->addWidget(buttonBox);
}

// Starts from an empty tree and list, so another answer would replace the first instead of adding
// to it. With zlib installed by name and fmt not, the tree gets two rows, removable holds fmt
// alone, the text says that 1 can go and the button turns on.
void UILeftoversDialogPrivate::show(const QList<Leftover> &leftovers, const QStringList &problems)
{
    treeWidget_leftovers->clear();
    removable.clear();
    for (const Leftover &leftover : leftovers) {
        // The tree given as parent takes ownership of the item and appends it as a top-level row.
        new QTreeWidgetItem(treeWidget_leftovers,
                            {leftover.package, leftover.askedByName ? UILeftoversDialog::tr("yes")
                                                                    : UILeftoversDialog::tr("no")});
        if (!leftover.askedByName)
            removable << leftover.package;
    }
    QString said = leftovers.isEmpty()
                       ? UILeftoversDialog::tr("Every installed package is a dependency of another.")
                       : UILeftoversDialog::tr(
                             "Nothing installed depends on these. Those you installed by name here are kept; "
                             "the others (%1) can go.")
                             .arg(removable.size());
    if (!problems.isEmpty())
        said +=
            QLatin1Char('\n') + UILeftoversDialog::tr("Not all of the installed database could be read: %1")
                                    .arg(problems.join(QStringLiteral("; ")));
    label_leftovers->setText(said);
    // If all the leftovers were installed by name, the rows are there but the button stays off.
    button_removeLeftovers->setEnabled(!removable.isEmpty());
}

UILeftoversDialog::UILeftoversDialog(const QString &installedRoot, const QStringList &askedByName,
                                     QWidget *parent)
    : QDialog(parent), d(new UILeftoversDialogPrivate)
{
    d->setupUi(this);
    setWindowTitle(tr("Leftovers"));
    d->label_leftovers->setText(tr("Reading what is installed…"));
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(d->button_removeLeftovers, &QPushButton::clicked, this, [this] {
        emit removeRequested(d->removable);
        accept();
    });
    // As a child of the dialog the controller goes away with it, and an answer still being worked
    // out then reaches nobody.
    auto *controller = new LeftoversController(this);
    connect(controller, &LeftoversController::answered, this,
            [this](const QList<Leftover> &leftovers, const QStringList &problems) {
                d->show(leftovers, problems);
                emit answered();
            });
    controller->ask(installedRoot, askedByName);
}

UILeftoversDialog::~UILeftoversDialog() = default;
