/*
 * Shows a project's vcpkg.json as a tree of dependencies and runs the tool's project commands in
 * its folder. File bytes enter through show(), which parses them and rebuilds the tree; a
 * ProjectList answer fills the installed column; the file watcher and finished commands lead back
 * to a re-read. Answers come later through VCPKGProcess and are matched to the open folder before
 * use. An empty folder means that no project is open. Installing takes two steps: a dry-run plan,
 * then the real install once the plan dialog is accepted.
 */
#include "pages/UIProjectPage.h"

#include "app/App.h"
#include "app/Look.h"
#include "app/core/FileHelpers.h"
#include "app/core/Settings.h"
#include "pages/PageForm.h"
#include "pages/UIPlanDialog.h"
#include "pages/parsers/InstallPlanParser.h"
#include "pages/parsers/InstalledListParser.h"
#include "pages/parsers/ManifestEdit.h"
#include "pages/parsers/ManifestParser.h"
#include "runner/VCPKGProcess.h"
#include "window/SignalAdapters.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

class UIProjectPagePrivate
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
    // Shows the manifest as these bytes have it; read() takes them from the file.
    void show(const QByteArray &bytes);
    // Rebuilds the tree even when the bytes are the same; the ticks survive because they are kept
    // by name in unticked.
    void read() { show(readFileBytes(manifestPath())); }
    void showError();
    void updateButtons();
    void askInstalled();
    void showInstalled(const QStringList &lines);
    void showPlan(const QString &planFolder, const QStringList &lines, const CommandStatus &status);
    void commandEnded(CommandType type, const QStringList &lines, const CommandStatus &status);
    // With an empty folder this would name a file relative to the working directory, so callers
    // make sure that a project is open first.
    QString manifestPath() const { return QDir(folder).filePath(QStringLiteral("vcpkg.json")); }
    QSet<int> untickedPositions() const;

    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label_project = nullptr;
    QPushButton *pushButton_updateBaseline = nullptr;
    QPushButton *pushButton_removeDependencies = nullptr;
    QPushButton *pushButton_installProject = nullptr;
    QLabel *label_error = nullptr;
    QTreeWidget *treeWidget = nullptr;
    UIProjectPage *q = nullptr;
    QFileSystemWatcher *watcher = nullptr;
    QString folder;
    // Compared with the file on disk to tell an outside change from bytes already shown, and to
    // refuse an edit based on an old view.
    QByteArray readBytes; // the file as the tab shows it
    Manifest manifest;
    QString toolFailure;      // the tool's own words when it could not load the manifest
    QSet<QString> unticked;   // dependency names, kept across re-reads
    QHash<QString, QString> installed; // port name -> "version (triplet)"
    bool installedKnown = false;       // the project's list has answered
    // Until the list has answered, a port that is not in the hash gives an empty cell, since "not
    // installed" would claim something the tool has not said yet.
    QString installedText(const QString &port) const
    {
        return installed.value(port, installedKnown ? UIProjectPage::tr("not installed") : QString());
    }
};

namespace {
// The order must match the header labels in retranslateUi and the column count in setupUi.
enum Column { NameColumn, FeaturesColumn, ConstraintColumn, PlatformColumn, InstalledColumn };
// Holds the dependency's position as the parser gave it. Removal works by position and not by
// name, so two entries for the same port can be told apart.
constexpr int PositionRole = Qt::UserRole + 1;

// The filter for answers in the constructor: a project command that is not listed here never
// reaches commandEnded.
bool isProjectCommand(CommandType type)
{
    return type == ProjectList || type == ProjectAdd || type == ProjectFormat || type == ProjectInstallPlan
        || type == ProjectInstall || type == ProjectBaseline;
}
} // namespace

