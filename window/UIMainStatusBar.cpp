/*
 * Shows what the command runner is doing and how its last batch ended. follow() connects the
 * runner's signals to the private class, where commandStarted() and start() prepare the line,
 * progress() moves the bar and batchFinished() writes the outcome. A 200 ms timer turns the
 * spinner, updates the elapsed time and, once running is 0, hides the working widgets. The batch
 * clock doubles as the mark that a batch is open, which decides whether a new command clears the
 * previous outcome. Messages, the settings warning and the notice about closing have labels of
 * their own.
 */
#include "window/UIMainStatusBar.h"

#include "runner/CommandType.h"
#include "runner/ToolProgram.h"
#include "runner/VCPKGProcess.h"
#include "window/ElidedLabel.h"
#include "window/UIMainWindow.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>

// Holds the widgets and the state of the batch at work. Two values carry most of it: batchClock is
// valid from a batch's first command until batchFinished(), and running tells tick() whether to
// animate or to clear up.
class UIMainStatusBarPrivate
{
public:
    void setupUi(QWidget *root);
    void retranslateUi(QWidget *root);
    void start(CommandType type, const QString &text);
    void tick();
    void commandStarted(CommandType type, bool followUp);
    void progress(const ProgressStep &step);
    void commandFinished();
    void batchFinished(const BatchSummary &summary);
    void showElapsed();

    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label = nullptr;
    QLabel *label_status = nullptr;
    QLabel *label_package = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *label_elapsed = nullptr;
    QPushButton *button_stop = nullptr;
    QLabel *label_failure = nullptr;
    QLabel *label_message = nullptr;
    QPushButton *button_reinstall = nullptr;
    QStringList removedNotReinstalled; // what button_reinstall installs again
    QLabel *label_settings = nullptr;
    QLabel *label_closing = nullptr;
    QPushButton *button_cancelClose = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    UIMainStatusBar *q = nullptr;
    QTimer *timer = nullptr;
    // 1 from start() until the batch has finished, then 0. The next tick acts on the 0, so the
    // widgets are not hidden at the very moment the batch ends.
    int running = 0;
    int frameIndex = 0;
    // The status text without a spinner frame. tick() adds the frame to this copy each time;
    // adding it to the label's own text would pile the frames up.
    QString message;
    bool showsProgress = false; // installs and removals show a bar instead of the spinner
    // The red line is a query's (a plan that could not be made), not a batch that changed packages:
    // the next batch that succeeds takes it away, the refresh after an install does not.
    bool failureOfAQuery = false;
    QElapsedTimer batchClock;
    // Set by follow() and used by the stop button; not owned here.
    VCPKGProcess *runner = nullptr;
};

namespace {
// One line for one package, used in the tooltips of the outcome. The origin matters only for an
// installed package, where it tells a restored one from a built one; with any other origin the
// line says just "installed".
QString outcomeLine(const PackageOutcome &p)
{
    switch (p.state) {
    case PackageOutcome::Installed:
        if (p.origin == PackageOutcome::Restored)
            return UIMainStatusBar::tr("%1: installed, restored from cache").arg(p.package);
        if (p.origin == PackageOutcome::Built)
            return UIMainStatusBar::tr("%1: installed, built").arg(p.package);
        return UIMainStatusBar::tr("%1: installed").arg(p.package);
    case PackageOutcome::AlreadyInstalled:
        return UIMainStatusBar::tr("%1: already installed").arg(p.package);
    case PackageOutcome::Removed:
        return UIMainStatusBar::tr("%1: removed").arg(p.package);
    case PackageOutcome::Failed:
        return UIMainStatusBar::tr("%1: failed").arg(p.package);
    case PackageOutcome::Stopped:
        return UIMainStatusBar::tr("%1: stopped").arg(p.package);
    case PackageOutcome::NotReached:
        return UIMainStatusBar::tr("%1: not reached").arg(p.package);
    case PackageOutcome::RemovedNotReinstalled:
        return UIMainStatusBar::tr("%1: removed, not reinstalled").arg(p.package);
    case PackageOutcome::Downloaded:
        return UIMainStatusBar::tr("%1: sources here").arg(p.package);
    }
    // Reached only by a state that none of the cases names. As the switch has no default,
    // compilers can warn when a new state is added and forgotten here.
    return QString();
}

// tick() wraps its index at 4, so the number of frames and that modulus must change together.
const char *const spinnerFrames[4] = {"|", "/", "-", "\\"};
const char failureStyle[] = "color: #ff6b6b; font-weight: bold;";
} // namespace

