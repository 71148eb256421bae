#include "licenses/UILicensesDialog.h"

#include "app/Settings.h"
#include "common/FixedFont.h"
#include "licenses/LicensesController.h"
#include "licenses/UILicensePolicyDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// A copyright text as the pane lays it out quickly: a line of hundreds of
// thousands of characters is one paragraph laid out whole on every resize.
QString shortLines(const QString &text)
{
    // Longest line in characters. A line of 4500 is shown as pieces of 2000, 2000 and 500.
    constexpr int longest = 2000;
    QString shown;
    // Room for the text and the breaks that long lines add, so that appending character by
    // character rarely has to reallocate.
    shown.reserve(text.size() + text.size() / longest);
    int column = 0;
    for (const QChar c : text) {
        // A break in the text itself starts the count anew; the character is still appended below.
        if (c == QLatin1Char('\n'))
            column = 0;
        else if (++column > longest && !c.isLowSurrogate()) {
            shown += QLatin1Char('\n');
            column = 1;
        }
        shown += c;
    }
    return shown;
}

// Kept on the package column's item, since a row's position in the tree says nothing about its
// index once it is sorted or filtered.
constexpr int IndexRole = Qt::UserRole + 1; // the row's place in the licenses read; -1 on a group
enum Column { PackageColumn, VersionColumn, LicenseColumn, HomepageColumn, PolicyColumn };
} // namespace

// Reaches the dialog through q for signals, style and dialog parents, so the constructor sets q
// first.
class UILicensesDialogPrivate
{
public:
    void setupUi(QDialog *dialog);
    void showRows();
    void showCopyright();
    QString licenseText(const PackageLicense &license) const;
    void said(bool written, const QString &path, const QString &error, const QString &what);
    QString askPath(const QString &title, const QString &name, const QString &filter);

    UILicensesDialog *q = nullptr;
    QLineEdit *lineEdit_filter = nullptr;
    QCheckBox *checkBox_groupByLicense = nullptr;
    QLabel *label_licenses = nullptr;
    QLabel *label_policy = nullptr;
    QTreeWidget *treeWidget_licenses = nullptr;
    QPlainTextEdit *plainTextEdit_copyright = nullptr;
    QPushButton *button_exportCsv = nullptr;
    QPushButton *button_exportNotices = nullptr;
    QPushButton *button_exportSbom = nullptr;
    QPushButton *button_licensePolicy = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // What read() asks for. These stay as the constructor set them, so reading again after a
    // policy change covers the same packages.
    QString installedRoot;
    QStringList packages;
    QString projectFolder;
    void read();
    void showPolicy();

    // Owned by the dialog as its parent. Rows, labels and exports all go by its list, so there is
    // no second copy here to keep in step.
    LicensesController *controller = nullptr;
    const QList<PackageLicense> &licenses() const { return controller->licenses(); }
};

