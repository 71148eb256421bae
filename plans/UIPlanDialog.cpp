/*
 * Shows what a plan would remove, rebuild, build and leave as it is, and lets the user confirm it,
 * or shows the tool's message when there is no plan. setPlan() fills the tree and records its rows
 * by package. The license check and the cache comparison then run on their own and write their
 * answers into those rows and into labels below the tree, so setPlan() has to come first. A
 * license check can hold the plan back: while blocked is set, the confirm button is disabled and
 * accept() does nothing.
 */
#include "plans/UIPlanDialog.h"

#include "app/Settings.h"
#include "buildreasons/BuildTally.h"
#include "buildreasons/PlanBuildCheck.h"
#include "buildreasons/UIBuildReasonsDialog.h"
#include "common/FixedFont.h"
#include "formats/PlanChains.h"
#include "licenses/PlanLicenseCheck.h"
#include "licenses/UILicensePolicyDialog.h"
#include "runner/VCPKGProcess.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent>

// Widgets of the dialog and the state its two checks share. licenseCheck, why and buildCheck stay
// null until their check is first asked for.
class UIPlanDialogForm
{
public:
    void setupUi(QDialog *dialog);

    QVBoxLayout *verticalLayout = nullptr;
    QLabel *label_summary = nullptr;
    QLabel *label_licenses = nullptr;
    QLabel *label_why = nullptr;
    QLabel *label_builds = nullptr;
    QTreeWidget *planTree = nullptr;
    QPlainTextEdit *text_message = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QPushButton *button_licensePolicy = nullptr;

    // The rows of what goes in, by "name:triplet", for the licenses' marks.
    QHash<QString, QTreeWidgetItem *> rows;
    PlanLicenseCheck *licenseCheck = nullptr;
    // Kept with licensePlace so that the check can be repeated when the policy changes, and so
    // that the chain of a row can be worked out on request.
    PackagePlan checkedPlan;
    PackagePlan shownPlan; // what the rows show, for the caches' counts
    LicensePlace licensePlace;
    bool blocked = false;                       // by the policy, until it or the plan changes
    QFutureWatcher<QStringList> *why = nullptr; // the chain of the row asked about
    PlanBuildCheck *buildCheck = nullptr;
    BuildReport builds;
    // Set with the first report; until then the row menu does not offer the build reasons.
    bool buildsKnown = false;
};

namespace {
// The order has to match the header labels given in setupUi().
enum Column { PackageColumn, VersionColumn, LicenseColumn, CacheColumn };
}

// Lays out summary, tree, labels, message text and buttons. The three labels below the tree, the
// message text and the policy button start hidden and are shown by the method that has something
// to put there.
void UIPlanDialogForm::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("planDialog"));
    dialog->resize(560, 380);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    label_summary = new QLabel(dialog);
    label_summary->setObjectName(QStringLiteral("label_summary"));
    label_summary->setWordWrap(true);
    label_summary->setTextFormat(Qt::PlainText);
    verticalLayout->addWidget(label_summary);
    planTree = new QTreeWidget(dialog);
    planTree->setObjectName(QStringLiteral("planTree"));
    planTree->setColumnCount(4);
    planTree->setHeaderLabels({UIPlanDialog::tr("Package"), UIPlanDialog::tr("Version"),
                               UIPlanDialog::tr("License"), UIPlanDialog::tr("Cache")});
    // Each shown once it has something to say: a policy judged the licenses, the caches were compared.
    planTree->setColumnHidden(LicenseColumn, true);
    planTree->setColumnHidden(CacheColumn, true);
    label_licenses = new QLabel(dialog);
    label_licenses->setObjectName(QStringLiteral("label_licenses"));
    label_licenses->setWordWrap(true);
    label_licenses->setTextFormat(Qt::PlainText);
    label_licenses->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_licenses->hide();
    label_why = new QLabel(dialog);
    label_why->setObjectName(QStringLiteral("label_why"));
    label_why->setWordWrap(true);
    label_why->setTextFormat(Qt::PlainText);
    label_why->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_why->hide();
    label_builds = new QLabel(dialog);
    label_builds->setObjectName(QStringLiteral("label_builds"));
    label_builds->setWordWrap(true);
    label_builds->setTextFormat(Qt::PlainText);
    label_builds->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_builds->hide();
    planTree->setRootIsDecorated(true);
    verticalLayout->addWidget(planTree);
    verticalLayout->addWidget(label_why);
    verticalLayout->addWidget(label_builds);
    verticalLayout->addWidget(label_licenses);
    text_message = new QPlainTextEdit(dialog);
    text_message->setObjectName(QStringLiteral("text_message"));
    text_message->setReadOnly(true);
    text_message->setFont(fixedWidthFont());
    text_message->hide();
    verticalLayout->addWidget(text_message);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("button_confirm"));
    buttonBox->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("button_cancel"));
    button_licensePolicy = new QPushButton(UIPlanDialog::tr("License policy…"), dialog);
    button_licensePolicy->setObjectName(QStringLiteral("button_licensePolicy"));
    button_licensePolicy->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(button_licensePolicy);
    buttons->addWidget(buttonBox, 1);
    verticalLayout->addLayout(buttons);
    // accept is virtual, so the button ends in UIPlanDialog::accept() and its check of blocked.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

