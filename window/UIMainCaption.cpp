/*
 * Lays out the custom window caption and runs the set-up of the tool path. The constructor builds
 * the widgets, window buttons and first menu entries; attachTo() then ties them to a window, whose
 * signal_start and signal_startAfter run onStart() and onStartAfter(). That order matters, because
 * onStart() creates the accept action that the later path handling uses. A path that is typed,
 * dropped, browsed or found ends up in the one line edit, is judged by checkPath(), and reaches
 * App::setVcpkgPath() when the accept action fires. Answers from the runner and App come back as
 * signals that change the title or bring the path row back in red.
 */
#include "window/UIMainCaption.h"

#include <utility>

#include "app/App.h"
#include "app/FileHelpers.h"
#include "app/Settings.h"
#include "formats/VersionText.h"
#include "runner/SignalAdapters.h"
#include "runner/ToolLocator.h"
#include "runner/VCPKGProcess.h"
#include "window/CommandPrompt.h"
#include "window/FileTypeIcon.h"
#include "window/IconFontKit.h"
#include "window/Icons.h"
#include "window/QtFlatPushButton.h"
#include "window/UIMainWindow.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

// Holds plain pointers to the widgets, which belong to their Qt parents, so deleting the form
// deletes no widget. The pointers stay null until setupUi() has run, toolsMenu until the
// constructor makes it, and acceptAction until onStart().
class UIMainCaptionForm
{
public:
    void setupUi(QWidget *caption);
    void retranslateUi(QWidget *caption);

    QPointer<UIMainWindow> mainWindow; // the window it was attached to: what its buttons act on
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *title_icon = nullptr;
    QLabel *title_label = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QWidget *widget_4 = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QToolButton *button_Tools = nullptr;
    QtFlatPushButton *titile_min_button = nullptr;
    QtFlatPushButton *titile_max_button = nullptr;
    QtFlatPushButton *titile_close_button = nullptr;
    QWidget *widget_2 = nullptr;
    QPushButton *button_browse = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edit_vcpkg_path = nullptr;
    UIMainCaption *q = nullptr;
    // Null until onStart(). checkPath() and onStartAfter() use it without a test, so neither may
    // run earlier.
    QAction *acceptAction = nullptr;
    QMenu *toolsMenu = nullptr;
    // Both looks are made once in the constructor, and setMaximizedLook() only swaps between them.
    QIcon maximizeIcon;
    QIcon restoreIcon;
    // True while the red field comes from refuseTool() and not from a bad path. checkPath() clears
    // it, so any edit of the text forgets the refusal.
    bool toolRefused = false;
};

namespace {
const char invalidPathStyle[] = "background: #844";

// Makes one flat button for the window controls and adds it to the layout. The fixed policy keeps
// it at its size hint, capped at maxWidth by 16, and the top alignment holds it against the upper
// edge when the row is taller.
QtFlatPushButton *windowButton(QWidget *parent, QHBoxLayout *layout, const char *name, int maxWidth)
{
    auto *button = new QtFlatPushButton(parent);
    button->setObjectName(QLatin1String(name));
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(button->sizePolicy().hasHeightForWidth());
    button->setSizePolicy(policy);
    button->setMaximumSize(QSize(maxWidth, 16));
    button->setAutoFillBackground(false);
    button->setFlat(true);
    layout->addWidget(button, 0, Qt::AlignTop);
    return button;
}
} // namespace