// Only builds and names the widgets. Signals are connected in the constructor, so nothing set here
// can call showRows() or showCopyright() early.
void UILicensesDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UILicensesDialog"));
    dialog->setWindowTitle(UILicensesDialog::tr("Licenses"));
    dialog->resize(820, 560);
    auto *verticalLayout = new QVBoxLayout(dialog);
    auto *top = new QHBoxLayout;
    lineEdit_filter = new QLineEdit(dialog);
    lineEdit_filter->setObjectName(QStringLiteral("lineEdit_filter"));
    lineEdit_filter->setPlaceholderText(UILicensesDialog::tr("Filter: a package or a license (MIT)"));
    lineEdit_filter->setClearButtonEnabled(true);
    top->addWidget(lineEdit_filter, 1);
    checkBox_groupByLicense = new QCheckBox(UILicensesDialog::tr("Group by license"), dialog);
    checkBox_groupByLicense->setObjectName(QStringLiteral("checkBox_groupByLicense"));
    top->addWidget(checkBox_groupByLicense);
    verticalLayout->addLayout(top);
    label_licenses = new QLabel(dialog);
    label_licenses->setObjectName(QStringLiteral("label_licenses"));
    // Plain text, as the policy label below, so that paths and messages put into them are not read
    // as markup.
    label_licenses->setTextFormat(Qt::PlainText);
    label_licenses->setWordWrap(true);
    verticalLayout->addWidget(label_licenses);
    label_policy = new QLabel(dialog);
    label_policy->setObjectName(QStringLiteral("label_policy"));
    label_policy->setTextFormat(Qt::PlainText);
    label_policy->setWordWrap(true);
    verticalLayout->addWidget(label_policy);
    auto *splitter = new QSplitter(Qt::Vertical, dialog);
    splitter->setObjectName(QStringLiteral("splitter_licenses"));
    treeWidget_licenses = new QTreeWidget(splitter);
    treeWidget_licenses->setObjectName(QStringLiteral("treeWidget_licenses"));
    treeWidget_licenses->setHeaderLabels({UILicensesDialog::tr("Package"), UILicensesDialog::tr("Version"),
                                          UILicensesDialog::tr("License"), UILicensesDialog::tr("Homepage"),
                                          UILicensesDialog::tr("Policy")});
    treeWidget_licenses->setSortingEnabled(true);
    // Only the starting order; showRows() keeps whatever column the user picks later.
    treeWidget_licenses->sortByColumn(PackageColumn, Qt::AscendingOrder);
    // A flat list needs no expanders; showRows() turns them on when grouping.
    treeWidget_licenses->setRootIsDecorated(false);
    treeWidget_licenses->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    plainTextEdit_copyright = new QPlainTextEdit(splitter);
    plainTextEdit_copyright->setObjectName(QStringLiteral("plainTextEdit_copyright"));
    plainTextEdit_copyright->setReadOnly(true);
    plainTextEdit_copyright->setFont(fixedWidthFont());
    plainTextEdit_copyright->setPlaceholderText(
        UILicensesDialog::tr("The selected package's copyright text"));
    verticalLayout->addWidget(splitter, 1);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    button_exportCsv =
        buttonBox->addButton(UILicensesDialog::tr("Export CSV…"), QDialogButtonBox::ActionRole);
    button_exportCsv->setObjectName(QStringLiteral("button_exportCsv"));
    button_exportNotices =
        buttonBox->addButton(UILicensesDialog::tr("Export notices…"), QDialogButtonBox::ActionRole);
    button_exportNotices->setObjectName(QStringLiteral("button_exportNotices"));
    button_exportNotices->setToolTip(
        UILicensesDialog::tr("One text file with each package's license and copyright text"));
    button_exportSbom =
        buttonBox->addButton(UILicensesDialog::tr("Export SBOM…"), QDialogButtonBox::ActionRole);
    button_exportSbom->setObjectName(QStringLiteral("button_exportSbom"));
    button_exportSbom->setToolTip(
        UILicensesDialog::tr("One SPDX 2.3 document: each package with its license, files and dependencies"));
    // Unlike the export buttons, this one works while the licenses are still being read.
    button_licensePolicy =
        buttonBox->addButton(UILicensesDialog::tr("License policy…"), QDialogButtonBox::ActionRole);
    button_licensePolicy->setObjectName(QStringLiteral("button_licensePolicy"));
    verticalLayout->addWidget(buttonBox);
}

// The one wording for a missing license. Column text, group key and license count all use it, so
// undeclared packages form a group and a kind of their own.
QString UILicensesDialogPrivate::licenseText(const PackageLicense &license) const
{
    return license.expression.isEmpty() ? UILicensesDialog::tr("not declared") : license.expression;
}