// The dialog deletes itself on closing, so it has to be made with new, and its pointer is not to
// be used after that.
UIPlanDialog::UIPlanDialog(QWidget *parent) : QDialog(parent), ui(new UIPlanDialogForm)
{
    ui->setupUi(this);
    setWindowTitle(tr("What will happen"));
    setConfirmText(tr("Install"));
    setAttribute(Qt::WA_DeleteOnClose);
}

UIPlanDialog::~UIPlanDialog() {}

// Does nothing once setPlan() or setFailure() has swapped the buttons for a lone Close, as there
// is no Ok button then.
void UIPlanDialog::setConfirmText(const QString &text)
{
    if (QPushButton *confirm = ui->buttonBox->button(QDialogButtonBox::Ok))
        confirm->setText(text);
}

// Replaces the rows and the summary by those of plan; note, if not empty, ends the summary. The
// marks of the license and cache checks are not carried over to the new rows.
void UIPlanDialog::setPlan(const PackagePlan &plan, const QString &note)
{
    ui->planTree->clear();
    // clear() has deleted the items, so the pointers kept here must go with them.
    ui->rows.clear();
    ui->shownPlan = plan;
    // Adds a heading with its count and one row per entry; an empty list gets no heading. starred
    // is the remark put after the name of an entry that was not asked for itself.
    auto section = [this, &plan](const QString &title, const QList<PlanEntry> &entries,
                                 const QString &starred) {
        if (entries.isEmpty())
            return;
        auto *heading = new QTreeWidgetItem(ui->planTree, {title.arg(entries.size())});
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        for (const PlanEntry &entry : entries) {
            // Port curl with features ssl and http2, triplet x64-linux and the dependency flag
            // reads "curl[ssl,http2]:x64-linux (as a dependency)".
            QString name = entry.port;
            if (!entry.features.isEmpty())
                name += QLatin1Char('[') + entry.features.join(QLatin1Char(',')) + QLatin1Char(']');
            if (!entry.triplet.isEmpty())
                name += QLatin1Char(':') + entry.triplet;
            if (entry.dependency)
                name += QLatin1Char(' ') + starred;
            // With a previous version 1.2 and a version 1.3 the column shows both, joined by an
            // arrow; without a previous one it shows 1.3 alone.
            const QString version = entry.previousVersion.isEmpty()
                                        ? entry.version
                                        : entry.previousVersion + QStringLiteral(" \u2192 ") + entry.version;
            auto *item = new QTreeWidgetItem(heading, {name, version});
            item->setToolTip(0, entry.spec);
            // Compares addresses: entries is a reference, so this tells whether the section being
            // filled is plan.removed. Rows of packages that leave stay out of the hash, so no
            // license or cache mark lands on them and they get no menu. The key has no features:
            // curl:x64-linux.
            if (&entries != &plan.removed)
                ui->rows.insert(entry.port + QLatin1Char(':') + entry.triplet, item);
        }
        heading->setExpanded(true);
    };
    // A starred package comes along: as a dependency of what is installed, or as
    // a dependent of what is removed.
    section(tr("Will be removed (%1)"), plan.removed, tr("(depends on it)"));
    section(tr("Will be rebuilt (%1)"), plan.rebuild, tr("(comes along)"));
    section(tr("Will be built and installed (%1)"), plan.build, tr("(as a dependency)"));
    section(tr("Already installed (%1)"), plan.installed, tr("(as a dependency)"));
    ui->planTree->resizeColumnToContents(0);

    QStringList summary;
    int dependencies = 0;
    // Counted among the packages to build alone. Three of them, two being dependencies, give "3
    // packages will be built and installed, 2 of them only as dependencies."
    for (const PlanEntry &entry : plan.build)
        dependencies += entry.dependency ? 1 : 0;
    // One and many spelt out: without an English catalogue, Qt's %n plurals read "package(s)".
    const int built = int(plan.build.size());
    if (built > 0)
        summary << (built == 1 ? tr("1 package will be built and installed")
                               : tr("%1 packages will be built and installed").arg(built)) +
                       (dependencies == 1  ? tr(", 1 of them only as a dependency")
                        : dependencies > 1 ? tr(", %1 of them only as dependencies").arg(dependencies)
                                           : QString()) +
                       QLatin1Char('.');
    if (const int rebuilt = int(plan.rebuild.size()); rebuilt > 0)
        summary
            << (rebuilt == 1 ? tr("1 installed package will be rebuilt.")
                             : tr("%1 installed packages will be rebuilt.").arg(rebuilt))
            << (rebuilt == 1
                    ? tr("vcpkg removes it first: stopped midway, it stays removed until installed again.")
                    : tr("vcpkg removes them first: stopped midway, they stay removed until installed "
                         "again."));
    if (const int removed = int(plan.removed.size()); removed > 0)
        summary << (removed == 1 ? tr("1 package will be removed.")
                                 : tr("%1 packages will be removed.").arg(removed));
    // plan.installed plays no part: a plan that holds nothing but installed packages has nothing
    // to do.
    const bool nothingToDo = plan.build.isEmpty() && plan.rebuild.isEmpty() && plan.removed.isEmpty();
    if (nothingToDo)
        summary << tr("Everything asked for is already installed.");
    if (!note.isEmpty())
        summary << note;
    ui->label_summary->setText(summary.join(QLatin1Char(' ')));
    // A plan that adds nothing offers nothing to confirm.
    if (nothingToDo) {
        // Replaces the whole set of buttons, so button(Ok) is null from here on and the code that
        // enables or renames it has to test for that. Close keeps the object name of the Cancel
        // button it stands in for.
        ui->buttonBox->setStandardButtons(QDialogButtonBox::Close);
        ui->buttonBox->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("button_cancel"));
        ui->buttonBox->button(QDialogButtonBox::Close)->setDefault(true);
    }
}