void UIMainCaptionForm::setupUi(QWidget *caption)
{
    if (caption->objectName().isEmpty())
        caption->setObjectName(QStringLiteral("UIMainCaption"));
    caption->setEnabled(true);
    caption->resize(543, 63);
    caption->setMaximumSize(QSize(16777215, 16777215));
    verticalLayout = new QVBoxLayout(caption);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // Made without a parent: it gets one when verticalLayout takes it in further down, after its
    // two halves and the spacer between them are in place.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    widget = new QWidget(caption);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    widget->setMinimumSize(QSize(100, 0));
    horizontalLayout_2 = new QHBoxLayout(widget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    title_icon = new QLabel(widget);
    title_icon->setObjectName(QStringLiteral("title_icon"));
    horizontalLayout_2->addWidget(title_icon);
    title_label = new QLabel(widget);
    title_label->setObjectName(QStringLiteral("title_label"));
    title_label->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred));
    title_label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout_2->addWidget(title_label);
    horizontalLayout->addWidget(widget);

    horizontalSpacer = new QSpacerItem(151, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);

    widget_4 = new QWidget(caption);
    widget_4->setObjectName(QStringLiteral("widget_4"));
    widget_4->setMaximumSize(QSize(16777215, 24));
    horizontalLayout_5 = new QHBoxLayout(widget_4);
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setSpacing(0);
    horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
    // Takes up the spare width inside widget_4, which keeps the tools button and the window
    // buttons at the right end.
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_5->addItem(horizontalSpacer_2);
    button_Tools = new QToolButton(widget_4);
    button_Tools->setObjectName(QStringLiteral("button_Tools"));
    button_Tools->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    button_Tools->setPopupMode(QToolButton::MenuButtonPopup);
    button_Tools->setAutoRaise(true);
    button_Tools->setArrowType(Qt::NoArrow);
    horizontalLayout_5->addWidget(button_Tools);
    titile_min_button = windowButton(widget_4, horizontalLayout_5, "titile_min_button", 26);
    titile_max_button = windowButton(widget_4, horizontalLayout_5, "titile_max_button", 26);
    titile_close_button = windowButton(widget_4, horizontalLayout_5, "titile_close_button", 42);
    horizontalLayout->addWidget(widget_4);
    verticalLayout->addLayout(horizontalLayout);

    widget_2 = new QWidget(caption);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    horizontalLayout_3 = new QHBoxLayout(widget_2);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    label = new QLabel(widget_2);
    label->setObjectName(QStringLiteral("label"));
    horizontalLayout_3->addWidget(label);
    edit_vcpkg_path = new QLineEdit(widget_2);
    edit_vcpkg_path->setObjectName(QStringLiteral("edit_vcpkg_path"));
    horizontalLayout_3->addWidget(edit_vcpkg_path);
    button_browse = new QPushButton(widget_2);
    button_browse->setObjectName(QStringLiteral("button_browse"));
    horizontalLayout_3->addWidget(button_browse);
    verticalLayout->addWidget(widget_2);

    // Has to come after all the widgets exist, since it writes to them without testing for null.
    retranslateUi(caption);
    QMetaObject::connectSlotsByName(caption);
}

void UIMainCaptionForm::retranslateUi(QWidget *caption)
{
    caption->setWindowTitle(UIMainCaption::tr("Form"));
    title_icon->setText(QString());
    // This text doubles as the mark for "no version yet": toolVersion() compares the title with
    // the same translated string, so both places must change together.
    title_label->setText(UIMainCaption::tr("tarnwick"));
    button_Tools->setText(QString());
    titile_min_button->setText(QString());
    titile_max_button->setText(QString());
    titile_close_button->setText(QString());
#ifdef Q_OS_WIN
    label->setText(UIMainCaption::tr("vcpkg.exe"));
#else
    label->setText(UIMainCaption::tr("vcpkg"));
#endif
    edit_vcpkg_path->setPlaceholderText(UIMainCaption::tr("Enter the path or drag and drop the exe"));
    button_browse->setText(UIMainCaption::tr("Browse\u2026"));
}

