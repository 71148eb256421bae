/*
 * Builds the main window with its tabs, output pane and status bar, and acts as the switchboard
 * between them: pages and caption announce by signal, and the window connects those signals to
 * other pages, to dialogs or to the runner. Construction makes the widgets; start() does most of
 * the wiring, restores the stored geometry and project, and lastly emits the start signals. Output
 * flows from the runner through the debug fold into the pane, while the end of a batch updates the
 * failure causes and may finish a postponed close. Closing is decided in closeEvent() from the
 * runner's state and the two flags closeWhenIdle and quitting.
 */
#include "window/UIMainWindow.h"

#include "about/UIAboutDialog.h"
#include "app/App.h"
#include "app/FileHelpers.h"
#include "app/Settings.h"
#include "app/SettingsProbe.h"
#include "assetsources/UIAssetSourcesDialog.h"
#include "binarycaches/UIBinaryCachesDialog.h"
#include "buildreasons/PlanBuildCheck.h"
#include "buildreasons/UIBuildReasonsDialog.h"
#include "cmakeusage/UICMakePresetDialog.h"
#include "cmakeusage/UICMakeUsageDialog.h"
#include "common/UIFindBar.h"
#include "diskusage/UIDiskUsageDialog.h"
#include "export/UIExportDialog.h"
#include "failures/UIFailureDialog.h"
#include "failures/UILogViewer.h"
#include "formats/PackageSpec.h"
#include "formats/ToolPlaces.h"
#include "licenses/UILicensesDialog.h"
#include "pages/ClassicSession.h"
#include "pages/UIAvailablePackages.h"
#include "pages/UIInstallPackage.h"
#include "pages/UITripletList.h"
#include "project/ProjectOpener.h"
#include "project/UIProjectPage.h"
#include "registryupdate/UIRegistryUpdateDialog.h"
#include "runner/CommandResult.h"
#include "runner/HostTriplet.h"
#include "runner/SignalAdapters.h"
#include "runner/ToolSetup.h"
#include "runner/VCPKGProcess.h"
#include "why/UILeftoversDialog.h"
#include "why/UIWhyDialog.h"
#include "why/UIWhyVersionDialog.h"
#include "window/DebugFold.h"
#include "window/OutputView.h"
#include "window/PaneLinks.h"
#include "window/UIMainCaption.h"
#include "window/UIMainStatusBar.h"
#include "window/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

// Holds the widgets and the state the window's methods share. The widgets belong to their Qt
// parents, so the plain pointers here own nothing. They are null until setupUi() has run, and
// statusBarWidget and projectOpener are filled in later still.
class UIMainWindowForm
{
public:
    DebugFold debugFold; // the program's own debug queries, one line each in the pane
    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);

    QWidget *centralwidget = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    UIMainCaption *main_caption = nullptr;
    QTabWidget *tabWidget = nullptr;
    QWidget *tab = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    UIInstallPackage *installPackage = nullptr;
    QWidget *tab_2 = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    UIAvailablePackages *widget = nullptr;
    QWidget *tab_4 = nullptr;
    QVBoxLayout *verticalLayout_5 = nullptr;
    UITripletList *widget_2 = nullptr;
    QWidget *tab_3 = nullptr;
    QVBoxLayout *verticalLayout_6 = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QCheckBox *checkBox = nullptr;
    QCheckBox *checkBox_4 = nullptr;
    QCheckBox *checkBox_2 = nullptr;
    QCheckBox *checkBox_3 = nullptr;
    QCheckBox *checkBox_5 = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QPushButton *pushButton = nullptr;
    QPushButton *pushButton_saveOutput = nullptr;
    UIFindBar *findBar = nullptr;
    OutputView *textEdit = nullptr;
    QWidget *tab_5 = nullptr;
    QVBoxLayout *verticalLayout_7 = nullptr;
    UIProjectPage *projectPage = nullptr;
    QStatusBar *statusbar = nullptr;
    // Set before setupUi(), because showFailures() needs the window as the parent of its dialog
    // and as the context of its connections.
    UIMainWindow *q = nullptr;
    // Made by the constructor after setupUi() and set back to null by the destructor, so code that
    // gets it through UIMainWindow::statusBarWidget() has to expect null.
    UIMainStatusBar *statusBarWidget = nullptr;
    // Null until start() builds it; openProject() tests for that.
    ProjectOpener *projectOpener = nullptr;
    // Set once the user has chosen to wait or to stop and quit, and cleared when the status bar
    // reports closeCancelled. While it is set, closeEvent() asks nothing more and the end of a
    // batch closes the window.
    bool closeWhenIdle = false;
    bool quitting = false;          // asked to end from outside: no question stands in the way
    QList<FailureCause> lastCauses; // of the last batch the user asked for
    // The dialog deletes itself when closed and QPointer then turns null, which is how
    // showFailures() tells a hidden dialog from one that is gone.
    QPointer<UIFailureDialog> failureDialog;
    void showFailures();
    void showOutputFor(const FailureCause &cause);
    // Modal: open() over the window; Beside: show(), for a dialog whose work the pane shows and Stop ends.
    enum class Shown { Modal, Beside };
    // Every dialog the window opens: deleted when closed, its status messages on the status bar.
    template <typename Dialog> Dialog *opened(Dialog *dialog, Shown shown = Shown::Modal);
};

