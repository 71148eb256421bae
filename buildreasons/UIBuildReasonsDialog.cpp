/*
 * Shows one package's verdict at a time: the outcome, a tree with a branch for each comparison,
 * hints and remarks on the caches. One constructor holds a plan's whole report, in which show()
 * looks packages up; the other asks a BuildReasonsController and shows each report as it arrives.
 * Activating a row that names a dependency takes the same path again for that dependency, in the
 * same window. setupUi must run before show(), which fills the widgets it makes.
 */
#include "buildreasons/UIBuildReasonsDialog.h"

#include "buildreasons/BuildReasonsController.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

class UIBuildReasonsDialogPrivate
{
public:
    void setupUi(QDialog *dialog);
    void show(const QString &package);

    // Set by both constructors before show() runs, which sets the title and emits the signal
    // through it.
    UIBuildReasonsDialog *q = nullptr;
    // The widgets belong to the dialog as its Qt children, so these pointers are not deleted here.
    QLabel *label_outcome = nullptr;
    QTreeWidget *treeWidget_reasons = nullptr;
    QLabel *label_hints = nullptr;
    QLabel *label_caches = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    BuildReport report;
    // Selects the wording in show(): past tense, and claims about files caches only.
    bool afterTheFact = false;
    // This and caches are kept so that a dependency activated later can be asked about in the same
    // place.
    QString installedRoot;
    CacheFolders caches;
    // Stays null in a dialog made from a plan's report, which answers from that report alone.
    BuildReasonsController *controller = nullptr;
};

namespace {
// Plain text keeps a < or & in a path or message from being read as markup.
QLabel *wrappedLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
} // namespace

void UIBuildReasonsDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UIBuildReasonsDialog"));
    dialog->resize(640, 420);
    auto *verticalLayout = new QVBoxLayout(dialog);
    label_outcome = wrappedLabel(dialog, "label_outcome");
    verticalLayout->addWidget(label_outcome);
    treeWidget_reasons = new QTreeWidget(dialog);
    treeWidget_reasons->setObjectName(QStringLiteral("treeWidget_reasons"));
    treeWidget_reasons->setHeaderHidden(true);
    treeWidget_reasons->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalLayout->addWidget(treeWidget_reasons, 1);
    label_hints = new QLabel(dialog);
    label_hints->setObjectName(QStringLiteral("label_hints"));
    label_hints->setWordWrap(true);
    // Rich text is needed for the links, so show() has to escape whatever it puts in here.
    label_hints->setTextFormat(Qt::RichText);
    label_hints->setOpenExternalLinks(true);
    label_hints->hide();
    verticalLayout->addWidget(label_hints);
    label_caches = wrappedLabel(dialog, "label_caches");
    label_caches->hide();
    verticalLayout->addWidget(label_caches);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(buttonBox);
    // Close has the reject role, so the button box reports it as rejected.
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void UIBuildReasonsDialogPrivate::show(const QString &package)
{
    // This deletes the rows of the previous package. The name passed in must therefore not live in
    // a row; the activation handlers copy it out first.
    treeWidget_reasons->clear();
    const BuildVerdict *verdict = nullptr;
    // Without a break the last match wins. The pointer leads into report, which must not change
    // while it is in use.
    for (const BuildVerdict &v : report.verdicts)
        if (v.package == package)
            verdict = &v;
    q->setWindowTitle(afterTheFact ? UIBuildReasonsDialog::tr("Why did %1 build?").arg(package)
                                   : UIBuildReasonsDialog::tr("Why does %1 build?").arg(package));
    // The order of cases matters: an unrecognized report is named first even if it has a verdict,
    // and the missing verdict is ruled out before any branch reads one. After the fact, anything
    // but Restored is worded as not held by a files cache.
    QStringList said;
    if (!report.recognized)
        said << UIBuildReasonsDialog::tr(
            "The tool's debug output has no ABI entries this program reads (another tool release "
            "words it otherwise): the reason is unknown.");
    else if (!verdict)
        said << UIBuildReasonsDialog::tr("The tool gave no ABI entries for %1.").arg(package);
    else if (afterTheFact)
        said << (verdict->outcome == BuildVerdict::Restored
                     ? UIBuildReasonsDialog::tr("%1: a files cache holds this very build (%2).")
                           .arg(package, QDir::toNativeSeparators(verdict->restoredFrom))
                     : UIBuildReasonsDialog::tr("%1: no files cache you use holds this build.").arg(package));
    else if (verdict->outcome == BuildVerdict::Restored)
        said << UIBuildReasonsDialog::tr("%1 will be restored from %2.")
                    .arg(package, QDir::toNativeSeparators(verdict->restoredFrom));
    else if (verdict->outcome == BuildVerdict::Builds)
        said << UIBuildReasonsDialog::tr("%1 will build: no cache you use holds its ABI %2.")
                    .arg(package, verdict->abi);
    else
        said << UIBuildReasonsDialog::tr(
                    "%1: restored or built, the caches you use cannot tell before it runs.")
                    .arg(package);
    if (verdict && !verdict->note.isEmpty())
        said << verdict->note;
    label_outcome->setText(said.join(QLatin1Char('\n')));
    QStringList hints;
    if (verdict) {
        // A comparison without differences still gets its branch, with a heading that says the
        // entries are identical.
        for (const BuildComparison &comparison : verdict->comparisons) {
            auto *against = new QTreeWidgetItem(
                treeWidget_reasons, {comparison.reasons.isEmpty()
                                         ? UIBuildReasonsDialog::tr("Against %1: the entries are identical")
                                               .arg(comparison.against)
                                         : UIBuildReasonsDialog::tr("Against %1:").arg(comparison.against)});
            for (const AbiReason &reason : comparison.reasons) {
                auto *row = new QTreeWidgetItem(against, {reason.text});
                // Rows without a dependency store nothing, which the activation handlers take as
                // nothing to open. For curl:x64-linux with the dependency openssl, the row stores
                // openssl:x64-linux, the form in which verdicts are looked up.
                if (!reason.dependency.isEmpty()) {
                    // The dependency of the same triplet: its own reason is the next question.
                    row->setData(0, Qt::UserRole,
                                 reason.dependency + package.mid(package.indexOf(QLatin1Char(':'))));
                    row->setToolTip(
                        0,
                        UIBuildReasonsDialog::tr("Double-click for %1's own reason").arg(reason.dependency));
                }
            }
            // Expanding works only on an item already in a tree; constructing it with the tree as
            // parent has put it there.
            against->setExpanded(true);
        }
        // The link serves as both target and visible text, and all parts are escaped because the
        // label reads markup.
        for (const AbiHint &hint : verdict->hints)
            hints << QStringLiteral("%1 <a href=\"%2\">%2</a>")
                         .arg(hint.text.toHtmlEscaped(), hint.link.toHtmlEscaped());
    }
    label_hints->setText(hints.join(QStringLiteral("<br>")));
    // Set on each call, since the next package may have hints where this one has none, or the
    // reverse.
    label_hints->setVisible(!hints.isEmpty());
    // These remarks concern the whole report, so they appear even when the package has no verdict.
    QStringList cacheWords;
    if (!report.unlisted.isEmpty())
        cacheWords
            << UIBuildReasonsDialog::tr(
                   "The comparison covers the files caches. HTTP and cloud caches cannot be listed (%1): "
                   "for them only restored or built can be said, after the run.")
                   .arg(report.unlisted.join(QStringLiteral(", ")));
    if (!report.archiveProblems.isEmpty())
        cacheWords << UIBuildReasonsDialog::tr("Archives that could not be read, left out of the comparison:")
                   << report.archiveProblems;
    label_caches->setText(cacheWords.join(QLatin1Char('\n')));
    label_caches->setVisible(!cacheWords.isEmpty());
    // Emitted last, when all the widgets already show this package, and also when no verdict was
    // found.
    emit q->shown(package);
}