UIMainCaption::UIMainCaption(QWidget *parent) : QWidget(parent), ui(new UIMainCaptionForm)
{
    ui->q = this;
    ui->setupUi(this);
    ui->button_Tools->setIcon(ellipsisIcon());

    // One set of options serves all the window glyphs, so a change of colour or scale here reaches
    // every one of them.
    QVariantMap options;
    options.insert(QStringLiteral("color"), QStringLiteral("#FFF"));
    options.insert(QStringLiteral("color-selected"), QStringLiteral("#FFF"));
    options.insert(QStringLiteral("color-disabled"), QStringLiteral("#666"));
    options.insert(QStringLiteral("color-active"), QStringLiteral("#FFF"));
    options.insert(QStringLiteral("scale-factor"), 0.5);
    ui->titile_min_button->setIcon(iconKit->icon(GlyphWindowMinimize, options));
    onClicked(ui->titile_min_button, [this](bool) {
        // The QPointer is null before attachTo() and again once the window is destroyed, so a
        // click at such a time does nothing. The other two window buttons test it for the same
        // reason.
        if (ui->mainWindow)
            ui->mainWindow->showMinimized();
    });
    ui->maximizeIcon = iconKit->icon(GlyphWindowMaximize, options);
    ui->restoreIcon = iconKit->icon(GlyphWindowRestore, options);
    ui->titile_max_button->setIcon(ui->maximizeIcon);
    onClicked(ui->titile_max_button, [this](bool) {
        if (ui->mainWindow)
            ui->mainWindow->toggleMaximized();
    });
    ui->titile_close_button->setIcon(iconKit->icon(GlyphTimes, options));
    onClicked(ui->titile_close_button, [this](bool) {
        if (ui->mainWindow)
            ui->mainWindow->close();
    });

    ui->toolsMenu = new QMenu(this);
    ui->toolsMenu->setObjectName(QStringLiteral("toolsMenu"));
    QAction *prompt = ui->toolsMenu->addAction(tr("Command Prompt"));
    // The terminal's icon: PATH and the desktop's icon theme are read when the
    // menu first opens, not while the window starts.
    connect(ui->toolsMenu, &QMenu::aboutToShow, prompt, [prompt, looked = false]() mutable {
        // exchange() hands back the old value while setting the flag: false at the first opening,
        // so the icon is looked up, and true at every later one. The flag lives in the lambda,
        // which is why the lambda is mutable.
        if (!std::exchange(looked, true))
            prompt->setIcon(fileTypeIcon(commandPromptProgram()));
    });
    connect(prompt, &QAction::triggered, prompt, [this] { openCommandPrompt(); });
    QAction *integrateInstall = ui->toolsMenu->addAction(tr("integrate install"));
    connect(integrateInstall, &QAction::triggered, integrateInstall,
            [] { VCPKGProcess::integrate(QStringLiteral("install")); });
    QAction *integrateRemove = ui->toolsMenu->addAction(tr("integrate remove"));
    connect(integrateRemove, &QAction::triggered, integrateRemove,
            [] { VCPKGProcess::integrate(QStringLiteral("remove")); });
#ifdef Q_OS_WIN
    QAction *changePath = ui->toolsMenu->addAction(tr("change vcpkg.exe path"));
#else
    QAction *changePath = ui->toolsMenu->addAction(tr("change vcpkg path"));
#endif
    QWidget *pathRow = ui->widget_2;
    // Only shows the row again. The path in use stays as it is until the accept action fires,
    // which also hides the row.
    connect(changePath, &QAction::triggered, changePath, [pathRow] { pathRow->show(); });
    QAction *binaryCaches = ui->toolsMenu->addAction(tr("Binary caches…"));
    binaryCaches->setObjectName(QStringLiteral("binaryCachesAction"));
    // This entry and those after it in the constructor only emit a signal; the caption does none
    // of the work itself and leaves it to whoever is connected.
    connect(binaryCaches, &QAction::triggered, this, [this] { emit binaryCachesRequested(); });
    QAction *assetSources = ui->toolsMenu->addAction(tr("Downloads through a mirror…"));
    assetSources->setObjectName(QStringLiteral("assetSourcesAction"));
    connect(assetSources, &QAction::triggered, this, [this] { emit assetSourcesRequested(); });
    QAction *useInCMake = ui->toolsMenu->addAction(tr("Use in CMake…"));
    useInCMake->setObjectName(QStringLiteral("useInCMakeAction"));
    connect(useInCMake, &QAction::triggered, this, [this] { emit useInCMakeRequested(); });
    QAction *updateRegistry = ui->toolsMenu->addAction(tr("Update registry…"));
    updateRegistry->setObjectName(QStringLiteral("updateRegistryAction"));
    connect(updateRegistry, &QAction::triggered, this, [this] { emit updateRegistryRequested(); });
    QAction *diskUsage = ui->toolsMenu->addAction(tr("Disk usage…"));
    diskUsage->setObjectName(QStringLiteral("diskUsageAction"));
    connect(diskUsage, &QAction::triggered, this, [this] { emit diskUsageRequested(); });

    // Lets eventFilter() see drops on the field before the line edit handles them itself.
    ui->edit_vcpkg_path->installEventFilter(this);
}