namespace {
// Tells at compile time whether a dialog has a statusMessage signal; this primary template is the
// answer no. An overloaded statusMessage would also land here, since the address of an overloaded
// name has no single type, and its messages would silently stay unconnected.
template <typename Dialog, typename = void> struct Announces : std::false_type
{
};
// Preferred when the address of Dialog::statusMessage is well formed: void_t then yields void,
// which matches the default second argument. Otherwise substitution fails quietly and the primary
// template stands.
template <typename Dialog>
struct Announces<Dialog, std::void_t<decltype(&Dialog::statusMessage)>> : std::true_type
{
};
} // namespace

// Both open() and show() return at once without waiting for an answer, so a caller can connect
// more signals to the returned dialog straight away. The pointer must not be kept beyond that
// without a guard, because the dialog is deleted when it closes.
template <typename Dialog> Dialog *UIMainWindowForm::opened(Dialog *dialog, Shown shown)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // It has to be if constexpr: with a plain if, the connect line would be compiled for dialogs
    // without the signal too, and the build would fail.
    if constexpr (Announces<Dialog>::value)
        QObject::connect(dialog, &Dialog::statusMessage, statusBarWidget, &UIMainStatusBar::showMessage);
    if (shown == Shown::Modal)
        dialog->open();
    else
        dialog->show();
    return dialog;
}

namespace {
// The window that the static accessors answer for. The constructor sets it before the widgets
// exist, and the destructor clears it.
UIMainWindow *mainWindowInstance = nullptr;

// Makes a page with an empty title, which retranslateUi() fills in, and hands its layout back
// through the reference. Pages are appended, so the order of calls decides the tab indexes.
QWidget *addTab(QTabWidget *tabs, const char *name, QVBoxLayout *&layout, const char *layoutName)
{
    auto *page = new QWidget();
    page->setObjectName(QLatin1String(name));
    layout = new QVBoxLayout(page);
    layout->setObjectName(QLatin1String(layoutName));
    tabs->addTab(page, QString());
    return page;
}

// Makes a ticked, disabled box that the user cannot change, and appends it to the row, so the
// order of calls is the order on screen.
QCheckBox *commandBox(QWidget *parent, QHBoxLayout *layout, const char *name)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEnabled(false);
    box->setChecked(true);
    // They only show what the pane holds: drawn as disabled, not as controls to click.
    QPalette palette = box->palette();
    // The disabled button text colour serves for the label and the mark alike. Just the Disabled
    // group is altered, so the box would look normal again if it were enabled.
    const QColor muted = palette.color(QPalette::Disabled, QPalette::ButtonText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, muted);
    palette.setColor(QPalette::Disabled, QPalette::Text, muted);
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Disabled, QPalette::Window));
    box->setPalette(palette);
    layout->addWidget(box);
    return box;
}
} // namespace

