#include "licenses/UILicensesDialog.h"

#include "common/FixedFont.h"
#include "licenses/LicensesController.h"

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
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// A copyright text as the pane lays it out quickly: a line of hundreds of
// thousands of characters is one paragraph laid out whole on every resize.
QString shortLines(const QString &text)
{
    constexpr int longest = 2000;
    QString shown;
    shown.reserve(text.size() + text.size() / longest);
    int column = 0;
    for (const QChar c : text) {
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

constexpr int IndexRole = Qt::UserRole + 1; // the row's place in the licenses read; -1 on a group
enum Column { PackageColumn, VersionColumn, LicenseColumn, HomepageColumn };
} // namespace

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
    QTreeWidget *treeWidget_licenses = nullptr;
    QPlainTextEdit *plainTextEdit_copyright = nullptr;
    QPushButton *button_exportCsv = nullptr;
    QPushButton *button_exportNotices = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    LicensesController *controller = nullptr;
    const QList<PackageLicense> &licenses() const { return controller->licenses(); }
};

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
    label_licenses->setTextFormat(Qt::PlainText);
    label_licenses->setWordWrap(true);
    verticalLayout->addWidget(label_licenses);
    auto *splitter = new QSplitter(Qt::Vertical, dialog);
    splitter->setObjectName(QStringLiteral("splitter_licenses"));
    treeWidget_licenses = new QTreeWidget(splitter);
    treeWidget_licenses->setObjectName(QStringLiteral("treeWidget_licenses"));
    treeWidget_licenses->setHeaderLabels({UILicensesDialog::tr("Package"), UILicensesDialog::tr("Version"),
                                          UILicensesDialog::tr("License"), UILicensesDialog::tr("Homepage")});
    treeWidget_licenses->setSortingEnabled(true);
    treeWidget_licenses->sortByColumn(PackageColumn, Qt::AscendingOrder);
    treeWidget_licenses->setRootIsDecorated(false);
    treeWidget_licenses->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    plainTextEdit_copyright = new QPlainTextEdit(splitter);
    plainTextEdit_copyright->setObjectName(QStringLiteral("plainTextEdit_copyright"));
    plainTextEdit_copyright->setReadOnly(true);
    plainTextEdit_copyright->setFont(fixedWidthFont());
    plainTextEdit_copyright->setPlaceholderText(UILicensesDialog::tr("The selected package's copyright text"));
    verticalLayout->addWidget(splitter, 1);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    button_exportCsv = buttonBox->addButton(UILicensesDialog::tr("Export CSV…"), QDialogButtonBox::ActionRole);
    button_exportCsv->setObjectName(QStringLiteral("button_exportCsv"));
    button_exportNotices = buttonBox->addButton(UILicensesDialog::tr("Export notices…"), QDialogButtonBox::ActionRole);
    button_exportNotices->setObjectName(QStringLiteral("button_exportNotices"));
    button_exportNotices->setToolTip(UILicensesDialog::tr("One text file with each package's license and copyright text"));
    verticalLayout->addWidget(buttonBox);
}

QString UILicensesDialogPrivate::licenseText(const PackageLicense &license) const
{
    return license.expression.isEmpty() ? UILicensesDialog::tr("not declared") : license.expression;
}