// Opens the folder dialog at the project now in the settings. A cancelled dialog returns an empty
// string and emits nothing; a chosen folder is only announced, and the settings are not written
// here.
void UIMainCaption::chooseProject()
{
    const QString folder =
        QFileDialog::getExistingDirectory(window(), tr("Open project"), appSettings.project);
    if (!folder.isEmpty())
        emit projectChosen(folder);
}

void UIMainCaption::setProjectOpen(bool open)
{
    // Looks the action up by its object name, which onStart() gives it. Before onStart() there is
    // no such action and the call has no effect; onStart() then sets the first state from the
    // settings.
    if (auto *close = ui->toolsMenu->findChild<QAction *>(QStringLiteral("closeProjectAction")))
        close->setEnabled(open);
}

// Sets the icon and the tooltip together from the one flag, so the two agree. The button has no
// tooltip until the first call.
void UIMainCaption::setMaximizedLook(bool maximized)
{
    ui->titile_max_button->setIcon(maximized ? ui->restoreIcon : ui->maximizeIcon);
    ui->titile_max_button->setToolTip(maximized ? tr("Restore") : tr("Maximize"));
}

// Reads the version back from the title label, not from a field of its own. While the label still
// holds the start text the result is empty; afterwards it is whatever versionTitle() made of the
// tool's answer, including its fallback text.
QString UIMainCaption::toolVersion() const
{
    const QString title = ui->title_label->text();
    return title == tr("tarnwick") ? QString() : title;
}

// Defined here and not in the header because unique_ptr needs the complete UIMainCaptionForm to
// delete it, and the header only declares that class. The form goes before the child widgets,
// which QWidget's destructor deletes afterwards.
UIMainCaption::~UIMainCaption() {}

void UIMainCaption::attachTo(UIMainWindow *window)
{
    // Set before the signals are connected, because onStart() uses the window without a null test.
    ui->mainWindow = window;
    window->addCaptionWidget(ui->title_icon);
    window->addCaptionWidget(ui->title_label);
    window->addCaptionWidget(ui->widget);
    window->addCaptionWidget(ui->widget_4);
    window->addCaptionWidget(this);
    connect(window, &UIMainWindow::signal_start, window, [this] { onStart(); });
    connect(window, &UIMainWindow::signal_startAfter, window, [this] { onStartAfter(); });
}