void UIPlanDialog::accept()
{
    // However it is asked (a key, a script): a plan the policy holds back does not run.
    if (!ui->blocked)
        QDialog::accept();
}

// Checks plan against the policy that applies at place and holds the confirm button until the
// answer is in. It may be called again, as it is when the policy is edited: the connections are
// made on the first call, the rest runs each time. The row menu is also set up here, so a dialog
// whose licenses were not checked has none.
void UIPlanDialog::checkLicenses(const PackagePlan &plan, const LicensePlace &place)
{
    // Once per dialog: a second round of connections would show each answer twice and open two
    // policy dialogs per click.
    if (!ui->licenseCheck) {
        ui->licenseCheck = new PlanLicenseCheck(this);
        connect(ui->licenseCheck, &PlanLicenseCheck::checked, this, [this](const PlanLicenseReport &report) {
            showLicenses(report);
            emit licensesChecked();
        });
        ui->button_licensePolicy->show();
        connect(ui->button_licensePolicy, &QPushButton::clicked, this, [this] {
            auto *policy = new UILicensePolicyDialog(ui->licensePlace.projectFolder, this);
            policy->setAttribute(Qt::WA_DeleteOnClose);
            connect(policy, &UILicensePolicyDialog::policyChanged, this, [this] {
                // licensePlace holds a copy of the settings' policy, which is out of date once the
                // policy was edited. A project's policy is a file and is looked for again by
                // checkLicenses().
                ui->licensePlace.classicPolicy = appSettings.licensePolicy;
                checkLicenses(ui->checkedPlan, ui->licensePlace);
            });
            policy->open();
        });
    }
    ui->checkedPlan = plan;
    ui->licensePlace = place;
    if (!ui->why) {
        ui->why = new QFutureWatcher<QStringList>(this);
        connect(ui->why, &QFutureWatcher<QStringList>::finished, this, [this] {
            // One string means no chain was found. Two mean a chain of one, the package itself, so
            // it was asked for. More give the way to it: the package followed by A and B reads
            // "because of A → B".
            const QStringList answer = ui->why->result(); // the package, then its chain
            ui->label_why->setText(
                answer.size() < 2 ? tr("Nothing asked for %1 leads to it through the ports' manifests.")
                                        .arg(answer.value(0))
                : answer.size() == 2
                    ? tr("%1 is in this plan because it was asked for.").arg(answer.first())
                    : tr("%1 is in this plan because of %2.")
                          .arg(answer.first(), answer.mid(1).join(QStringLiteral(" \u2192 "))));
            ui->label_why->show();
        });
        ui->planTree->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(ui->planTree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
            const QTreeWidgetItem *item = ui->planTree->itemAt(pos);
            // Looks the key up by its item. Headings, removed rows and the empty area have no key
            // and get no menu. The cast is there because the hash holds non-const pointers; the
            // item is not changed.
            const QString key = item ? ui->rows.key(const_cast<QTreeWidgetItem *>(item)) : QString();
            if (key.isEmpty())
                return;
            auto *menu = new QMenu(ui->planTree);
            menu->setObjectName(QStringLiteral("menu_plan"));
            menu->setAttribute(Qt::WA_DeleteOnClose);
            QAction *why = menu->addAction(tr("Why is it in this plan?"));
            why->setObjectName(QStringLiteral("action_whyInPlan"));
            connect(why, &QAction::triggered, this, [this, key] {
                // Copies for the worker thread, which must not read members that the window may
                // change meanwhile.
                const PackagePlan plan = ui->checkedPlan;
                const QString toolRoot = ui->licensePlace.toolRoot;
                // The ports' manifests are files: read beside the window.
                ui->why->setFuture(QtConcurrent::run([plan, toolRoot, key] {
                    // The key goes first, as the finished handler needs the name even when there
                    // is no chain; value() then gives an empty list.
                    return QStringList(key) +
                           planChains(plan, planPortDependencies(plan, toolRoot)).value(key);
                }));
            });
            // Tested each time the menu opens, so the action turns up as soon as a report has
            // arrived.
            if (ui->buildsKnown) {
                QAction *build = menu->addAction(tr("Why does it build?"));
                build->setObjectName(QStringLiteral("action_whyBuild"));
                connect(build, &QAction::triggered, this, [this, key] {
                    auto *reasons = new UIBuildReasonsDialog(ui->builds, key, this);
                    reasons->setAttribute(Qt::WA_DeleteOnClose);
                    reasons->open();
                });
            }
            // popup() returns at once, so the menu has to live on the heap; it deletes itself when
            // it closes.
            menu->popup(ui->planTree->viewport()->mapToGlobal(pos));
        });
    }
    // Without a policy there is nothing to wait for; with one, nothing runs unchecked.
    const bool policy = place.projectFolder.isEmpty()
                            ? !place.classicPolicy.isEmpty()
                            : QFileInfo::exists(QDir(place.projectFolder).filePath(licensePolicyFileName()));
    // An empty report takes the same way as a real one, so that label, column, blocked and button
    // are all set anew after an earlier check.
    if (!policy) {
        showLicenses(PlanLicenseReport());
        return;
    }
    // Set before the check starts, so that its answer has the last word. Disabling the button
    // alone would not do, since accept() can be reached by other ways.
    ui->blocked = true;
    if (QPushButton *confirm = ui->buttonBox->button(QDialogButtonBox::Ok))
        confirm->setEnabled(false);
    ui->label_licenses->setText(tr("Checking the licenses against the policy…"));
    ui->label_licenses->show();
    ui->licenseCheck->check(plan, place);
}