void UIProjectPagePrivate::setupUi(QWidget *page)
{
    page->setObjectName(QStringLiteral("UIProjectPage"));
    verticalLayout = tightVBoxLayout(page, "verticalLayout");
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label_project = new QLabel(page);
    label_project->setObjectName(QStringLiteral("label_project"));
    label_project->setTextFormat(Qt::PlainText);
    label_project->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_project->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    horizontalLayout->addWidget(label_project);
    // Fills the member passed by reference and adds the button to the row, so the order of the
    // calls below is the order on screen.
    auto button = [&](QPushButton *&b, const char *name) {
        b = new QPushButton(page);
        b->setObjectName(QLatin1String(name));
        horizontalLayout->addWidget(b);
    };
    button(pushButton_updateBaseline, "pushButton_updateBaseline");
    button(pushButton_removeDependencies, "pushButton_removeDependencies");
    button(pushButton_installProject, "pushButton_installProject");
    verticalLayout->addLayout(horizontalLayout);
    label_error = new QLabel(page);
    label_error->setObjectName(QStringLiteral("label_error"));
    label_error->setTextFormat(Qt::PlainText);
    label_error->setWordWrap(true);
    label_error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_error->setStyleSheet(QStringLiteral("color: #ff6b6b;"));
    // The tool's caret line points at a column: fixed-width, as the plan dialog shows it.
    label_error->setFont(fixedWidthFont());
    label_error->hide();
    verticalLayout->addWidget(label_error);
    treeWidget = packageTree(page);
    treeWidget->setColumnCount(5);
    verticalLayout->addWidget(treeWidget);
    // Comes last because it writes to the tree and the buttons created above.
    retranslateUi(page);
}

void UIProjectPagePrivate::retranslateUi(QWidget *)
{
    treeWidget->setHeaderLabels({UIProjectPage::tr("Dependency"), UIProjectPage::tr("Features"),
                                 UIProjectPage::tr("Version"), UIProjectPage::tr("Platform"),
                                 UIProjectPage::tr("Installed")});
    pushButton_updateBaseline->setText(UIProjectPage::tr("Update baseline"));
    pushButton_updateBaseline->setToolTip(UIProjectPage::tr("vcpkg x-update-baseline: the registry's newest commit"));
    pushButton_removeDependencies->setText(UIProjectPage::tr("Remove"));
    pushButton_removeDependencies->setToolTip(UIProjectPage::tr("Takes the unticked dependencies out of vcpkg.json"));
    pushButton_installProject->setText(UIProjectPage::tr("Install project"));
    pushButton_installProject->setToolTip(UIProjectPage::tr("vcpkg install in the project's folder, after its plan"));
}

// readBytes and manifest are set first because showError and updateButtons read the manifest. An
// invalid manifest ends with an empty tree and the bare folder as the caption.
void UIProjectPagePrivate::show(const QByteArray &bytes)
{
    readBytes = bytes;
    manifest = parseManifest(readBytes);
    // Without the blocker, filling the rows would emit itemChanged, and the constructor's handler
    // would edit unticked and recount the buttons for row after row. updateButtons at the end does
    // that once.
    const QSignalBlocker blocker(treeWidget);
    treeWidget->clear();
    showError();
    if (!manifest.valid) {
        label_project->setText(folder);
        updateButtons();
        return;
    }
    // A manifest without a name borrows the folder's. Name "demo", version "1.2" and folder
    // /src/demo give "demo 1.2 — /src/demo", with the baseline on a second line if there is one.
    QString title = manifest.name.isEmpty() ? QDir(folder).dirName() : manifest.name;
    if (!manifest.version.isEmpty())
        title += QLatin1Char(' ') + manifest.version;
    label_project->setText(title + QStringLiteral("  \u2014  ") + QDir::toNativeSeparators(folder)
                           + (manifest.baseline.isEmpty()
                                  ? QString()
                                  : QStringLiteral("\n") + UIProjectPage::tr("Baseline: %1").arg(manifest.baseline)));
    for (const ManifestDependency &dependency : manifest.dependencies) {
        auto *item = new QTreeWidgetItem(treeWidget);
        item->setText(NameColumn, dependency.name);
        item->setData(NameColumn, PositionRole, dependency.position);
        // A name found in unticked comes back unticked, so a re-read keeps the user's choice; a
        // dependency that is new to the file starts ticked.
        item->setCheckState(NameColumn, unticked.contains(dependency.name) ? Qt::Unchecked : Qt::Checked);
        item->setText(FeaturesColumn, dependency.features.join(QStringLiteral(", ")));
        item->setText(ConstraintColumn,
                      dependency.minimumVersion.isEmpty() ? QString() : QStringLiteral(">= ") + dependency.minimumVersion);
        // A host dependency limited to "linux" shows "host, linux"; with neither set, the cell
        // stays empty.
        QStringList platform;
        if (dependency.host)
            platform << UIProjectPage::tr("host");
        if (!dependency.platform.isEmpty())
            platform << dependency.platform;
        item->setText(PlatformColumn, platform.join(QStringLiteral(", ")));
        item->setText(InstalledColumn, installedText(dependency.name));
    }
    updateButtons();
}