UIBuildReasonsDialog::UIBuildReasonsDialog(const BuildReport &report, const QString &package, QWidget *parent)
    : QDialog(parent), d(new UIBuildReasonsDialogPrivate)
{
    d->q = this;
    d->setupUi(this);
    // A copy, so the dialog can go on answering after the caller's report is gone.
    d->report = report;
    // The dependency is looked up in the report already held; no cache is read again.
    connect(d->treeWidget_reasons, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        const QString dependency = item->data(0, Qt::UserRole).toString();
        if (!dependency.isEmpty())
            d->show(dependency);
    });
    d->show(package);
}

UIBuildReasonsDialog::UIBuildReasonsDialog(const QString &package, const QString &installedRoot,
                                           const CacheFolders &caches, QWidget *parent)
    : QDialog(parent), d(new UIBuildReasonsDialogPrivate)
{
    d->q = this;
    d->setupUi(this);
    d->afterTheFact = true;
    d->installedRoot = installedRoot;
    d->caches = caches;
    d->controller = new BuildReasonsController(this);
    setWindowTitle(tr("Why did %1 build?").arg(package));
    d->label_outcome->setText(tr("Reading the caches…"));
    // Connected before the first question at the end of this constructor, so its answer cannot be
    // missed.
    connect(d->controller, &BuildReasonsController::explained, this, [this](const BuildReport &report) {
        d->report = report;
        // value(0) gives a default verdict for an empty list, where at(0) would be out of range.
        d->show(report.verdicts.value(0).package);
    });
    connect(d->treeWidget_reasons, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        const QString dependency = item->data(0, Qt::UserRole).toString();
        if (dependency.isEmpty())
            return;
        // Only the outcome line changes now; the old rows stay until the new report reaches
        // show().
        d->label_outcome->setText(tr("Reading the caches…"));
        d->controller->explainInstalled(dependency, d->installedRoot, d->caches);
    });
    d->controller->explainInstalled(package, installedRoot, caches);
}

// Defined where the private class is complete, as unique_ptr needs that to delete it.
UIBuildReasonsDialog::~UIBuildReasonsDialog() = default;