// Writes the verdicts into the rows and the label and settles whether the plan may run. It is the
// one place that can clear blocked again after checkLicenses() has set it.
void UIPlanDialog::showLicenses(const PlanLicenseReport &report)
{
    // A License column only where a policy judged the licenses.
    ui->planTree->setColumnHidden(LicenseColumn, report.policy.state != LicensePolicyInForce::Applied);
    QStringList said;
    // A policy without a path comes from the settings and is named so.
    const QString where =
        report.policy.path.isEmpty() ? tr("the settings") : QDir::toNativeSeparators(report.policy.path);
    switch (report.policy.state) {
    case LicensePolicyInForce::None:
        // said stays empty in this case, so the label is not shown again further down.
        ui->label_licenses->hide();
        break;
    case LicensePolicyInForce::Broken:
        // A policy that cannot be read gives a message and no marks; whether it holds the plan
        // back is up to report.blocked() below.
        said << tr("The license policy in %1 cannot be applied: %2. Nothing was checked against it.")
                    .arg(where, report.policy.problem);
        break;
    case LicensePolicyInForce::Applied: {
        QStringList denied, warned;
        for (const PlanLicenseMark &mark : report.marks) {
            // Null when no row has this package; its line still goes into the label.
            QTreeWidgetItem *item = ui->rows.value(mark.package);
            const QString license = mark.expression.isEmpty() ? tr("not declared") : mark.expression;
            const QString line =
                tr("%1 (%2): %3; %4").arg(mark.package, license, mark.verdict.reason, chainText(mark.chain));
            // An allowed package adds no line here; its license is shown in its row alone.
            if (mark.verdict.kind == LicenseVerdict::Denied)
                denied << line;
            else if (mark.verdict.kind == LicenseVerdict::Warned)
                warned << line;
            if (!item)
                continue;
            item->setText(LicenseColumn,
                          mark.verdict.kind == LicenseVerdict::Denied   ? tr("%1 (denied)").arg(license)
                          : mark.verdict.kind == LicenseVerdict::Warned ? tr("%1 (warning)").arg(license)
                                                                        : license);
            // Three lines: the reason, the chain that brings the package in, and where the license
            // was read.
            item->setToolTip(
                LicenseColumn,
                QStringLiteral("%1\n%2\n%3").arg(mark.verdict.reason, chainText(mark.chain), mark.source));
            if (mark.verdict.kind != LicenseVerdict::Allowed)
                item->setIcon(LicenseColumn, style()->standardIcon(mark.verdict.kind == LicenseVerdict::Denied
                                                                       ? QStyle::SP_MessageBoxCritical
                                                                       : QStyle::SP_MessageBoxWarning));
        }
        if (!denied.isEmpty())
            said << tr("The license policy in %1 denies what this plan installs: nothing runs until the "
                       "policy or the plan changes.")
                        .arg(where)
                 << denied;
        if (!warned.isEmpty())
            said << tr("The license policy warns about:") << warned;
        // Said outright, so that a check without findings can be told from no check.
        if (denied.isEmpty() && warned.isEmpty())
            said << tr("Every license in this plan is allowed by the policy in %1.").arg(where);
        ui->planTree->resizeColumnToContents(LicenseColumn);
        break;
    }
    }
    if (!said.isEmpty()) {
        ui->label_licenses->setText(said.join(QLatin1Char('\n')));
        ui->label_licenses->show();
    }
    // Follows the report, not the texts gathered above, so warnings in the label do not decide
    // anything here. The button may be missing in a plan with nothing to do, which has just Close.
    ui->blocked = report.blocked();
    if (QPushButton *confirm = ui->buttonBox->button(QDialogButtonBox::Ok))
        confirm->setEnabled(!ui->blocked);
}