void UILicensesDialogPrivate::showRows()
{
    const QString filter = lineEdit_filter->text();
    const bool grouped = checkBox_groupByLicense->isChecked();
    // With sorting on, each new item would be put in its place at once, and setting its texts
    // could move it again; so it is off while the tree is filled.
    treeWidget_licenses->setSortingEnabled(false);
    treeWidget_licenses->clear();
    treeWidget_licenses->setRootIsDecorated(grouped);
    // Lives for one rebuild only, since clear() has deleted the former group items.
    QHash<QString, QTreeWidgetItem *> groups;
    int shown = 0;
    QSet<QString> kinds;
    const QList<PackageLicense> &licenses = this->licenses();
    // Counts by index because the index goes into the row; skipped licenses still use up theirs.
    for (int i = 0; i < licenses.size(); ++i) {
        const PackageLicense &license = licenses.at(i);
        if (!licenseFilterMatches(license, filter))
            continue;
        ++shown;
        kinds.insert(licenseText(license));
        QTreeWidgetItem *parent = nullptr;
        if (grouped) {
            // A new key gets a null pointer, and the reference puts the created item into the
            // hash, so the next package with this license finds it. The whole expression is the
            // key: "MIT" and "MIT OR Apache-2.0" are two groups.
            QTreeWidgetItem *&group = groups[licenseText(license)];
            if (!group) {
                // Created in the tree straight away: spanning and expanding are kept by the view
                // and have no effect on an item outside it.
                group = new QTreeWidgetItem(treeWidget_licenses);
                group->setText(PackageColumn, licenseText(license));
                group->setData(PackageColumn, IndexRole, -1);
                group->setFirstColumnSpanned(true);
                group->setExpanded(true);
            }
            parent = group;
        }
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(treeWidget_licenses);
        item->setText(PackageColumn, license.package);
        item->setText(VersionColumn, license.version);
        item->setText(LicenseColumn, licenseText(license));
        item->setText(HomepageColumn, license.homepage);
        item->setData(PackageColumn, IndexRole, i);
        // Tells on the license cell why reading went wrong for this package.
        if (!license.problem.isEmpty())
            item->setToolTip(LicenseColumn, license.problem);
        const LicensePolicyInForce &policy = controller->policy();
        // Under any other state the cells stay empty, and showPolicy() hides the column.
        if (policy.state == LicensePolicyInForce::Applied) {
            const LicenseVerdict verdict = judgeLicense(license.expression, policy.policy);
            item->setText(PolicyColumn,
                          verdict.kind == LicenseVerdict::Denied   ? UILicensesDialog::tr("denied")
                          : verdict.kind == LicenseVerdict::Warned ? UILicensesDialog::tr("warning")
                                                                   : UILicensesDialog::tr("allowed"));
            item->setToolTip(PolicyColumn, verdict.reason);
            // Allowed packages get no icon, so the ones that need attention stand out.
            if (verdict.kind != LicenseVerdict::Allowed)
                item->setIcon(PolicyColumn, q->style()->standardIcon(verdict.kind == LicenseVerdict::Denied
                                                                         ? QStyle::SP_MessageBoxCritical
                                                                         : QStyle::SP_MessageBoxWarning));
        }
    }
    for (QTreeWidgetItem *group : qAsConst(groups))
        group->setExpanded(true);
    // Sorts at once by the column and direction the header shows, which keeps the user's choice
    // across rebuilds.
    treeWidget_licenses->setSortingEnabled(true);
    // Counts distinct license texts among the rows shown: two MIT packages and one undeclared out
    // of five read "3 of 5 packages, 2 licenses".
    label_licenses->setText(UILicensesDialog::tr("%1 of %2 packages, %3 licenses")
                                .arg(shown)
                                .arg(licenses.size())
                                .arg(kinds.size()));
    showCopyright();
}

// The only place that starts a read, used on opening and after a policy change. The result is
// taken up by the handler of loaded, not here.
void UILicensesDialogPrivate::read()
{
    controller->read(installedRoot, packages, projectFolder, appSettings.licensePolicy);
}