// Finishes what needs the window, the settings and the runner. It is meant to run once: a second
// run would add the menu entries, the accept action and the connections again. Within it the order
// counts, as the accept action must exist before the field gets its text.
void UIMainCaption::onStart()
{
    // The window's own refresh action, so that the menu shows its keys.
    if (auto *refresh = ui->mainWindow->findChild<QAction *>(QStringLiteral("refreshAction")))
        ui->toolsMenu->addAction(refresh);
    QAction *openProject = ui->toolsMenu->addAction(tr("Open project…"));
    openProject->setObjectName(QStringLiteral("openProjectAction"));
    connect(openProject, &QAction::triggered, openProject, [this] { chooseProject(); });
    QAction *closeProject = ui->toolsMenu->addAction(tr("Close project"));
    // The name is what setProjectOpen() searches for; without it the entry would keep its first
    // state.
    closeProject->setObjectName(QStringLiteral("closeProjectAction"));
    closeProject->setEnabled(!appSettings.project.isEmpty());
    // Last, after a line: not a thing done to packages.
    ui->toolsMenu->addSeparator();
    QAction *about = ui->toolsMenu->addAction(tr("About tarnwick…"));
    about->setObjectName(QStringLiteral("aboutAction"));
    connect(about, &QAction::triggered, this, [this] { emit aboutRequested(); });
    connect(closeProject, &QAction::triggered, this, [this] { emit closeProjectRequested(); });
    onTextChanged(ui->edit_vcpkg_path, [this](const QString &text) { checkPath(text); });
    ui->button_Tools->setMenu(ui->toolsMenu);
    // The button's arrow part opens the menu by itself, so this handles a click on the main part.
    // The point is the button's place in widget_4 plus widget_4's own place, lowered by the
    // button's height: (30, 0) and (400, 0) with a height of 24 give (430, 24).
    onClicked(ui->button_Tools, [this](bool) {
        const QPoint local =
            ui->button_Tools->pos() + ui->widget_4->pos() + QPoint(0, ui->button_Tools->height());
        ui->toolsMenu->popup(window()->mapToGlobal(local));
    });
    // A tool that cannot be started any more: the row that takes it comes back, saying why.
    connect(VCPKGProcess::instance(), &VCPKGProcess::toolUnavailable, this, [this](const QString &reason) {
        ui->edit_vcpkg_path->setStyleSheet(QLatin1String(invalidPathStyle));
        ui->edit_vcpkg_path->setToolTip(reason);
        // The path is tested afresh: if the file is usable again by now, the check mark stays
        // enabled and the same path can be accepted once more.
        ui->acceptAction->setEnabled(toolPathProblem(ui->edit_vcpkg_path->text()).isEmpty());
        ui->widget_2->show();
    });
    QLabel *title = ui->title_label;
    VCPKGProcess::onResult(
        title, [this, title](CommandType type, const QStringList &text, const CommandStatus &status) {
            // Results of other command types are of no interest to the title. With the tool
            // unavailable the title keeps its text, and the red path row carries the reason.
            if (type != Version || status.toolUnavailable) // the file itself is the problem, said above
                return;
            title->setText(versionTitle(text, UIMainCaption::tr("unknown version")));
        });
    // Whether the answer was vcpkg's is the tool set-up's to say, once.
    connect(App::instance(), &App::vcpkgRefused, this, [this] { refuseTool(); });
    connect(App::instance(), &App::vcpkgEnabled, this, [this] {
        // Checks again only after a refusal. The text has not changed in that case, so no text
        // signal would come to take the red and its tooltip away.
        if (ui->toolRefused)
            checkPath(ui->edit_vcpkg_path->text());
    });
    ui->acceptAction = new QAction(checkIcon(), QString(), ui->edit_vcpkg_path);
    ui->acceptAction->setObjectName(QStringLiteral("acceptAction"));
    ui->edit_vcpkg_path->addAction(ui->acceptAction, QLineEdit::TrailingPosition);
    // Comes after the text handler is connected and the accept action is made, so that a saved
    // path goes through checkPath() at once. An empty setting changes no text and sends no signal;
    // onStartAfter() sets the action's state in that case.
    ui->edit_vcpkg_path->setText(appSettings.vcpkgPath);
    QLineEdit *edit = ui->edit_vcpkg_path;
    QWidget *pathRow = ui->widget_2;
    QAction *accept = ui->acceptAction;
    // Enter accepts the path, as the check mark does.
    // The file may have come back (or gone) since the field was checked.
    connect(edit, &QLineEdit::returnPressed, edit, [this, edit, accept] {
        checkPath(edit->text());
        if (accept->isEnabled())
            accept->trigger();
    });
    connect(ui->button_browse, &QPushButton::clicked, this, [this, edit, accept] {
        const QString start =
            edit->text().isEmpty() ? QDir::homePath() : QFileInfo(edit->text()).absolutePath();
        const QString chosen = QFileDialog::getOpenFileName(window(), tr("Choose the vcpkg program"), start);
        if (chosen.isEmpty())
            return;
        // Choosing the file that is already in the field changes no text and so sends no signal.
        // The direct checkPath() call tests it all the same, and the choice is then accepted
        // without a further click.
        edit->setText(chosen);
        checkPath(chosen);
        if (accept->isEnabled())
            accept->trigger();
    });
    connect(ui->acceptAction, &QAction::triggered, ui->acceptAction, [edit, pathRow] {
        // Tests once more at the moment of use, since the check mark can be clicked long after the
        // text was last checked and the file may be gone by then.
        if (!toolPathProblem(edit->text()).isEmpty())
            return;
        App::setVcpkgPath(edit->text());
        pathRow->hide();
    });
}