// Builds the widget tree from the top down, then sets the texts, then connects slots by name. It
// relies on nothing from start(), and the status bar's own widget is added after it by the
// constructor.
void UIMainWindowForm::setupUi(QMainWindow *window)
{
    // A name given to the window beforehand is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("UIMainWindow"));
    window->resize(746, 485);
    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    verticalLayout = new QVBoxLayout(centralwidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(1, 1, 1, 1);
    main_caption = new UIMainCaption(centralwidget);
    main_caption->setObjectName(QStringLiteral("main_caption"));
    QSizePolicy captionPolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // setSizePolicy() replaces the whole policy, so the height-for-width flag is carried over from
    // the widget's old one; a fresh QSizePolicy has it off. The status bar below gets the same
    // treatment.
    captionPolicy.setHeightForWidth(main_caption->sizePolicy().hasHeightForWidth());
    main_caption->setSizePolicy(captionPolicy);
    verticalLayout->addWidget(main_caption);

    tabWidget = new QTabWidget(centralwidget);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    // The order of the addTab() calls gives Installed 0, Available 1, Architecture 2, Command
    // Output 3 and Project 4. Code in this class selects 0 and 3 by number, so a tab inserted
    // among them would change what opens.
    tab = addTab(tabWidget, "tab", verticalLayout_2, "verticalLayout_2");
    installPackage = new UIInstallPackage(tab);
    installPackage->setObjectName(QStringLiteral("installPackage"));
    verticalLayout_2->addWidget(installPackage);
    tab_2 = addTab(tabWidget, "tab_2", verticalLayout_3, "verticalLayout_3");
    widget = new UIAvailablePackages(tab_2);
    widget->setObjectName(QStringLiteral("widget"));
    verticalLayout_3->addWidget(widget);
    tab_4 = addTab(tabWidget, "tab_4", verticalLayout_5, "verticalLayout_5");
    widget_2 = new UITripletList(tab_4);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    verticalLayout_5->addWidget(widget_2);
    tab_3 = addTab(tabWidget, "tab_3", verticalLayout_6, "verticalLayout_6");
    verticalLayout_4 = new QVBoxLayout();
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    checkBox = commandBox(tab_3, horizontalLayout, "checkBox");
    checkBox_4 = commandBox(tab_3, horizontalLayout, "checkBox_4");
    checkBox_2 = commandBox(tab_3, horizontalLayout, "checkBox_2");
    checkBox_3 = commandBox(tab_3, horizontalLayout, "checkBox_3");
    checkBox_5 = commandBox(tab_3, horizontalLayout, "checkBox_5");
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // The expanding spacer takes the spare width, which keeps the check boxes on the left and the
    // buttons on the right.
    horizontalLayout->addItem(horizontalSpacer);
    pushButton = new QPushButton(tab_3);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    horizontalLayout->addWidget(pushButton);
    // Made after Clear, which stays the tab's first button for scripts, and shown before it.
    pushButton_saveOutput = new QPushButton(tab_3);
    pushButton_saveOutput->setObjectName(QStringLiteral("pushButton_saveOutput"));
    // It may give up width before the window does: the smallest window stays as small as before.
    pushButton_saveOutput->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    pushButton_saveOutput->setMinimumWidth(24);
    // Inserting at Clear's own index pushes Clear one place on: five boxes at 0 to 4 and the
    // spacer at 5 leave Clear at 6, so Save output takes 6 and Clear moves to 7.
    horizontalLayout->insertWidget(horizontalLayout->indexOf(pushButton), pushButton_saveOutput);
    verticalLayout_4->addLayout(horizontalLayout);
    // A view that lays out only the lines on screen: a text document fell behind a verbose build by seconds.
    textEdit = new OutputView(tab_3);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    verticalLayout_4->addWidget(textEdit);
    // The find bar reaches the pane through these three functions: search in a direction, move the
    // cursor to the start or the end, and read the selection. They capture the pane's pointer by
    // value, so the bar must not use them once the pane is gone; both have the same parent tab.
    findBar = new UIFindBar(
        textEdit,
        {[pane = textEdit](const QString &text, bool backward) { return pane->find(text, backward); },
         [pane = textEdit](bool start) { pane->moveCursor(start); },
         [pane = textEdit] { return pane->selectedText(); }},
        tab_3);
    verticalLayout_4->addWidget(findBar);
    verticalLayout_6->addLayout(verticalLayout_4);
    // After the four tabs, so that their indexes stay; shown while a project is open.
    tab_5 = addTab(tabWidget, "tab_5", verticalLayout_7, "verticalLayout_7");
    projectPage = new UIProjectPage(tab_5);
    projectPage->setObjectName(QStringLiteral("projectPage"));
    verticalLayout_7->addWidget(projectPage);
    // Hidden rather than removed, so the page keeps its index and indexOf() still finds it when
    // projectChanged shows it again.
    tabWidget->setTabVisible(tabWidget->indexOf(tab_5), false);
    verticalLayout->addWidget(tabWidget);
    window->setCentralWidget(centralwidget);

    statusbar = new QStatusBar(window);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    QSizePolicy statusPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    statusPolicy.setHeightForWidth(statusbar->sizePolicy().hasHeightForWidth());
    statusbar->setSizePolicy(statusPolicy);
    window->setStatusBar(statusbar);

    // Comes after the tabs are added, as retranslateUi() looks up their indexes and a page not yet
    // in the tab widget would give -1.
    retranslateUi(window);
    // The output tab is current up to the moment start() selects the first tab.
    tabWidget->setCurrentIndex(3);
    // Matches slots named on_object_signal to child objects by object name, so it must come after
    // the children exist and have their names. Renaming an object can therefore break a connection
    // without a build error.
    QMetaObject::connectSlotsByName(window);
}

// Sets texts and creates nothing, so it can run again for another language. Tabs are found by
// their page and not by number, which keeps titles right if the order changes.
void UIMainWindowForm::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(QString());
    tabWidget->setTabText(tabWidget->indexOf(tab), UIMainWindow::tr("Installed Packages"));
    tabWidget->setTabText(tabWidget->indexOf(tab_2), UIMainWindow::tr("Available Packages"));
    tabWidget->setTabText(tabWidget->indexOf(tab_4), UIMainWindow::tr("Architecture"));
    checkBox->setText(UIMainWindow::tr("list"));
    checkBox_4->setText(UIMainWindow::tr("search"));
    checkBox_2->setText(UIMainWindow::tr("install"));
    checkBox_3->setText(UIMainWindow::tr("remove"));
    checkBox_5->setText(UIMainWindow::tr("help"));
    pushButton->setText(UIMainWindow::tr("Clear"));
    pushButton_saveOutput->setText(UIMainWindow::tr("Save output…"));
    tabWidget->setTabText(tabWidget->indexOf(tab_3), UIMainWindow::tr("Command Output"));
    tabWidget->setTabText(tabWidget->indexOf(tab_5), UIMainWindow::tr("Project"));
}

// Registers the window before setupUi(), so instance() already answers while the pages are being
// built. The other static accessors still return null then for whatever has not been made, the
// status bar widget among them.
UIMainWindow::UIMainWindow(QWidget *parent) : QtFramelessWindow(parent), ui(new UIMainWindowForm)
{
    ui->q = this;
    mainWindowInstance = this;
    ui->setupUi(this);
    ui->statusBarWidget = new UIMainStatusBar(this);
    // The stretch of 1 lets the widget fill the status bar's width.
    ui->statusbar->addWidget(ui->statusBarWidget, 1);
    QWidget *outputTab = ui->tab_3;
    QTabWidget *tabs = ui->tabWidget;
    connect(ui->statusBarWidget, &UIMainStatusBar::failureActivated, this, [this, tabs, outputTab] {
        // The packages that failed and why, when the tool said; else its output.
        if (ui->lastCauses.isEmpty())
            tabs->setCurrentWidget(outputTab);
        else
            ui->showFailures();
    });
    // The user takes back the choice to wait, so the next close during work asks again.
    connect(ui->statusBarWidget, &UIMainStatusBar::closeCancelled, this,
            [this] { ui->closeWhenIdle = false; });
}

UIMainWindow::~UIMainWindow()
{
    // Results drained after this window is gone must not reach its status bar.
    ui->statusBarWidget = nullptr;
    // A window created later may have registered itself in the meantime; its entry must survive
    // the end of this one.
    if (mainWindowInstance == this)
        mainWindowInstance = nullptr;
}