// Describes the policy in one line for each state: none, broken or applied. Needs the controller's
// finished read, so it is called from the handler of loaded.
void UILicensesDialogPrivate::showPolicy()
{
    const LicensePolicyInForce &policy = controller->policy();
    // A policy without a path is the one kept in the settings.
    const QString where =
        policy.path.isEmpty() ? UILicensesDialog::tr("the settings") : QDir::toNativeSeparators(policy.path);
    // Done before the early returns, so the column also disappears when a policy is no longer
    // applied.
    treeWidget_licenses->setColumnHidden(PolicyColumn, policy.state != LicensePolicyInForce::Applied);
    if (policy.state == LicensePolicyInForce::None) {
        label_policy->setText(UILicensesDialog::tr("No license policy: License policy… sets one up."));
        return;
    }
    if (policy.state == LicensePolicyInForce::Broken) {
        label_policy->setText(
            UILicensesDialog::tr("The license policy in %1 cannot be applied: %2. Nothing is marked by it.")
                .arg(where, policy.problem));
        return;
    }
    int denied = 0, warned = 0;
    // Goes over all licenses and not the rows, so the filter does not change these numbers.
    for (const PackageLicense &license : licenses()) {
        const LicenseVerdict verdict = judgeLicense(license.expression, policy.policy);
        denied += verdict.kind == LicenseVerdict::Denied ? 1 : 0;
        warned += verdict.kind == LicenseVerdict::Warned ? 1 : 0;
    }
    label_policy->setText(UILicensesDialog::tr("The license policy in %1: %2 denied, %3 with a warning.")
                              .arg(where)
                              .arg(denied)
                              .arg(warned));
}

// Treats no selection, a group row and an index outside the list alike: the pane is emptied.
void UILicensesDialogPrivate::showCopyright()
{
    const QTreeWidgetItem *item = treeWidget_licenses->currentItem();
    const int index = item ? item->data(PackageColumn, IndexRole).toInt() : -1;
    if (index < 0 || index >= licenses().size()) {
        plainTextEdit_copyright->clear();
        return;
    }
    const PackageLicense &license = licenses().at(index);
    plainTextEdit_copyright->setPlainText(
        license.copyright.isEmpty()
            ? UILicensesDialog::tr("%1 installed no copyright file.").arg(license.package)
            : shortLines(copyrightText(license)));
}

// Shared by the CSV and notices exports, whose results are known at once; the SBOM reports through
// a signal.
void UILicensesDialogPrivate::said(bool written, const QString &path, const QString &error,
                                   const QString &what)
{
    if (!written)
        emit q->statusMessage(UILicensesDialog::tr("%1 could not be written to %2: %3")
                                  .arg(what, QDir::toNativeSeparators(path), error));
    else
        emit q->statusMessage(
            UILicensesDialog::tr("%1 written to %2").arg(what, QDir::toNativeSeparators(path)));
}

// Gives an empty path when the user cancels, which the callers take as no export.
QString UILicensesDialogPrivate::askPath(const QString &title, const QString &name, const QString &filter)
{
    // The file dialog asks before it replaces a file that is there.
    return QFileDialog::getSaveFileName(q, title, name, filter);
}