void UIProjectPagePrivate::showError()
{
    // The tool's own words when it refused the file (file:line:column); ours
    // when the file is no JSON and the tool has not been asked yet.
    QString text = toolFailure;
    // The parser's error is used only while the tool has said nothing, so one message is shown at
    // a time.
    if (text.isEmpty() && !manifest.valid)
        text = UIProjectPage::tr("This vcpkg.json cannot be read: %1").arg(manifest.error);
    label_error->setText(text);
    label_error->setVisible(!text.isEmpty());
}

// Reads the tree and not the unticked set, because the edit needs positions: of two rows with the
// same name, only the one whose box is off is returned.
QSet<int> UIProjectPagePrivate::untickedPositions() const
{
    QSet<int> positions;
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = treeWidget->topLevelItem(i);
        if (item->checkState(NameColumn) != Qt::Checked)
            positions.insert(item->data(NameColumn, PositionRole).toInt());
    }
    return positions;
}

// Has to run after any change to the folder, the manifest or a tick, as the buttons do not follow
// these by themselves.
void UIProjectPagePrivate::updateButtons()
{
    const bool usable = !folder.isEmpty() && manifest.valid;
    // A broken file may still be given to the tool: its answer says where the fault is.
    pushButton_installProject->setEnabled(!folder.isEmpty());
    pushButton_updateBaseline->setEnabled(usable);
    pushButton_removeDependencies->setEnabled(usable && !untickedPositions().isEmpty());
}

// Does nothing while the tool's program is unknown; the vcpkgEnabled connection in the constructor
// calls it again later.
void UIProjectPagePrivate::askInstalled()
{
    VCPKGProcess *runner = VCPKGProcess::instance();
    if (!folder.isEmpty() && !runner->toolProgram().isEmpty())
        runner->requestIn(folder, ProjectList, {});
}

void UIProjectPagePrivate::showInstalled(const QStringList &lines)
{
    installed.clear();
    // Set for an empty list too, so that blank cells turn into "not installed".
    installedKnown = true;
    for (const PackageRow &row : parseInstalledList(lines)) {
        // "zlib:x64-linux" at version 1.3 is stored under "zlib" as "1.3 (x64-linux)". A port
        // listed for two triplets keeps the later row, as insert replaces the earlier value.
        const QString port = row.name.section(QLatin1Char(':'), 0, 0);
        installed.insert(port, QStringLiteral("%1 (%2)").arg(row.version, row.name.section(QLatin1Char(':'), 1)));
    }
    // Only the installed column is rewritten; the rows are not rebuilt, so ticks and selection
    // stay as they are.
    const QSignalBlocker blocker(treeWidget);
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = treeWidget->topLevelItem(i);
        item->setText(InstalledColumn, installedText(item->text(NameColumn)));
    }
}

// Settles toolFailure before the switch, because the showError calls in its branches and the later
// showPlan read it.
void UIProjectPagePrivate::commandEnded(CommandType type, const QStringList &lines, const CommandStatus &status)
{
    // The output and the error text are searched together, so it does not matter which of them
    // carries the manifest message. Without such a message, an old failure is cleared only by a
    // successful command other than the list.
    const QString failure = manifestLoadFailure(lines + status.errorText.split(QLatin1Char('\n')));
    if (!failure.isEmpty())
        toolFailure = failure;
    else if (status.succeeded() && type != ProjectList)
        toolFailure.clear();
    switch (type) {
    case ProjectList:
        if (status.succeeded())
            showInstalled(lines);
        showError();
        break;
    case ProjectInstallPlan: {
        showError();
        if (status.toolUnavailable)
            break; // the caption says why; there is no plan to show
        // After the batch is handed out: the dialog runs an event loop of its own.
        const QString planFolder = status.folder;
        // With q as the context, the queued call is dropped if the page is destroyed first. The
        // lines and the status are captured by value because the caller's references need not last
        // that long.
        QMetaObject::invokeMethod(
            q, [this, planFolder, lines, status] { showPlan(planFolder, lines, status); }, Qt::QueuedConnection);
        break;
    }
    case ProjectInstall: // stopped or not: show what is there now
        // An install changes what is installed, so the list is asked for again here; the default
        // branch only re-reads the file.
        read();
        askInstalled();
        break;
    default: // the file may have changed: add, format, baseline
        // This also renews readBytes, so when the watcher signals the same write its timer finds
        // equal bytes and stops.
        read();
        break;
    }
}