// Second stage of construction, to be called once: another call would make every connection and
// helper object twice. The connections come before the stored project is opened and before the
// start signals, so that what those two announce finds its receivers.
void UIMainWindow::start()
{
    ui->main_caption->attachTo(this);
    ui->tabWidget->setCurrentIndex(0);
    // The tool's root is asked for through a function, so the links get the root in use when they
    // call it and not the one at start.
    auto *links = new PaneLinks(ui->textEdit, [] { return VCPKGProcess::instance()->toolRoot(); });
    links->setObjectName(QStringLiteral("paneLinks"));
    connect(links, &PaneLinks::openRequested, this, [this](const QString &path) {
        UILogViewer::open(path, VCPKGProcess::instance()->toolRoot(), this);
    });
    onClicked(ui->pushButton, [this](bool) { ui->textEdit->clear(); });
    onClicked(ui->pushButton_saveOutput, [this](bool) {
        const QString path =
            QFileDialog::getSaveFileName(this, tr("Save output"), QStringLiteral("vcpkg-output.txt"),
                                         tr("Text files (*.txt *.log);;All files (*)"));
        // An empty path means the file dialog was cancelled.
        if (path.isEmpty())
            return;
        ui->statusBarWidget->showMessage(
            saveOutput(path) ? tr("Output saved to %1").arg(QDir::toNativeSeparators(path))
                             : tr("The output could not be saved to %1").arg(QDir::toNativeSeparators(path)));
    });
    VCPKGProcess *runner = VCPKGProcess::instance();
    // The pane is the context object of these three connections, so they end with it. The fold
    // needs all three: the start tells it the type of command, each piece of output passes through
    // it, and the end collects its last text.
    connect(runner, &VCPKGProcess::commandStarted, ui->textEdit,
            [this](CommandType type) { ui->debugFold.commandStarted(type); });
    connect(runner, &VCPKGProcess::outputRead, ui->textEdit, [this](OutputKind kind, const QString &text) {
        // The fold decides what the pane shows for this piece. An empty result means nothing to
        // show now, and appending it is skipped.
        const QString shown = ui->debugFold.take(kind, text);
        if (!shown.isEmpty())
            ui->textEdit->append(kind, shown);
    });
    // Before the closing line of a command that failed: the runner posts that after the end.
    connect(runner, &VCPKGProcess::commandFinished, ui->textEdit, [this] {
        const QString folded = ui->debugFold.finish();
        if (!folded.isEmpty())
            ui->textEdit->append(OutputKind::StandardOutput, folded);
    });
    ui->statusBarWidget->follow(runner);
    // Connected here and not in the constructor, so a batch that ends before start() neither
    // updates the causes nor closes the window.
    connect(runner, &VCPKGProcess::batchFinished, this,
            [this](const BatchSummary &summary) { batchFinished(summary); });
    restoreGeometryFromSettings();
    connect(App::instance(), &App::styleSheetProblem, ui->statusBarWidget, &UIMainStatusBar::showMessage);
    connect(App::instance(), &App::vcpkgSlowToAnswer, this, [this] {
        // The division is between whole numbers, so a limit of 2500 ms would read as 2 s.
        ui->statusBarWidget->showMessage(
            tr("vcpkg has not answered \"version\" for %1 s; it may hang. Stop ends it.")
                .arg(ToolSetup::slowAnswerMs / 1000));
    });
    QString unwritable;
    const QStringList settingsFound = settingsProblems();
    // The status bar takes one settings warning, so problems found in the settings come first and
    // writing is tested when there are none. Both cases also go to the log, where they outlast the
    // window.
    if (!settingsFound.isEmpty()) {
        for (const QString &problem : settingsFound)
            qWarning("Settings: %s", qPrintable(problem));
        ui->statusBarWidget->setSettingsWarning(settingsFound.join(QLatin1Char('\n')));
    } else if (!canWriteFile(settingsFileName(), &unwritable)) {
        const QString file = QDir::toNativeSeparators(QFileInfo(settingsFileName()).absoluteFilePath());
        qWarning("Settings cannot be saved to %s: %s", qPrintable(file), qPrintable(unwritable));
        ui->statusBarWidget->setSettingsWarning(
            tr("Settings cannot be saved to %1: %2").arg(file, unwritable));
    }
    auto *refreshAction = new QAction(this);
    refreshAction->setObjectName(QStringLiteral("refreshAction"));
    refreshAction->setText(tr("Refresh"));
    refreshAction->setShortcut(refreshShortcut());
    // Adding the action to the window itself is what makes the shortcut work, as no menu or button
    // carries it.
    addAction(refreshAction);
    connect(refreshAction, &QAction::triggered, this, [this] { refresh(); });
    QTabWidget *tabs = ui->tabWidget;
    QWidget *projectTab = ui->tab_5;
    // The pages and the caption announce; the window connects them.
    UIMainStatusBar *bar = ui->statusBarWidget;
    auto *opener = new ProjectOpener(ui->projectPage, this);
    opener->setObjectName(QStringLiteral("projectOpener"));
    ui->projectOpener = opener;
    connect(opener, &ProjectOpener::opened, this, [this] { showProjectTab(); });
    connect(opener, &ProjectOpener::statusMessage, bar, &UIMainStatusBar::showMessage);
    connect(ui->projectPage, &UIProjectPage::statusMessage, bar, &UIMainStatusBar::showMessage);
    connect(ui->widget, &UIAvailablePackages::statusMessage, bar, &UIMainStatusBar::showMessage);
    connect(ui->widget_2, &UITripletList::statusMessage, bar, &UIMainStatusBar::showMessage);
    connect(ui->widget_2, &UITripletList::archeTypeChanged, ui->projectPage, &UIProjectPage::refillTriplets);
    // The signal above reports later changes of the triplets, so the first filling is asked for
    // directly.
    ui->projectPage->refillTriplets();
    connect(ui->main_caption, &UIMainCaption::statusMessage, bar, &UIMainStatusBar::showMessage);
    connect(ui->main_caption, &UIMainCaption::projectChosen, opener, &ProjectOpener::open);
    connect(ui->main_caption, &UIMainCaption::closeProjectRequested, ui->projectPage, &UIProjectPage::close);
    connect(ui->main_caption, &UIMainCaption::binaryCachesRequested, this, [this] {
        ui->opened(new UIBinaryCachesDialog(VCPKGProcess::instance(), ui->installPackage->installedPackages(),
                                            this));
    });
    connect(ui->main_caption, &UIMainCaption::assetSourcesRequested, this, [this] {
        // Beside: the pane shows the downloads and the window's Stop ends them.
        ui->opened(new UIAssetSourcesDialog(VCPKGProcess::instance(), ui->widget->tickedPackages(),
                                            ui->installPackage->installedPackages(),
                                            ui->projectPage->folder(), this),
                   UIMainWindowForm::Shown::Beside);
    });
    connect(ui->widget, &UIAvailablePackages::addToProjectRequested, ui->projectPage,
            &UIProjectPage::addPorts);
    // Shared by the installed page, the caption and the project page; an empty projectFolder means
    // the packages are not a project's. It is captured by copy in the lambdas below, since this
    // local is gone when start() returns.
    auto useInCMake = [this](const QStringList &packages, const QString &projectFolder) {
        // The packages' own triplet when they share one, else the one chosen for installs.
        QStringList triplets;
        for (const QString &package : packages)
            if (const QString triplet = PackageSpec::parse(package).triplet; !triplets.contains(triplet))
                triplets << triplet;
        // For zlib:x64-linux and fmt:x64-linux the list holds one triplet, which is used. With
        // fmt:x64-windows added it holds two, and the triplet chosen for installs is taken, as it
        // is for an empty package list.
        const QString triplet = triplets.size() == 1 ? triplets.first() : ui->widget->currentTriplet();
        ui->opened(new UICMakeUsageDialog(VCPKGProcess::instance(), packages, triplet, this, projectFolder));
    };
    auto installedUsage = [this, useInCMake] {
        useInCMake(ui->installPackage->selectedOrAllPackages(), QString());
    };
    connect(ui->installPackage, &UIInstallPackage::useInCMakeRequested, this, installedUsage);
    auto licenses = [this](const QString &installedRoot, const QStringList &packages,
                           const QString &projectFolder) {
        ui->opened(new UILicensesDialog(installedRoot, packages, projectFolder, this));
    };
    // The installed root is worked out when the user asks, so it follows the runner's tool root at
    // that moment.
    connect(ui->installPackage, &UIInstallPackage::licensesRequested, this, [this, licenses] {
        licenses(ToolPlaces::classic(VCPKGProcess::instance()->toolRoot()).installedRoot(),
                 ui->installPackage->installedPackages(), QString());
    });
    connect(ui->projectPage, &UIProjectPage::licensesRequested, this, licenses);
    // Outside a project chains start at what was installed by name here and at what nothing depends on.
    connect(ui->installPackage, &UIInstallPackage::whyRequested, this, [this](const QString &package) {
        const ToolPlaces places = ToolPlaces::classic(VCPKGProcess::instance()->toolRoot());
        ui->opened(new UIWhyDialog(places.installedRoot(), places.toolRoot, QString(), package,
                                   appSettings.installedByName, true, this));
    });
    connect(ui->installPackage, &UIInstallPackage::whyBuiltRequested, this, [this](const QString &package) {
        ui->opened(new UIBuildReasonsDialog(
            package, ToolPlaces::classic(VCPKGProcess::instance()->toolRoot()).installedRoot(),
            PlanBuildCheck::cachesInUse(), this));
    });
    connect(ui->installPackage, &UIInstallPackage::leftoversRequested, this, [this] {
        auto *dialog = ui->opened(
            new UILeftoversDialog(ToolPlaces::classic(VCPKGProcess::instance()->toolRoot()).installedRoot(),
                                  appSettings.installedByName, this));
        // The dialog does not remove anything through this connection by itself: it hands the
        // packages to the installed page, the same way reinstalls and missing exports are handed
        // to the available page.
        connect(dialog, &UILeftoversDialog::removeRequested, ui->installPackage,
                &UIInstallPackage::removeAfterPlan);
    });
    connect(ui->projectPage, &UIProjectPage::whyRequested, this,
            [this](const QString &projectFolder, const QString &package, const QStringList &asked) {
                const ToolPlaces places =
                    ToolPlaces::project(VCPKGProcess::instance()->toolRoot(), projectFolder);
                auto *dialog = ui->opened(new UIWhyDialog(places.installedRoot(), places.toolRoot,
                                                          projectFolder, package, asked, false, this));
                // For the project it was asked of, not one opened since.
                connect(dialog, &UIWhyDialog::defaultFeaturesOffRequested, ui->projectPage,
                        [this, projectFolder](const QString &port) {
                            if (ui->projectPage->folder() == projectFolder)
                                ui->projectPage->turnDefaultFeaturesOff(port);
                        });
            });
    connect(ui->projectPage, &UIProjectPage::whyVersionRequested, this,
            [this](const QString &projectFolder, const QString &port, const QString &chosen,
                   const QStringList &dependents, const QStringList &toolWords) {
                ui->opened(new UIWhyVersionDialog(projectFolder, VCPKGProcess::instance()->toolRoot(), port,
                                                  chosen, dependents, toolWords, this));
            });
    // Called in two ways: with the selected packages and an empty folder for installed packages,
    // or with an empty list and the folder for a project.
    auto exportPackages = [this](const QStringList &packages, const QString &projectFolder) {
        // Beside: the pane shows the export and the window's Stop ends it.
        auto *dialog = ui->opened(new UIExportDialog(VCPKGProcess::instance(), packages, projectFolder, this),
                                  UIMainWindowForm::Shown::Beside);
        connect(dialog, &UIExportDialog::installRequested, ui->widget,
                &UIAvailablePackages::installAfterPlan);
    };
    connect(ui->installPackage, &UIInstallPackage::exportRequested, this,
            [this, exportPackages] { exportPackages(ui->installPackage->selectedPackages(), QString()); });
    connect(ui->projectPage, &UIProjectPage::exportRequested, this,
            [exportPackages](const QString &folder) { exportPackages(QStringList(), folder); });
    connect(ui->main_caption, &UIMainCaption::useInCMakeRequested, this, installedUsage);
    connect(ui->main_caption, &UIMainCaption::updateRegistryRequested, this, [this] {
        QStringList ports;
        // Triplets do not matter to a registry, so fmt:x64-linux and fmt:x64-windows give the
        // single port fmt.
        for (const QString &package : ui->installPackage->installedPackages())
            if (const QString port = PackageSpec::parse(package).name; !ports.contains(port))
                ports << port;
        // Beside: git's output is in the pane, and the window's Stop ends it.
        auto *dialog = ui->opened(new UIRegistryUpdateDialog(VCPKGProcess::instance(), ports, this),
                                  UIMainWindowForm::Shown::Beside);
        // New port versions can change what the pages should show, so they are told to read again.
        connect(dialog, &UIRegistryUpdateDialog::registryUpdated, this, [this] { refresh(); });
    });
    connect(ui->main_caption, &UIMainCaption::aboutRequested, this,
            [this] { ui->opened(new UIAboutDialog(ui->main_caption->toolVersion(), this)); });
    connect(ui->main_caption, &UIMainCaption::diskUsageRequested, this, [this] {
        // Beside: a count of a large tree takes a while.
        ui->opened(new UIDiskUsageDialog(VCPKGProcess::instance(), this), UIMainWindowForm::Shown::Beside);
    });
    connect(
        ui->projectPage, &UIProjectPage::cmakeUsageRequested, this,
        [useInCMake](const QString &folder, const QStringList &packages) { useInCMake(packages, folder); });
    connect(ui->projectPage, &UIProjectPage::cmakePresetRequested, this, [this](const QString &folder) {
        // The triplet only when it is not the one the toolchain picks by itself.
        const QString triplet =
            ui->widget->currentTriplet() == hostDefaultTriplet() ? QString() : ui->widget->currentTriplet();
        ui->opened(new UICMakePresetDialog(folder, VCPKGProcess::instance()->toolRoot(), triplet, this));
    });
    connect(bar, &UIMainStatusBar::reinstallRequested, ui->widget, &UIAvailablePackages::installAfterPlan);
    UIAvailablePackages *available = ui->widget;
    UIMainCaption *caption = ui->main_caption;
    UITripletList *triplets = ui->widget_2;
    // An empty folder means that no project is open: the tab is hidden and both pages drop back to
    // working without one. Connected before the stored project is opened below, or its tab would
    // stay hidden.
    connect(ui->projectPage, &UIProjectPage::projectChanged, this,
            [tabs, projectTab, available, caption, triplets](const QString &folder) {
                triplets->showProject();
                tabs->setTabVisible(tabs->indexOf(projectTab), !folder.isEmpty());
                available->setProjectOpen(!folder.isEmpty());
                caption->setProjectOpen(!folder.isEmpty());
            });
    connect(this, &UIMainWindow::signal_refresh, ui->projectPage, [this] { ui->projectPage->reload(); });
    // Without this the window gets no drag events, and dragEnterEvent() and dropEvent() would not
    // run.
    setAcceptDrops(true);
    // Goes straight to the page and not through the opener, whose opened signal brings the Project
    // tab to the front.
    if (!appSettings.project.isEmpty())
        ui->projectPage->open(appSettings.project);
    // Read once, shown by each page that shows it.
    auto *session = new ClassicSession(this);
    connect(session, &ClassicSession::installedRead, ui->installPackage, &UIInstallPackage::showInstalled);
    connect(session, &ClassicSession::installedRead, ui->widget, &UIAvailablePackages::showInstalled);
    connect(session, &ClassicSession::updatesRead, ui->installPackage, &UIInstallPackage::showUpdates);
    connect(session, &ClassicSession::portsRead, ui->widget, &UIAvailablePackages::showPorts);
    connect(session, &ClassicSession::tripletsRead, ui->widget_2, &UITripletList::showTriplets);
    // Last, so listeners find the pages wired and the session connected. Directly connected
    // receivers of signal_start have returned before signal_startAfter goes out, so the second
    // signal can build on the first.
    emit signal_start();
    emit signal_startAfter();
}