// Formats a duration as m:ss, or h:mm:ss from one hour on. Part seconds are dropped and a negative
// value counts as 0. 65999 ms gives "1:05"; 3725000 ms is 3725 s, that is 1 h, 62 % 60 = 2 min and
// 5 s, so "1:02:05".
QString elapsedText(qint64 ms)
{
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

// The order of the addWidget() calls is the order on screen, from left to right. What is hidden
// takes no room in the layout, so the line closes up around the widgets in use.
void UIMainStatusBarPrivate::setupUi(QWidget *root)
{
    if (root->objectName().isEmpty())
        root->setObjectName(QStringLiteral("UIMainStatusBar"));
    root->resize(500, 39);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(root->sizePolicy().hasHeightForWidth());
    root->setSizePolicy(policy);
    horizontalLayout = new QHBoxLayout(root);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    label = new ElidedLabel(root);
    label->setObjectName(QStringLiteral("label"));
    horizontalLayout->addWidget(label);
    label_status = new ElidedLabel(root);
    label_status->setObjectName(QStringLiteral("label_status"));
    label_status->setFrameShape(QFrame::NoFrame);
    label_status->setFrameShadow(QFrame::Raised);
    horizontalLayout->addWidget(label_status);
    progressBar = new QProgressBar(root);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    // A share of its own, up to 160 px: its texts never move the rest.
    // Wide enough for "building 12 of 34" on one line, however the rest is squeezed.
    progressBar->setMinimumWidth(progressBar->fontMetrics().horizontalAdvance(
                                     UIMainStatusBar::tr("removing %1 of %2").arg(999).arg(999)) +
                                 24);
    // No wider: the room left goes to the package's name beside it.
    progressBar->setMaximumWidth(progressBar->minimumWidth());
    progressBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    progressBar->setFormat(QStringLiteral("%v/%m"));
    horizontalLayout->addWidget(progressBar);
    label_package = new ElidedLabel(root);
    label_package->setObjectName(QStringLiteral("label_package"));
    horizontalLayout->addWidget(label_package);
    label_failure = new ElidedLabel(root);
    label_failure->setObjectName(QStringLiteral("label_failure"));
    label_failure->setStyleSheet(QLatin1String(failureStyle));
    label_failure->setCursor(Qt::PointingHandCursor);
    horizontalLayout->addWidget(label_failure);
    auto *message = new ElidedLabel(root);
    message->setElideMode(Qt::ElideMiddle); // "Output saved to /home/…/vcpkg-output.txt"
    label_message = message;
    label_message->setObjectName(QStringLiteral("label_message"));
    horizontalLayout->addWidget(label_message);
    button_reinstall = new QPushButton(root);
    button_reinstall->setObjectName(QStringLiteral("button_reinstall"));
    horizontalLayout->addWidget(button_reinstall);
    label_settings = new ElidedLabel(root);
    label_settings->setObjectName(QStringLiteral("label_settings"));
    label_settings->setStyleSheet(QLatin1String(failureStyle));
    horizontalLayout->addWidget(label_settings);
    label_closing = new QLabel(root); // never cut: the user must read why the window stays
    label_closing->setObjectName(QStringLiteral("label_closing"));
    horizontalLayout->addWidget(label_closing);
    button_cancelClose = new QPushButton(root);
    button_cancelClose->setObjectName(QStringLiteral("button_cancelClose"));
    horizontalLayout->addWidget(button_cancelClose);
    // Takes the spare width, which pushes the elapsed time and the stop button to the right end.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    label_elapsed = new QLabel(root);
    label_elapsed->setObjectName(QStringLiteral("label_elapsed"));
    horizontalLayout->addWidget(label_elapsed);
    button_stop = new QPushButton(root);
    button_stop->setObjectName(QStringLiteral("button_stop"));
    horizontalLayout->addWidget(button_stop);
    retranslateUi(root);
}

void UIMainStatusBarPrivate::retranslateUi(QWidget *root)
{
    root->setWindowTitle(UIMainStatusBar::tr("Form"));
    label->setText(UIMainStatusBar::tr("TextLabel"));
    label_status->setText(UIMainStatusBar::tr("TextLabel"));
    button_stop->setText(UIMainStatusBar::tr("Stop"));
    button_stop->setToolTip(UIMainStatusBar::tr("End the running command and drop the rest of its batch"));
    label_failure->setToolTip(UIMainStatusBar::tr("Show the command output"));
    label_closing->setText(UIMainStatusBar::tr("The window closes when the work is done"));
    button_reinstall->setText(UIMainStatusBar::tr("Install again"));
    button_cancelClose->setText(UIMainStatusBar::tr("Keep it open"));
    button_cancelClose->setToolTip(
        UIMainStatusBar::tr("Cancel the close: the window stays when the work is done"));
}

// Called for every command, right after commandStarted(). The full text stays reachable as a
// tooltip on both the label and the bar, whichever of them is shown.
void UIMainStatusBarPrivate::start(CommandType type, const QString &text)
{
    // With a progress bar the package at work and "i of n" say it: the command, its
    // packages and the caches it gets would crowd them out, and go to the bar's tooltip.
    message = changesPackages(type) ? statusLine(QStringList(commandWord(type))) : text;
    label_status->setText(message);
    label_status->setToolTip(text);
    label_status->setVisible(!changesPackages(type));
    progressBar->setToolTip(text);
    timer->setInterval(200);
    running = 1;
    frameIndex = 0;
    // Starting a timer that already runs begins its interval anew. Together with running = 1 this
    // means a command that follows quickly on a finished batch gets ahead of the tick that would
    // have hidden everything.
    timer->start();
}

// Runs every 200 ms while the line is in use. As long as running is 1 it turns the spinner, a full
// turn taking 800 ms; otherwise it stops the timer and hides the working widgets. The outcome,
// message and warning labels are not touched, so they outlast the work.
void UIMainStatusBarPrivate::tick()
{
    if (running == 1) {
        label_status->setText(showsProgress ? message : message + QLatin1String(spinnerFrames[frameIndex]));
        frameIndex = (frameIndex + 1) % 4;
        showElapsed();
    } else {
        timer->stop();
        label->hide();
        label_status->hide();
        progressBar->hide();
        label_package->hide();
        label_elapsed->hide();
        button_stop->hide();
    }
}

void UIMainStatusBarPrivate::showElapsed()
{
    // elapsed() is undefined on a clock that was not started, so without a batch the label keeps
    // its text.
    if (batchClock.isValid())
        label_elapsed->setText(elapsedText(batchClock.elapsed()));
}

void UIMainStatusBarPrivate::commandStarted(CommandType type, bool followUp)
{
    // An invalid clock means this is the first command of a batch. Later commands of the same
    // batch skip the block, so the time runs on over the whole batch.
    if (!batchClock.isValid()) {
        batchClock.start();
        // One outcome at a time: a new batch clears the last one; the refresh that
        // follows a batch must not wipe out its summary.
        if (!followUp) {
            label_failure->hide();
            label_message->hide();
            button_reinstall->hide();
        }
        // Enabled only at the start of a batch. After a click on Stop the button therefore stays
        // grey, even if another command of that batch still starts.
        button_stop->setEnabled(true);
    }
    showsProgress = changesPackages(type);
    progressBar->setVisible(showsProgress);
    label_package->setVisible(showsProgress);
    // A range of 0 to 0 makes Qt draw a busy bar. It also leaves the maximum at 0, from which
    // commandFinished() can tell that no step was named.
    progressBar->setRange(0, 0); // busy until the tool names its first step
    label_package->clear();
    showElapsed();
    label_elapsed->show();
    button_stop->show();
}

// Handles one step named by the tool. It turns the bar on even if the command type had not asked
// for one, and hides the status text, since the package label takes over.
void UIMainStatusBarPrivate::progress(const ProgressStep &step)
{
    showsProgress = true;
    label_status->hide();
    const bool removing = step.action == ProgressStep::Removing;
    // The name whole before its version: "tinyport:x64-linux", the "@2.0.0#2" in the tooltip.
    const QString name = step.package.section(QLatin1Char('@'), 0, 0);
    label_package->setText(removing ? UIMainStatusBar::tr("removing %1").arg(name)
                                    : UIMainStatusBar::tr("installing %1").arg(name));
    label_package->setToolTip(removing ? UIMainStatusBar::tr("removing %1").arg(step.package)
                                       : UIMainStatusBar::tr("installing %1").arg(step.package));
    label_package->show();
    // While package i is at work, i - 1 are done: the bar is full only at the end.
    progressBar->setFormat(removing
                               ? UIMainStatusBar::tr("removing %1 of %2").arg(step.index).arg(step.total)
                               : UIMainStatusBar::tr("building %1 of %2").arg(step.index).arg(step.total));
    progressBar->setRange(0, step.total);
    // With step 3 of 5 the range is 0 to 5 and the value 2, while the text reads "building 3 of 5"
    // or "removing 3 of 5".
    progressBar->setValue(step.index - 1);
    progressBar->show();
}

void UIMainStatusBarPrivate::commandFinished()
{
    // progress() leaves the bar one short of the end, so the last step is filled in here: after 5
    // of 5 the value goes from 4 to 5 and the text becomes "5/5". A bar still in its busy state
    // has a maximum of 0 and is left alone.
    if (progressBar->maximum() > 0) {
        progressBar->setFormat(QStringLiteral("%v/%m"));
        progressBar->setValue(progressBar->maximum());
    }
}

// Turns the summary into one line: red for a failure, plain for the rest, with the packages listed
// in the tooltip. It first closes the batch by making the clock invalid, so that the next command
// counts as the start of a new one.
void UIMainStatusBarPrivate::batchFinished(const BatchSummary &summary)
{
    batchClock.invalidate();
    showsProgress = false;
    button_stop->setEnabled(false);
    bool packageFailed = false;
    for (const PackageOutcome &p : summary.packages)
        packageFailed = packageFailed || p.state == PackageOutcome::Failed;
    const QString outcome = batchOutcomeText(summary);
    QStringList details;
    for (const PackageOutcome &p : summary.packages)
        details << outcomeLine(p);
    details += summary.cacheWarnings;
    // A failed package does not count when the user stopped the batch. A problem with the tool or
    // an entry in failures counts even then.
    const bool failed =
        !summary.toolProblem.isEmpty() || (packageFailed && !summary.stopped) || !summary.failures.isEmpty();
    // Takes away only a red line left by a query. One left by a batch with packages stays through
    // the refresh that follows it, which would otherwise erase it before it was read.
    if (!failed && failureOfAQuery)
        label_failure->hide();
    // A failed batch without any package in its summary is taken for a query. A successful one
    // leaves the flag as it was.
    if (failed)
        failureOfAQuery = summary.packages.isEmpty();
    if (!summary.toolProblem.isEmpty() || (packageFailed && !summary.stopped)) {
        label_failure->setText(outcome);
        label_failure->setToolTip(details.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                                  (summary.causes.isEmpty()
                                       ? UIMainStatusBar::tr("Show the command output")
                                       : UIMainStatusBar::tr("Show what failed and why")));
        label_failure->show();
    } else if (!summary.failures.isEmpty()) {
        label_failure->setText(batchFailureText(summary.failures));
        label_failure->setToolTip(label_failure->text() + QStringLiteral("\n\n") +
                                  UIMainStatusBar::tr("Show the command output"));
        label_failure->show();
    }
    // What went well, or a Stop, is said plainly, never in the failure's red.
    if (label_failure->isHidden() && !outcome.isEmpty()) {
        label_message->setText(outcome);
        label_message->setToolTip(details.isEmpty() ? outcome : details.join(QLatin1Char('\n')));
        label_message->show();
    }
    // A rebuild stopped midway leaves packages removed: one click asks to put them back.
    QStringList removed;
    // A package may appear in the summary more than once; the list names it once and keeps the
    // order of the summary.
    for (const PackageOutcome &p : summary.packages)
        if (p.state == PackageOutcome::RemovedNotReinstalled && !removed.contains(p.package))
            removed << p.package;
    if (!removed.isEmpty()) {
        // Kept for the click, which can come long after the summary is gone. A later batch
        // replaces the list only if it leaves packages removed too.
        removedNotReinstalled = removed;
        button_reinstall->setToolTip(
            UIMainStatusBar::tr("Show the plan to install %1 again").arg(removed.join(QStringLiteral(", "))));
        button_reinstall->show();
    }
}

UIMainStatusBar::UIMainStatusBar(QWidget *parent) : QWidget(parent), d(new UIMainStatusBarPrivate)
{
    d->q = this;
    d->setupUi(this);
    d->timer = new QTimer(this);
    d->timer->setObjectName(QStringLiteral("spinnerTimer"));
    // Every widget made in setupUi() is named here. A child that is not hidden explicitly would
    // appear together with the bar, placeholder texts included.
    const QList<QWidget *> hidden{d->label,          d->label_status,  d->progressBar,
                                  d->label_package,  d->label_elapsed, d->button_stop,
                                  d->label_failure,  d->label_message, d->button_reinstall,
                                  d->label_settings, d->label_closing, d->button_cancelClose};
    for (QWidget *w : hidden)
        w->hide();
    // As tall at rest as at work: a batch must not change the window's size.
    setMinimumHeight(qMax(d->button_stop->sizeHint().height(), d->progressBar->sizeHint().height()));
    // A QLabel has no clicked signal, so the filter has to watch for the mouse release.
    d->label_failure->installEventFilter(this);
    connect(d->button_cancelClose, &QPushButton::clicked, this, [this] {
        showCloseWhenDone(false);
        emit closeCancelled();
    });
    connect(d->timer, &QTimer::timeout, d->timer, [this] { d->tick(); });
    // Only asks for the packages to be installed again; the bar starts no command of its own here.
    connect(d->button_reinstall, &QPushButton::clicked, this,
            [this] { emit reinstallRequested(d->removedNotReinstalled); });
}

UIMainStatusBar::~UIMainStatusBar() {}

// Ties the bar to the runner whose work it shows. Call it once: a second call would add a second
// set of connections, and each signal would be handled twice.
void UIMainStatusBar::follow(VCPKGProcess *runner)
{
    d->runner = runner;
    connect(runner, &VCPKGProcess::commandStarted, this,
            [this](CommandType type, const QStringList &, const QString &status, bool followUp) {
                // commandStarted() goes first because it opens the batch and starts the clock,
                // which the ticks begun by start() then read.
                d->commandStarted(type, followUp);
                d->start(type, status);
            });
    connect(runner, &VCPKGProcess::progressChanged, this,
            [this](const ProgressStep &step) { d->progress(step); });
    connect(runner, &VCPKGProcess::commandFinished, this, [this] { d->commandFinished(); });
    connect(runner, &VCPKGProcess::batchFinished, this, [this](const BatchSummary &summary) {
        d->batchFinished(summary);
        // Only marks the end; the next tick does the hiding. If the follow-up refresh starts
        // within those 200 ms, start() sets the value back to 1 and the line goes on without a
        // flicker.
        d->running = 0;
    });
    connect(d->button_stop, &QPushButton::clicked, d->button_stop, [this] {
        // Disabled before stop() is called, so a second click cannot ask again while the command
        // is ending. The next batch enables it.
        d->button_stop->setEnabled(false);
        d->runner->stop();
    });
}

// Shares its label with the outcome of a batch, so whichever comes later is the one shown. An
// empty text hides the label, and so does the start of a batch that is not a follow-up.
void UIMainStatusBar::showMessage(const QString &text)
{
    d->label_message->setText(text);
    d->label_message->setToolTip(text);
    d->label_message->setVisible(!text.isEmpty());
}

// Changes only what is visible and keeps no state. A click on the cancel button comes through here
// as well, before closeCancelled is emitted.
void UIMainStatusBar::showCloseWhenDone(bool waiting)
{
    d->label_closing->setVisible(waiting);
    d->button_cancelClose->setVisible(waiting);
}

// Has a label to itself, which no batch touches: the warning stays until this is called with an
// empty text.
void UIMainStatusBar::setSettingsWarning(const QString &text)
{
    d->label_settings->setText(text);
    d->label_settings->setVisible(!text.isEmpty());
}

// Makes the failure label work like a button for the left mouse button. That release is used up
// here; every other event, on this label or elsewhere, goes on to QWidget.
bool UIMainStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->label_failure && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Looked at: what failed is in the dialog or the pane it opens, not on every tab any longer.
        d->label_failure->hide();
        emit failureActivated();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