void UIProjectPagePrivate::showPlan(const QString &planFolder, const QStringList &lines, const CommandStatus &status)
{
    if (planFolder != folder)
        return; // the project was closed or changed meanwhile
    const PackagePlan plan = parseInstallPlan(lines);
    // Only an empty plan from a failed run counts as an error. An empty plan from a successful run
    // still opens the dialog, and so does a plan that came with a failure.
    if (plan.isEmpty() && !status.succeeded()) {
        UIPlanDialog::openFailure(q, toolFailure.isEmpty() ? toolMessage(lines, status) : toolFailure);
        return;
    }
    auto *dialog = new UIPlanDialog(q);
    dialog->setPlan(plan, UIProjectPage::tr("The project's dependencies go into %1.")
                              .arg(QDir::toNativeSeparators(QDir(planFolder).filePath(QStringLiteral("vcpkg_installed")))));
    dialog->setConfirmText(UIProjectPage::tr("Install project"));
    // open() returns at once, so the folder is compared again on accept: by then the project may
    // have been closed or switched.
    QObject::connect(dialog, &QDialog::accepted, q, [this, planFolder] {
        // Manifest mode takes no package arguments: the file says what to install.
        if (planFolder == folder)
            VCPKGProcess::instance()->requestIn(planFolder, ProjectInstall, {});
    });
    dialog->open();
}

UIProjectPage::UIProjectPage(QWidget *parent)
    : QWidget(parent)
    , d(new UIProjectPagePrivate)
{
    d->q = this;
    // The widgets have to exist before updateButtons and the connections below use them.
    d->setupUi(this);
    d->updateButtons();
    d->watcher = new QFileSystemWatcher(this);
    // An editor or git may replace the file: the folder is watched too. One save
    // may signal both, and the re-read and the project's list run once.
    auto *reread = new QTimer(this);
    reread->setSingleShot(true);
    // start() on a running timer begins the 100 ms anew: signals at 0 and 40 ms give one re-read
    // at 140 ms.
    reread->setInterval(100);
    connect(reread, &QTimer::timeout, this, [this] {
        if (d->folder.isEmpty())
            return;
        // The watcher drops a path when its file is deleted or replaced by a rename. It is added
        // back once the file exists, or later edits in place would go unnoticed.
        if (!d->watcher->files().contains(d->manifestPath()) && QFileInfo::exists(d->manifestPath()))
            d->watcher->addPath(d->manifestPath());
        const QByteArray bytes = readFileBytes(d->manifestPath());
        if (bytes == d->readBytes)
            return; // our own write, already shown, or a touch
        d->toolFailure.clear(); // said of the file as it was
        d->show(bytes);
        d->askInstalled();
    });
    connect(d->watcher, &QFileSystemWatcher::fileChanged, reread, [reread] { reread->start(); });
    connect(d->watcher, &QFileSystemWatcher::directoryChanged, reread, [reread] { reread->start(); });
    // Records the user's ticks. The code that fills the tree blocks its signals, so drawing rows
    // does not end up here.
    connect(d->treeWidget, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        if (column != NameColumn)
            return;
        if (item->checkState(NameColumn) == Qt::Checked)
            d->unticked.remove(item->text(NameColumn));
        else
            d->unticked.insert(item->text(NameColumn));
        d->updateButtons();
    });
    onClicked(d->pushButton_installProject, [this](bool) { installProject(); });
    onClicked(d->pushButton_removeDependencies, [this](bool) { removeUnticked(); });
    onClicked(d->pushButton_updateBaseline, [this](bool) { updateBaseline(); });
    VCPKGProcess::onResult(this, [this](CommandType type, const QStringList &text, const CommandStatus &status) {
        // Another project's answer, asked before the user switched, is not this one's.
        if (isProjectCommand(type) && !d->folder.isEmpty() && status.folder == d->folder)
            d->commandEnded(type, text, status);
    });
    // A project opened before the tool was available has had no list yet; this asks for it.
    connect(App::instance(), &App::vcpkgEnabled, this, [this] { d->askInstalled(); });
}

UIProjectPage::~UIProjectPage()
{
}

// The check comes before close(), so a folder without vcpkg.json returns false and leaves the
// current project open. A switch emits projectChanged twice, first with an empty string from
// close() and then with the new folder. Ticks of the earlier project are dropped.
bool UIProjectPage::open(const QString &folder)
{
    const QString absolute = QDir(folder).absolutePath();
    if (!QFileInfo(QDir(absolute).filePath(QStringLiteral("vcpkg.json"))).isFile())
        return false;
    close();
    d->folder = absolute;
    d->watcher->addPath(d->manifestPath());
    d->watcher->addPath(absolute);
    d->read();
    d->askInstalled();
    // Set before the signal, so a listener that reads appSettings.project finds the new folder.
    appSettings.project = absolute;
    emit projectChanged(absolute);
    return true;
}