QKeySequence UIMainWindow::refreshShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::Key_R);
}

// Lists the usable area of each screen, the primary one first, and lets restoredWindowGeometry()
// choose a place from that and the stored values. With no screen at all the list is empty.
void UIMainWindow::restoreGeometryFromSettings()
{
    QList<QRect> screens;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screens.append(primary->availableGeometry());
    for (QScreen *screen : QGuiApplication::screens()) {
        // The primary screen is already at the head of the list and must not appear twice.
        if (screen != QGuiApplication::primaryScreen())
            screens.append(screen->availableGeometry());
    }
    const QRect placed =
        restoredWindowGeometry(appSettings.pos, appSettings.size, appSettings.geometryKnown, screens);
    move(placed.topLeft());
    resize(placed.size());
}

// To be called after start(), which sets the normal geometry: that is the place a maximised window
// returns to.
void UIMainWindow::showAsStored()
{
    if (appSettings.maximized)
        showMaximized();
    else
        show();
}

// Does nothing while no vcpkg program is known; otherwise the listeners of signal_refresh do the
// reading, the project page among them.
void UIMainWindow::refresh()
{
    if (VCPKGProcess::instance()->toolProgram().isEmpty())
        return;
    emit signal_refresh();
}

void UIMainWindow::changeEvent(QEvent *event)
{
    // The state can change without the caption's buttons, by the system or a shortcut, so its look
    // follows the event and not the click.
    if (event->type() == QEvent::WindowStateChange)
        ui->main_caption->setMaximizedLook(isMaximized());
    QtFramelessWindow::changeEvent(event);
}