// Starts the comparison with the binary caches. Unlike the license check it does not touch blocked
// or the confirm button: the user can go ahead while it runs.
void UIPlanDialog::explainBuilds(const PackagePlan &plan, const BuildPlace &place)
{
    if (!ui->buildCheck) {
        ui->buildCheck = new PlanBuildCheck(VCPKGProcess::instance(), this);
        connect(ui->buildCheck, &PlanBuildCheck::explained, this, [this](const BuildReport &report) {
            showBuilds(report);
            emit buildsExplained();
        });
        // Only the label changes. Without an earlier report the Cache column stays hidden and the
        // menu does not offer the build reasons.
        connect(ui->buildCheck, &PlanBuildCheck::failed, this, [this](const QString &reason) {
            ui->label_builds->setText(
                tr("Whether the packages come from a cache is not known: %1").arg(reason));
        });
    }
    ui->label_builds->setText(tr("Comparing with the binary caches…"));
    ui->label_builds->show();
    ui->buildCheck->check(plan, place);
}

// Writes the outcome of each package into its row and the totals into the label, and keeps the
// report for the reasons dialog that the row menu opens.
void UIPlanDialog::showBuilds(const BuildReport &report)
{
    ui->builds = report;
    ui->buildsKnown = true;
    for (const BuildVerdict &verdict : report.verdicts) {
        QTreeWidgetItem *item = ui->rows.value(verdict.package);
        QString mark;
        switch (verdict.outcome) {
        case BuildVerdict::Restored:
            mark = tr("restored");
            break;
        case BuildVerdict::Builds: {
            // The same reason can come from several comparisons and is kept once; the row has room
            // for two. Reasons a, b, a, c are gathered as a, b, c and shown as "builds: a, b".
            QStringList first;
            for (const BuildComparison &comparison : verdict.comparisons)
                for (const AbiReason &reason : comparison.reasons)
                    if (!first.contains(reason.text))
                        first << reason.text;
            mark = first.isEmpty() ? tr("builds")
                                   : tr("builds: %1").arg(first.mid(0, 2).join(QStringLiteral(", ")));
            break;
        }
        case BuildVerdict::NotKnown:
            mark = tr("restored or built");
            break;
        }
        // A verdict for a package without a row is passed over here.
        if (!item)
            continue;
        item->setText(CacheColumn, mark);
        item->setToolTip(CacheColumn,
                         verdict.note.isEmpty() ? tr("Right-click: Why does it build?") : verdict.note);
    }
    // Shown after the rows are filled, so that the width is fitted to the marks.
    ui->planTree->setColumnHidden(CacheColumn, false);
    ui->planTree->resizeColumnToContents(CacheColumn);
    QStringList said;
    if (!report.recognized) {
        said << tr("The tool's debug output has no ABI entries this program reads: whether each package is "
                   "restored or built is unknown.");
    } else {
        // Counted against the plan the rows show. Packages whose outcome is unknown are added to
        // those to build: 2 restored, 3 built and 1 unknown read "2 restored, 4 to build".
        const BuildTally tally = tallyPlanBuilds(report, ui->shownPlan);
        said << tr("From the binary caches: %1 restored, %2 to build.")
                    .arg(tally.restored.size())
                    .arg(tally.built.size() + tally.unknown.size());
    }
    // Without this sentence a package found in such a cache alone would seem certain to be built.
    if (!report.unlisted.isEmpty())
        said << tr("HTTP and cloud caches cannot be listed: the comparison covers the files caches only.");
    if (!report.archiveProblems.isEmpty())
        said << tr("%1 archives in the caches could not be read (Why does it build? names them).")
                    .arg(report.archiveProblems.size());
    ui->label_builds->setText(said.join(QLatin1Char(' ')));
    ui->label_builds->show();
}

// Opens a dialog that shows message in place of a plan. It returns while the dialog is on screen,
// and the constructor has set the dialog to delete itself on closing.
void UIPlanDialog::openFailure(QWidget *parent, const QString &message)
{
    auto *dialog = new UIPlanDialog(parent);
    dialog->setFailure(message);
    dialog->open();
}

// Turns the dialog into a message box: the tree gives way to the tool's words, in a read-only text
// with a fixed-width font, which keeps columns and caret lines aligned.
void UIPlanDialog::setFailure(const QString &message)
{
    ui->label_summary->setText(tr("vcpkg could not make a plan: nothing will be installed."));
    ui->planTree->hide();
    ui->text_message->setPlainText(message);
    ui->text_message->show();
    // With Ok gone there is nothing left to confirm. Close ends in reject(), as Cancel did, and
    // takes over its object name.
    ui->buttonBox->setStandardButtons(QDialogButtonBox::Close);
    ui->buttonBox->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("button_cancel"));
}