// Without an open project this returns early and emits nothing, so open() can call it in any
// state.
void UIProjectPage::close()
{
    if (d->folder.isEmpty())
        return;
    const QStringList watched = d->watcher->files() + d->watcher->directories();
    // removePaths prints a warning when it is given an empty list.
    if (!watched.isEmpty())
        d->watcher->removePaths(watched);
    // From here on, answers to commands still running for the old folder are dropped by the check
    // in the constructor.
    d->folder.clear();
    d->readBytes.clear();
    d->manifest = Manifest();
    d->toolFailure.clear();
    d->installed.clear();
    d->installedKnown = false;
    d->unticked.clear();
    d->treeWidget->clear();
    d->showError();
    d->updateButtons();
    appSettings.project.clear();
    emit projectChanged(QString());
}

QString UIProjectPage::folder() const
{
    return d->folder;
}

// Unlike the watcher's timer this does not compare bytes first, so it also picks up packages
// installed outside while the file stayed the same.
void UIProjectPage::reload()
{
    if (d->folder.isEmpty())
        return;
    d->read();
    d->askInstalled();
}

// Sends one ProjectAdd for each spec: two specs make two requests, and the file is read again as
// their answers come in.
void UIProjectPage::addPorts(const QStringList &specs)
{
    if (d->folder.isEmpty())
        return;
    for (const QString &spec : specs)
        VCPKGProcess::instance()->requestIn(d->folder, ProjectAdd, {QStringLiteral("port"), spec});
}

// Asks for the plan alone. The answer goes through commandEnded to showPlan, and ProjectInstall is
// sent only when that dialog is accepted.
void UIProjectPage::installProject()
{
    if (d->folder.isEmpty())
        return;
    VCPKGProcess::instance()->requestIn(d->folder, ProjectInstallPlan, {QStringLiteral("--dry-run")});
}

// Works on one set of bytes from start to end: they are read, compared with what the tree shows,
// edited and written. The tree and the ticks change only after the write has succeeded.
void UIProjectPage::removeUnticked()
{
    const QSet<int> positions = d->untickedPositions();
    if (d->folder.isEmpty() || positions.isEmpty())
        return;
    const QByteArray onDisk = readFileBytes(d->manifestPath());
    // The positions count entries in the file as shown; applied to a changed file they could take
    // out other dependencies.
    if (onDisk != d->readBytes) {
        // Changed since the tab showed it: the user sees the new file first.
        d->show(onDisk);
        d->askInstalled();
        emit statusMessage(tr("vcpkg.json changed on disk and was read again: check it and press Remove again"));
        return;
    }
    if (!d->manifest.valid)
        return; // a broken file is the user's to mend
    const ManifestEdit edit = removeManifestDependencies(onDisk, positions);
    if (!edit.ok) {
        emit statusMessage(tr("vcpkg.json was left as it is: %1").arg(edit.error));
        return;
    }
    if (!writeFileAtomically(d->manifestPath(), edit.json)) {
        emit statusMessage(tr("vcpkg.json could not be written"));
        return;
    }
    // Collected before show() replaces the manifest with the edited one, in which these entries
    // are gone.
    QStringList names;
    for (const ManifestDependency &dependency : d->manifest.dependencies)
        if (positions.contains(dependency.position))
            names << dependency.name;
    emit statusMessage(tr("%1 removed from vcpkg.json").arg(names.join(QStringLiteral(", "))));
    // Otherwise a removed name that is added again later would come up unticked.
    d->unticked.clear();
    // Makes the written bytes the new readBytes, so the watcher does not take this write for an
    // outside change.
    d->show(edit.json);
    // The tool's own layout for the file, as after `add port`.
    VCPKGProcess::instance()->requestIn(d->folder, ProjectFormat, {d->manifestPath()});
}

// Sends nothing for a manifest that does not parse, the same condition that disables the button.
// The new baseline appears when commandEnded reads the file again.
void UIProjectPage::updateBaseline()
{
    if (!d->folder.isEmpty() && d->manifest.valid)
        VCPKGProcess::instance()->requestIn(d->folder, ProjectBaseline, {});
}