void UIMainWindow::batchFinished(const BatchSummary &summary)
{
    // A follow-up batch is not one the user asked for. It must not replace the causes that a click
    // on the failure summary opens.
    if (!summary.followUp)
        ui->lastCauses = summary.causes;
    // A long install that ends behind another window should not go unnoticed.
    if (summary.elapsedMs > longBatchMs && !isActiveWindow())
        QApplication::alert(this);
    closeIfIdle();
}

// Called at the end of a batch and at the end of closeEvent()'s question, whichever comes last.
// The zero timer lets the runner's signal and the running event handler return before the window
// closes, and with the window as context it is dropped if the window goes first.
void UIMainWindow::closeIfIdle()
{
    // The choice stands until the window is gone: work queued before the
    // deferred close runs makes it wait for the next batch, not ask again.
    if (ui->closeWhenIdle && !VCPKGProcess::instance()->isBusy())
        QTimer::singleShot(0, this, [this] { close(); });
}

// exec() runs its own event loop, so output keeps arriving, the batch can end and quitNow() can be
// called while the box is open. Callers must check the runner again afterwards.
UIMainWindow::CloseAnswer UIMainWindow::askToCloseDuringWork()
{
    QMessageBox box(QMessageBox::Question, tr("vcpkg is at work"),
                    tr("vcpkg is still running a command. Closing now would leave it unfinished."),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("closeDialog"));
    QPushButton *wait = box.addButton(tr("Wait for it"), QMessageBox::AcceptRole);
    wait->setObjectName(QStringLiteral("button_wait"));
    wait->setToolTip(tr("The window closes itself when the work is done"));
    QPushButton *stop = box.addButton(tr("Stop and quit"), QMessageBox::DestructiveRole);
    stop->setObjectName(QStringLiteral("button_stopAndQuit"));
    QPushButton *keep = box.addButton(tr("Keep working"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("button_keepWorking"));
    box.setDefaultButton(wait);
    // Escape and the box's close button count as Keep working, so dismissing the question stops
    // nothing.
    box.setEscapeButton(keep);
    box.exec();
    // Tested before the buttons: if quitNow() was called while the box was open, its request
    // outweighs whatever was clicked.
    if (ui->quitting)
        return CloseAnswer::StopAndQuit;
    if (box.clickedButton() == wait)
        return CloseAnswer::Wait;
    if (box.clickedButton() == stop)
        return CloseAnswer::StopAndQuit;
    return CloseAnswer::KeepWorking;
}

// Neither closes the window nor writes the settings file itself. It records the request, which
// settles an open question about running work and lets an idle close pass without the question
// about unsaved settings.
void UIMainWindow::quitNow()
{
    ui->quitting = true;
    storeSettings();
}

// Puts the window's state into appSettings and lets the listeners add theirs. Writing the file is
// a separate step, saveSettings(), which must come after this one or it would write old values.
void UIMainWindow::storeSettings()
{
    // A maximised window keeps the place it returns to.
    const QRect normal = isMaximized() ? normalGeometry() : QRect(pos(), size());
    appSettings.pos = normal.topLeft();
    appSettings.size = normal.size();
    // Tells the next start that position and size are real values and not defaults.
    appSettings.geometryKnown = true;
    appSettings.maximized = isMaximized();
    emit signal_storeSettings();
}

namespace {
// Returns the project folder for a drop of exactly one URL, and an empty string for none or
// several. Both drag handlers use it, so what is accepted on entering is what the drop can open.
QString droppedProject(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return QString();
    return projectFolderOf(data->urls().first().toLocalFile());
}
} // namespace

void UIMainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt delivers the drop only if the drag was accepted, so anything that is not a single project
    // is turned away here.
    if (!droppedProject(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void UIMainWindow::dropEvent(QDropEvent *event)
{
    const QString folder = droppedProject(event->mimeData());
    if (folder.isEmpty())
        return;
    event->acceptProposedAction();
    openProject(folder);
}

// While the runner is busy the event is refused in every case, and the choice made in the box
// leads to a later close() from closeIfIdle(). When it is idle the settings are saved and the
// event goes to the base class. The window's state is stored first on both paths.
void UIMainWindow::closeEvent(QCloseEvent *event)
{
    storeSettings();
    VCPKGProcess *runner = VCPKGProcess::instance();
    if (runner && runner->isBusy()) {
        event->ignore();
        if (ui->closeWhenIdle)
            return; // the user already chose to wait or to stop
        switch (askToCloseDuringWork()) {
        // Shares the steps of Wait because stopping takes time too: the window stays until the
        // runner is no longer busy.
        case CloseAnswer::StopAndQuit:
            runner->stopForClose(); // nothing may start after it: the window is on its way out
            Q_FALLTHROUGH();
        case CloseAnswer::Wait:
            ui->closeWhenIdle = true;
            ui->statusBarWidget->showCloseWhenDone(true);
            break;
        case CloseAnswer::KeepWorking:
            break;
        }
        // A failure to write raises no question here, as the window stays open. The final close,
        // with the runner idle, comes through saveSettingsOrAsk() unless quitting is set.
        saveSettings();
        closeIfIdle(); // the batch may have ended while the question was open
        return;
    }
    // False from saveSettingsOrAsk() means the user cancelled, so the close is called off.
    if (!ui->quitting && !saveSettingsOrAsk()) {
        event->ignore();
        return;
    }
    QtFramelessWindow::closeEvent(event);
}

// Returns whether the close may go on, which is not the same as saved: Quit without saving also
// gives true. It repeats until writing succeeds or the user gives up, so a full disk or a locked
// file can be put right between two tries.
bool UIMainWindow::saveSettingsOrAsk()
{
    for (;;) {
        QString error;
        if (saveSettings(&error))
            return true;
        QMessageBox box(
            QMessageBox::Warning, tr("Settings not saved"),
            tr("The settings could not be written to %1:\n%2")
                .arg(QDir::toNativeSeparators(QFileInfo(settingsFileName()).absoluteFilePath()), error),
            QMessageBox::NoButton, this);
        box.setObjectName(QStringLiteral("saveFailedDialog"));
        QPushButton *retry = box.addButton(tr("Retry"), QMessageBox::AcceptRole);
        retry->setObjectName(QStringLiteral("button_retrySave"));
        QPushButton *quit = box.addButton(tr("Quit without saving"), QMessageBox::DestructiveRole);
        quit->setObjectName(QStringLiteral("button_quitWithoutSaving"));
        QPushButton *cancel = box.addButton(QMessageBox::Cancel);
        cancel->setObjectName(QStringLiteral("button_cancelQuit"));
        box.setDefaultButton(retry);
        box.exec();
        if (box.clickedButton() == quit)
            return true;
        // Covers Cancel as well as Escape, which a message box maps to its Cancel button.
        if (box.clickedButton() != retry)
            return false; // the window stays; nothing is lost
    }
}

// Null before a window is constructed and after it is destroyed.
UIMainWindow *UIMainWindow::instance()
{
    return mainWindowInstance;
}

// Null without a window, while setupUi() is still running, and once the window's destructor has
// begun.
UIMainStatusBar *UIMainWindow::statusBarWidget()
{
    return mainWindowInstance ? mainWindowInstance->ui->statusBarWidget : nullptr;
}

UIAvailablePackages *UIMainWindow::availablePackagesPage()
{
    return mainWindowInstance ? mainWindowInstance->ui->widget : nullptr;
}

// A call before start() is ignored without a message, because the opener does not exist yet.
void UIMainWindow::openProject(const QString &folder)
{
    if (ui->projectOpener) // built by start()
        ui->projectOpener->open(folder);
}

void UIMainWindow::showProjectTab()
{
    ui->tabWidget->setCurrentWidget(ui->tab_5);
}

UITripletList *UIMainWindow::tripletListPage()
{
    return mainWindowInstance ? mainWindowInstance->ui->widget_2 : nullptr;
}

// Brings back the dialog if there is one, hidden or behind other windows, and builds it otherwise.
// It is shown without being modal, so the output pane can still be scrolled and searched beside
// it.
void UIMainWindowForm::showFailures()
{
    if (failureDialog) {
        failureDialog->show(); // it steps aside while the pane shows a package's part
        failureDialog->raise();
        failureDialog->activateWindow();
        return;
    }
    failureDialog = new UIFailureDialog(lastCauses, VCPKGProcess::instance()->toolRoot(), q);
    failureDialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(failureDialog, &UIFailureDialog::showOutputRequested, q,
                     [this](const FailureCause &cause) {
                         showOutputFor(cause);
                         failureDialog->hide(); // out of the pane's way; the status bar brings it back
                     });
    QObject::connect(failureDialog, &UIFailureDialog::statusMessage, statusBarWidget,
                     &UIMainStatusBar::showMessage);
    failureDialog->show();
}

void UIMainWindowForm::showOutputFor(const FailureCause &cause)
{
    tabWidget->setCurrentWidget(tab_3);
    const OutputText &text = textEdit->text();
    // The package's part is the last one the pane holds; its cause follows it.
    const TextRange start =
        cause.outputMark.isEmpty() ? TextRange() : text.find(cause.outputMark, text.end(), true);
    // The pane may have been cleared since, or the cause may carry no mark. The output tab is then
    // in front, but the pane is left as it is.
    if (start.isEmpty())
        return;
    TextRange mark = start;
    if (!cause.outputCause.isEmpty()) {
        const TextRange found = text.find(cause.outputCause, start.end, false);
        if (!found.isEmpty())
            mark = found;
    }
    textEdit->markLine(mark.start.line);
    // The package's first line at the top, the cause in view below it.
    textEdit->showLine(start.start.line, true);
    // Must follow the call above: the last scroll decides, so a cause too far down to fit below
    // the first line is still brought into view.
    textEdit->showLine(mark.start.line, false);
    // Start and end are the same place, so nothing is selected and the cursor stands at the cause.
    textEdit->setSelection({mark.start, mark.start});
}

// Saves what the pane holds now: debug queries as they were folded, and nothing from before the
// last Clear. The result is passed on for the caller to report.
bool UIMainWindow::saveOutput(const QString &path)
{
    return writeFileAtomically(path, ui->textEdit->toPlainText().toUtf8());
}