void UILicensesDialogPrivate::showRows()
{
    const QString filter = lineEdit_filter->text();
    const bool grouped = checkBox_groupByLicense->isChecked();
    treeWidget_licenses->setSortingEnabled(false);
    treeWidget_licenses->clear();
    treeWidget_licenses->setRootIsDecorated(grouped);
    QHash<QString, QTreeWidgetItem *> groups;
    int shown = 0;
    QSet<QString> kinds;
    const QList<PackageLicense> &licenses = this->licenses();
    for (int i = 0; i < licenses.size(); ++i) {
        const PackageLicense &license = licenses.at(i);
        if (!licenseFilterMatches(license, filter))
            continue;
        ++shown;
        kinds.insert(licenseText(license));
        QTreeWidgetItem *parent = nullptr;
        if (grouped) {
            QTreeWidgetItem *&group = groups[licenseText(license)];
            if (!group) {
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
        if (!license.problem.isEmpty())
            item->setToolTip(LicenseColumn, license.problem);
    }
    for (QTreeWidgetItem *group : qAsConst(groups))
        group->setExpanded(true);
    treeWidget_licenses->setSortingEnabled(true);
    label_licenses->setText(UILicensesDialog::tr("%1 of %2 packages, %3 licenses").arg(shown).arg(licenses.size()).arg(kinds.size()));
    showCopyright();
}

void UILicensesDialogPrivate::showCopyright()
{
    const QTreeWidgetItem *item = treeWidget_licenses->currentItem();
    const int index = item ? item->data(PackageColumn, IndexRole).toInt() : -1;
    if (index < 0 || index >= licenses().size()) {
        plainTextEdit_copyright->clear();
        return;
    }
    const PackageLicense &license = licenses().at(index);
    plainTextEdit_copyright->setPlainText(license.copyright.isEmpty()
                                              ? UILicensesDialog::tr("%1 installed no copyright file.").arg(license.package)
                                              : shortLines(copyrightText(license)));
}

void UILicensesDialogPrivate::said(bool written, const QString &path, const QString &error, const QString &what)
{
    if (!written)
        emit q->statusMessage(UILicensesDialog::tr("%1 could not be written to %2: %3").arg(what, QDir::toNativeSeparators(path), error));
    else
        emit q->statusMessage(UILicensesDialog::tr("%1 written to %2").arg(what, QDir::toNativeSeparators(path)));
}

QString UILicensesDialogPrivate::askPath(const QString &title, const QString &name, const QString &filter)
{
    // The file dialog asks before it replaces a file that is there.
    return QFileDialog::getSaveFileName(q, title, name, filter);
}

UILicensesDialog::UILicensesDialog(const QString &installedRoot, const QStringList &packages, QWidget *parent)
    : QDialog(parent)
    , d(new UILicensesDialogPrivate)
{
    d->q = this;
    d->controller = new LicensesController(this);
    d->setupUi(this);
    d->label_licenses->setText(tr("Reading the licenses of %n packages…", nullptr, int(packages.size())));
    d->button_exportCsv->setEnabled(false);
    d->button_exportNotices->setEnabled(false);
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(d->lineEdit_filter, &QLineEdit::textChanged, this, [this] { d->showRows(); });
    connect(d->checkBox_groupByLicense, &QCheckBox::toggled, this, [this] { d->showRows(); });
    connect(d->treeWidget_licenses, &QTreeWidget::currentItemChanged, this, [this] { d->showCopyright(); });
    connect(d->button_exportCsv, &QPushButton::clicked, this, [this] {
        const QString path = d->askPath(tr("Export licenses as CSV"), QStringLiteral("licenses.csv"), tr("CSV files (*.csv)"));
        if (!path.isEmpty())
            exportCsv(path);
    });
    connect(d->button_exportNotices, &QPushButton::clicked, this, [this] {
        const QString path = d->askPath(tr("Export third-party notices"), QStringLiteral("THIRD-PARTY-NOTICES.txt"),
                                        tr("Text files (*.txt)"));
        if (!path.isEmpty())
            exportNotices(path);
    });
    connect(d->controller, &LicensesController::loaded, this, [this] {
        d->button_exportCsv->setEnabled(true);
        d->button_exportNotices->setEnabled(true);
        d->showRows();
        emit loaded();
    });
    d->controller->read(installedRoot, packages);
}

UILicensesDialog::~UILicensesDialog() = default;

bool UILicensesDialog::exportCsv(const QString &path)
{
    QString error;
    const bool written = d->controller->exportCsv(path, &error);
    d->said(written, path, error, tr("The licenses table"));
    return written;
}

bool UILicensesDialog::exportNotices(const QString &path)
{
    QString error;
    const bool written = d->controller->exportNotices(path, &error);
    d->said(written, path, error, tr("The third-party notices"));
    return written;
}
