/*
 * Lists failed packages with their causes and logs, and offers what can be done about the selected
 * one: read a log, see the output, copy the issue text or follow the report link. The constructor
 * fills a two-level tree, with a package on top and its logs beneath, and stores in each row the
 * index of its cause. A change of selection runs showCurrent(), which sets the buttons and labels
 * anew from currentCause() and currentLog(). The buttons ask those same two methods again when
 * clicked.
 */
#include "failures/UIFailureDialog.h"

#include "common/OpenPolicy.h"
#include "failures/UILogViewer.h"
#include "formats/FailureCause.h"
#include "formats/PackageSpec.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Package rows and log rows both carry CauseRole, so a selected log still leads to its cause.
// LogRole is set on log rows alone, which is how the two kinds are told apart.
constexpr int CauseRole = Qt::UserRole + 1; // index into the causes
constexpr int LogRole = Qt::UserRole + 2;   // a log's path
} // namespace

class UIFailureDialogPrivate
{
public:
    // The pointer leads into the causes list, which is filled once in the constructor and not
    // changed afterwards. It is null when no row is selected, and callers have to check for that.
    const FailureCause *currentCause() const
    {
        QTreeWidgetItem *item = treeWidget_failures->currentItem();
        if (!item)
            return nullptr;
        const int index = item->data(0, CauseRole).toInt();
        return index >= 0 && index < causes.size() ? &causes.at(index) : nullptr;
    }
    // A log row gives its own path. A package row gives the cause's firstLog or, if that is empty,
    // the first of its logs; value(0) returns an empty string for an empty list, so a cause
    // without logs gives an empty path.
    QString currentLog() const
    {
        QTreeWidgetItem *item = treeWidget_failures->currentItem();
        if (!item)
            return QString();
        const QString log = item->data(0, LogRole).toString();
        const FailureCause *cause = currentCause();
        return !log.isEmpty() ? log
               : cause        ? (cause->firstLog.isEmpty() ? cause->logs.value(0) : cause->firstLog)
                              : QString();
    }
    void showCurrent();

    // The dialog's own copy, addressed by the index in CauseRole.
    QList<FailureCause> causes;
    QString toolRoot;
    QTreeWidget *treeWidget_failures = nullptr;
    QLabel *label_help = nullptr;
    QLabel *label_report = nullptr;
    QPushButton *pushButton_openLog = nullptr;
    QPushButton *pushButton_openInEditor = nullptr;
    QPushButton *pushButton_showOutput = nullptr;
    QPushButton *pushButton_copyIssue = nullptr;
};

// Works without a selection too: the cause is then null and the path empty, which turns the
// buttons that depend on them off and hides both labels.
void UIFailureDialogPrivate::showCurrent()
{
    const FailureCause *cause = currentCause();
    const QString log = currentLog();
    pushButton_openLog->setEnabled(!log.isEmpty());
    // The desktop's program gets a file of the tool's alone, whatever the output named.
    pushButton_openInEditor->setEnabled(OpenPolicy::isToolFile(log, toolRoot));
    pushButton_showOutput->setEnabled(cause);
    pushButton_copyIssue->setEnabled(cause && !cause->issueBody.isEmpty());
    QStringList help;
    if (cause && !cause->help().isEmpty())
        help << cause->help();
    if (cause && !cause->logProblem.isEmpty())
        help << cause->logProblem;
    // The cause's help and the problem with its log share one label, a line for each. With
    // neither, the label is hidden and takes no space.
    label_help->setText(help.join(QLatin1Char('\n')));
    label_help->setVisible(!help.isEmpty());
    if (cause && !cause->issueUrl.isEmpty()) {
        // The address itself, so that the user sees where it goes; a link only
        // for https, and opened only when the user follows it.
        const QUrl url(cause->issueUrl, QUrl::StrictMode);
        // The label shows rich text, so characters such as < and & in the address must be escaped
        // or they would be read as markup.
        const QString address = cause->issueUrl.toHtmlEscaped();
        // An address that is not accepted as a web address is shown as plain words without a link.
        // The inner arg() takes both values in one call, so that a percent escape in the address
        // is not mistaken for a place to fill.
        label_report->setText(
            OpenPolicy::isWebAddress(url, false)
                ? UIFailureDialog::tr("vcpkg suggests reporting it: %1")
                      .arg(QStringLiteral("<a href=\"%1\">%2</a>")
                               .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), address))
                : UIFailureDialog::tr("vcpkg suggests reporting it: %1").arg(address));
        label_report->show();
    } else {
        label_report->hide();
    }
}