// Settles the path in one of three ways. A usable saved path is taken and the row hidden. A saved
// path that has a problem turns the field red, and no other tool is searched for, so the user's
// own choice is not replaced. With nothing saved, a tool that is found is put forward.
void UIMainCaption::onStartAfter()
{
    const bool ok = toolPathProblem(appSettings.vcpkgPath).isEmpty();
    ui->acceptAction->setEnabled(ok);
    if (ok) {
        App::setVcpkgPath(appSettings.vcpkgPath);
        ui->widget_2->hide();
        return;
    }
    if (!appSettings.vcpkgPath.isEmpty()) {
        ui->edit_vcpkg_path->setStyleSheet(QLatin1String(invalidPathStyle));
        ui->edit_vcpkg_path->setToolTip(toolPathProblem(appSettings.vcpkgPath));
        return;
    }
    // A first start: a tool found on the user's PATH or under VCPKG_ROOT is put to
    // the test at once (`version`), and the lists fill when it answers as vcpkg.
    const QString candidate = findVcpkgCandidate(App::startupPath(), qEnvironmentVariable("VCPKG_ROOT"));
    // A text already in the field wins over the found tool. Setting the candidate runs checkPath()
    // through the text handler, and this enables or disables the accept action tested next.
    if (!candidate.isEmpty() && ui->edit_vcpkg_path->text().isEmpty()) {
        ui->edit_vcpkg_path->setText(candidate);
        if (ui->acceptAction->isEnabled())
            ui->acceptAction->trigger();
    }
}

// The one place that turns a text into the field's look and the state of the accept action. An
// empty text is a case of its own: it shows no red and no tooltip, yet it cannot be accepted.
void UIMainCaption::checkPath(const QString &text)
{
    ui->toolRefused = false;
    const QString problem = text.isEmpty() ? QString() : toolPathProblem(text);
    const bool usable = !text.isEmpty() && problem.isEmpty();
    ui->edit_vcpkg_path->setStyleSheet(problem.isEmpty() ? QString() : QLatin1String(invalidPathStyle));
    ui->edit_vcpkg_path->setToolTip(problem);
    ui->acceptAction->setEnabled(usable);
}

void UIMainCaption::refuseTool()
{
    // Set so that a later vcpkgEnabled clears the red. The accept action is left alone, so the
    // same file can be offered again.
    ui->toolRefused = true;
    ui->edit_vcpkg_path->setStyleSheet(QLatin1String(invalidPathStyle));
    ui->edit_vcpkg_path->setToolTip(
        tr("This is not a vcpkg tool: its answer to \"version\" names no vcpkg version"));
    ui->widget_2->show();
}

// Makes a file dropped on the field replace its whole text. Returning true keeps the event from
// the line edit, which would otherwise treat the drop as text to insert; returning false leaves
// the event to it.
bool UIMainCaption::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->edit_vcpkg_path)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // Qt delivers a drop only where the drag was accepted, so enter and move both have to say
        // yes. Both event classes derive from QDropEvent, which makes the cast valid.
        static_cast<QDropEvent *>(event)->acceptProposedAction();
        return true;
    case QEvent::Drop: {
        const QMimeData *data = static_cast<QDropEvent *>(event)->mimeData();
        // Dragged plain text carries no URLs and goes on to the line edit's own handling. Of
        // several dropped files only the first is used.
        if (!data->hasUrls())
            return false;
        ui->edit_vcpkg_path->setText(data->urls().first().toLocalFile());
        return true;
    }
    default:
        return false;
    }
}

void UIMainCaption::openCommandPrompt()
{
    // The terminal opens in the folder that holds the tool, not in the project's folder. If none
    // can be started, the status message tells the user.
    const QString folder = QFileInfo(appSettings.vcpkgPath).absoluteDir().path();
    if (!openCommandPromptIn(folder, App::startupPath()))
        emit statusMessage(tr("No terminal program found: install one or set TERMINAL to its name"));
}