UILicensesDialog::UILicensesDialog(const QString &installedRoot, const QStringList &packages,
                                   const QString &projectFolder, QWidget *parent)
    : QDialog(parent), d(new UILicensesDialogPrivate)
{
    // Set before anything can use it, together with what read() needs; the widgets follow, and the
    // connections need both.
    d->q = this;
    d->installedRoot = installedRoot;
    d->packages = packages;
    d->projectFolder = projectFolder;
    d->controller = new LicensesController(this);
    d->setupUi(this);
    // Stands until showRows() replaces it with the counts.
    d->label_licenses->setText(tr("Reading the licenses of %n packages…", nullptr, int(packages.size())));
    // There is nothing to export before the first read is done; the handler of loaded enables the
    // buttons.
    d->button_exportCsv->setEnabled(false);
    d->button_exportNotices->setEnabled(false);
    d->button_exportSbom->setEnabled(false);
    // Close has the reject role, so it arrives as rejected.
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(d->lineEdit_filter, &QLineEdit::textChanged, this, [this] { d->showRows(); });
    connect(d->checkBox_groupByLicense, &QCheckBox::toggled, this, [this] { d->showRows(); });
    connect(d->treeWidget_licenses, &QTreeWidget::currentItemChanged, this, [this] { d->showCopyright(); });
    connect(d->button_exportCsv, &QPushButton::clicked, this, [this] {
        const QString path =
            d->askPath(tr("Export licenses as CSV"), QStringLiteral("licenses.csv"), tr("CSV files (*.csv)"));
        if (!path.isEmpty())
            exportCsv(path);
    });
    connect(d->button_exportNotices, &QPushButton::clicked, this, [this] {
        const QString path = d->askPath(tr("Export third-party notices"),
                                        QStringLiteral("THIRD-PARTY-NOTICES.txt"), tr("Text files (*.txt)"));
        if (!path.isEmpty())
            exportNotices(path);
    });
    connect(d->button_exportSbom, &QPushButton::clicked, this, [this] {
        const QString path = d->askPath(tr("Export SBOM"), QStringLiteral("sbom.spdx.json"),
                                        tr("SPDX JSON files (*.spdx.json *.json)"));
        if (!path.isEmpty())
            exportSbom(path);
    });
    connect(d->button_licensePolicy, &QPushButton::clicked, this, [this] {
        // open() returns at once, so the dialog must outlive this handler; it deletes itself when
        // closed.
        auto *policy = new UILicensePolicyDialog(d->projectFolder, this);
        policy->setAttribute(Qt::WA_DeleteOnClose);
        // Reads everything again rather than only the policy, after which loaded refreshes
        // verdicts, counts and the policy line.
        connect(policy, &UILicensePolicyDialog::policyChanged, this, [this] { d->read(); });
        policy->open();
    });
    // The dialog's own loaded goes out last, so a listener finds the rows and labels already
    // filled.
    connect(d->controller, &LicensesController::loaded, this, [this] {
        d->button_exportCsv->setEnabled(true);
        d->button_exportNotices->setEnabled(true);
        d->button_exportSbom->setEnabled(true);
        d->showRows();
        d->showPolicy();
        emit loaded();
    });
    connect(
        d->controller, &LicensesController::sbomExported, this,
        [this](const QString &path, int packages, const QStringList &notes, const QString &error) {
            // Enabled again whether the export succeeded or not, so a failed one can be repeated.
            d->button_exportSbom->setEnabled(true);
            // Three outcomes: not written, written in full, and written with notes on what differs
            // from the tool's records. Notes do not make the export a failure.
            if (!error.isEmpty())
                emit statusMessage(
                    tr("The SBOM could not be written to %1: %2").arg(QDir::toNativeSeparators(path), error));
            else if (notes.isEmpty())
                emit statusMessage(tr("The SBOM of %n packages written to %1", nullptr, packages)
                                       .arg(QDir::toNativeSeparators(path)));
            else
                emit statusMessage(
                    tr("The SBOM of %n packages written to %1; not as the tool recorded: %2", nullptr,
                       packages)
                        .arg(QDir::toNativeSeparators(path), notes.join(QStringLiteral("; "))));
            // Carries no notes; these appear only in the status message.
            emit sbomExported(path, packages, error);
        });
    // Comes last, so the handlers above are connected before the controller can report.
    d->read();
}

UILicensesDialog::~UILicensesDialog() = default;

// Only the path is handed on, not the filter or the grouping. The path is a parameter, so a caller
// can export without the file dialog.
bool UILicensesDialog::exportCsv(const QString &path)
{
    QString error;
    const bool written = d->controller->exportCsv(path, &error);
    d->said(written, path, error, tr("The licenses table"));
    return written;
}

void UILicensesDialog::exportSbom(const QString &path)
{
    // Stays off until sbomExported arrives, so a second click cannot start another export
    // meanwhile. That signal also brings the result, which is why nothing is returned here.
    d->button_exportSbom->setEnabled(false);
    d->controller->exportSbom(path);
}

bool UILicensesDialog::exportNotices(const QString &path)
{
    // Filled by the controller on failure and used only for the message; the caller gets no more
    // than whether it was written.
    QString error;
    const bool written = d->controller->exportNotices(path, &error);
    d->said(written, path, error, tr("The third-party notices"));
    return written;
}