UIFailureDialog::UIFailureDialog(const QList<FailureCause> &causes, const QString &toolRoot, QWidget *parent)
    : QDialog(parent), d(new UIFailureDialogPrivate)
{
    // Stored before the tree is built, because selecting a row runs showCurrent(), which reads
    // both.
    d->causes = causes;
    d->toolRoot = toolRoot;
    setObjectName(QStringLiteral("UIFailureDialog"));
    setWindowTitle(tr("What failed"));
    resize(820, 420);
    auto *layout = new QVBoxLayout(this);
    d->treeWidget_failures = new QTreeWidget(this);
    d->treeWidget_failures->setObjectName(QStringLiteral("treeWidget_failures"));
    d->treeWidget_failures->setHeaderLabels({tr("Package"), tr("Cause")});
    d->treeWidget_failures->header()->setStretchLastSection(true);
    layout->addWidget(d->treeWidget_failures, 1);
    for (int i = 0; i < causes.size(); ++i) {
        const FailureCause &cause = causes.at(i);
        // The first column already names the package, so a summary that begins with the port's
        // name loses it: for a port named zlib, "zlib: build failed" becomes "build failed". Other
        // summaries stay whole.
        const QString port = PackageSpec::parse(cause.package).name + QStringLiteral(": ");
        QString words = cause.summary();
        if (words.startsWith(port))
            words = words.mid(port.size());
        auto *item = new QTreeWidgetItem(d->treeWidget_failures, {cause.package, words});
        item->setData(0, CauseRole, i);
        item->setToolTip(1, words);
        for (const QString &log : cause.logs) {
            auto *child =
                new QTreeWidgetItem(item, {QFileInfo(log).fileName(), QDir::toNativeSeparators(log)});
            child->setData(0, CauseRole, i);
            // The path as it was given; the columns hold only its file name and its native form
            // for reading.
            child->setData(0, LogRole, log);
            child->setToolTip(1, tr("Double-click to open it"));
        }
    }
    d->treeWidget_failures->expandAll();
    d->treeWidget_failures->resizeColumnToContents(0);
    d->label_help = new QLabel(this);
    d->label_help->setObjectName(QStringLiteral("label_help"));
    d->label_help->setTextFormat(Qt::PlainText);
    d->label_help->setWordWrap(true);
    d->label_help->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(d->label_help);
    d->label_report = new QLabel(this);
    d->label_report->setObjectName(QStringLiteral("label_report"));
    d->label_report->setTextFormat(Qt::RichText);
    // The label must not open links by itself: a click has to pass through the handler below,
    // which tests the address again before the desktop gets it.
    d->label_report->setOpenExternalLinks(false);
    connect(d->label_report, &QLabel::linkActivated, this, [](const QString &link) {
        const QUrl url(link, QUrl::StrictMode);
        if (OpenPolicy::isWebAddress(url, false))
            QDesktopServices::openUrl(url);
    });
    layout->addWidget(d->label_report);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("button_close"));
    // Takes the member pointer by reference, so that each call fills in the button that
    // showCurrent() and the handlers use later.
    auto add = [&](QPushButton *&b, const char *name, const QString &text) {
        // The action role leaves the dialog open after a click; only Close rejects it.
        b = buttons->addButton(text, QDialogButtonBox::ActionRole);
        b->setObjectName(QLatin1String(name));
        // Keeps the Enter key from pressing one of these buttons by default.
        b->setAutoDefault(false);
    };
    add(d->pushButton_openLog, "pushButton_openLog", tr("Open log"));
    add(d->pushButton_openInEditor, "pushButton_openInEditor", tr("Open in editor"));
    add(d->pushButton_showOutput, "pushButton_showOutput", tr("Show in Command Output"));
    add(d->pushButton_copyIssue, "pushButton_copyIssue", tr("Copy issue text"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(d->treeWidget_failures, &QTreeWidget::currentItemChanged, this, [this] { d->showCurrent(); });
    // A log row opens its log; a package row, which has no path of its own, asks for the command
    // output instead.
    connect(d->treeWidget_failures, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        const QString log = item->data(0, LogRole).toString();
        if (!log.isEmpty())
            openLog(log);
        else if (const FailureCause *cause = d->currentCause())
            emit showOutputRequested(*cause);
    });
    connect(d->pushButton_openLog, &QPushButton::clicked, this, [this] { openLog(d->currentLog()); });
    connect(d->pushButton_openInEditor, &QPushButton::clicked, this, [this] {
        const QString log = d->currentLog();
        // Returns for a file that is not the tool's, and also when the desktop did open it. Only a
        // failed attempt goes on to the lines below.
        if (!OpenPolicy::isToolFile(log, d->toolRoot) || QDesktopServices::openUrl(QUrl::fromLocalFile(log)))
            return;
        // Nothing visible would happen: the program's own viewer shows it instead.
        emit statusMessage(tr("No program on this desktop opens %1: it is shown here instead")
                               .arg(QFileInfo(log).fileName()));
        openLog(log);
    });
    connect(d->pushButton_showOutput, &QPushButton::clicked, this, [this] {
        if (const FailureCause *cause = d->currentCause())
            emit showOutputRequested(*cause);
    });
    connect(d->pushButton_copyIssue, &QPushButton::clicked, this, [this] {
        const FailureCause *cause = d->currentCause();
        if (!cause)
            return;
        // Read at the click, not when the dialog opens. If reading reports a problem, the message
        // says so and the clipboard keeps what it had.
        const LogText issue = readLogTail(cause->issueBody);
        if (!issue.problem.isEmpty()) {
            emit statusMessage(issue.problem);
            return;
        }
        QApplication::clipboard()->setText(issue.text);
        emit statusMessage(tr("The issue text vcpkg wrote is on the clipboard"));
    });
    // Comes after the widgets and connections exist, since the selection runs showCurrent() at
    // once.
    if (d->treeWidget_failures->topLevelItemCount())
        d->treeWidget_failures->setCurrentItem(d->treeWidget_failures->topLevelItem(0));
    // With no causes nothing gets selected and no signal comes, so this call is what disables the
    // buttons and hides the labels.
    d->showCurrent();
}

UIFailureDialog::~UIFailureDialog() = default;

// Used by the Open log button, by a double click on a log and when the desktop has no program for
// the file. An empty path does nothing.
void UIFailureDialog::openLog(const QString &path)
{
    if (path.isEmpty())
        return;
    UILogViewer::open(path, d->toolRoot, this);
}
