/*
 * Publishes a port of a registry clone, or verifies the clone's versions, by driving a
 * PortPublisher and showing its steps as they run. Both actions clear the earlier output and
 * disable the buttons; refused, published or verified enables them again. After a publish, a
 * project that uses this clone as a registry is offered a move of its baseline to the new commit,
 * in a dialog of its own. A publish still running when this dialog is destroyed is detached and
 * goes on to its end.
 */
#include "registries/UIPublishPortDialog.h"

#include "app/FileHelpers.h"
#include "common/PageForm.h"
#include "failures/UILogViewer.h"
#include "formats/RegistryConfiguration.h"
#include "registries/PortPublisher.h"
#include "registries/RegistryScratch.h"
#include "registries/UIRegistryBaselineDialog.h"
#include "runner/VCPKGProcess.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Item data on the problem rows: the row's index into the problems list.
constexpr int ProblemRole = Qt::UserRole + 1;
}

// The dialog's widgets and state. The publisher starts as a child of the dialog like the widgets,
// but the destructor may release it to live longer.
class UIPublishPortDialogPrivate
{
public:
    void setupUi(QDialog *dialog);
    void fillPorts(const QString &chosen);
    void setBusy(bool busy);
    void showProblems(const QList<VersionProblem> &problems, bool clean);
    void openProblem(QTreeWidgetItem *item);
    // The project's registry served from this clone, or -2 when none is.
    int projectRegistryOfClone() const;

    UIPublishPortDialog *q = nullptr;
    PortPublisher *publisher = nullptr;
    QString project;
    QStringList dependencies;
    // The commit of the last successful publish in this dialog, kept for the baseline dialog,
    // which is opened by a later click.
    QString publishedCommit;
    // True from publish() until refused or published arrives. A verification does not set it,
    // since the destructor uses it to decide whether the publisher has to outlive the dialog.
    bool publishing = false;
    // The rows of treeWidget_problems point into this list by index, so the list and the rows have
    // to be replaced together, as showProblems() does.
    QList<VersionProblem> problems;
    QLineEdit *lineEdit_clone = nullptr;
    QPushButton *pushButton_browseClone = nullptr;
    QComboBox *comboBox_port = nullptr;
    QTreeWidget *treeWidget_steps = nullptr;
    QLabel *label_result = nullptr;
    QTreeWidget *treeWidget_problems = nullptr;
    QPushButton *button_publish = nullptr;
    QPushButton *button_verify = nullptr;
    QPushButton *button_moveBaseline = nullptr;
};

void UIPublishPortDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UIPublishPortDialog"));
    dialog->setWindowTitle(UIPublishPortDialog::tr("Publish a port"));
    dialog->resize(760, 620);
    auto *verticalLayout = new QVBoxLayout(dialog);
    auto *form = new QFormLayout;
    auto *cloneRow = new QHBoxLayout;
    lineEdit_clone = new QLineEdit(dialog);
    lineEdit_clone->setObjectName(QStringLiteral("lineEdit_clone"));
    cloneRow->addWidget(lineEdit_clone, 1);
    pushButton_browseClone =
        rowButton(cloneRow, dialog, "pushButton_browseClone", UIPublishPortDialog::tr("Browse…"));
    form->addRow(UIPublishPortDialog::tr("Registry clone:"), cloneRow);
    comboBox_port = new QComboBox(dialog);
    comboBox_port->setObjectName(QStringLiteral("comboBox_port"));
    form->addRow(UIPublishPortDialog::tr("Port:"), comboBox_port);
    verticalLayout->addLayout(form);
    treeWidget_steps = new QTreeWidget(dialog);
    treeWidget_steps->setObjectName(QStringLiteral("treeWidget_steps"));
    treeWidget_steps->setHeaderLabels({UIPublishPortDialog::tr("Step"), UIPublishPortDialog::tr("Result")});
    treeWidget_steps->setColumnWidth(0, 420);
    verticalLayout->addWidget(treeWidget_steps, 2);
    label_result = messageLabel(dialog, "label_result");
    verticalLayout->addWidget(label_result);
    treeWidget_problems = new QTreeWidget(dialog);
    treeWidget_problems->setObjectName(QStringLiteral("treeWidget_problems"));
    treeWidget_problems->setRootIsDecorated(false);
    treeWidget_problems->setHeaderLabels({UIPublishPortDialog::tr("Level"), UIPublishPortDialog::tr("File"),
                                          UIPublishPortDialog::tr("Message")});
    treeWidget_problems->setToolTip(
        UIPublishPortDialog::tr("Double-click a row to open its file at the line"));
    // Takes no room until a verification finds something.
    treeWidget_problems->hide();
    verticalLayout->addWidget(treeWidget_problems, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    button_publish = buttons->addButton(UIPublishPortDialog::tr("Publish"), QDialogButtonBox::ActionRole);
    button_publish->setObjectName(QStringLiteral("button_publish"));
    button_verify =
        buttons->addButton(UIPublishPortDialog::tr("Verify versions"), QDialogButtonBox::ActionRole);
    button_verify->setObjectName(QStringLiteral("button_verify"));
    button_moveBaseline =
        buttons->addButton(UIPublishPortDialog::tr("Use it in the project…"), QDialogButtonBox::ActionRole);
    button_moveBaseline->setObjectName(QStringLiteral("button_moveBaseline"));
    button_moveBaseline->setToolTip(
        UIPublishPortDialog::tr("Moves the project's baseline for this registry to the new commit"));
    // Shown once a port is published and the project is found to use this clone; publish() hides
    // it again.
    button_moveBaseline->hide();
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("button_close"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    verticalLayout->addWidget(buttons);
}

// Lists the folders under the clone's ports/ by name, each taken as a port, and selects chosen if
// it is among them. Publish is enabled when there is at least one.
void UIPublishPortDialogPrivate::fillPorts(const QString &chosen)
{
    comboBox_port->clear();
    const QString clone = lineEdit_clone->text().trimmed();
    // Without this an empty field would give the relative path "ports", and the folders listed
    // would be those below the program's current directory.
    if (clone.isEmpty()) {
        button_publish->setEnabled(false);
        return;
    }
    const QDir ports(QDir(clone).filePath(QStringLiteral("ports")));
    for (const QFileInfo &info : ports.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        comboBox_port->addItem(info.fileName());
    // findText() gives -1 for a port this clone does not have, and qMax turns that into 0, the
    // first port.
    comboBox_port->setCurrentIndex(qMax(0, comboBox_port->findText(chosen)));
    button_publish->setEnabled(comboBox_port->count() > 0);
}

// Publish needs a port as well as an idle publisher; verifying covers the whole clone, so it
// depends on busy alone.
void UIPublishPortDialogPrivate::setBusy(bool busy)
{
    button_publish->setEnabled(!busy && comboBox_port->count() > 0);
    button_verify->setEnabled(!busy);
}

// Gives the index in configuration.registries, or -1 when it is the default registry that matches.
// A caller has to test for greater than -2, not for a positive number, or it would miss the
// default and the first registry.
int UIPublishPortDialogPrivate::projectRegistryOfClone() const
{
    if (project.isEmpty())
        return -2;
    const RegistryConfiguration configuration = readRegistryConfiguration(project);
    // Made absolute and cleaned so that plain string comparison works: "/srv/reg/" and
    // "/srv/x/../reg" both become "/srv/reg".
    const QString clone = QDir::cleanPath(QDir(lineEdit_clone->text().trimmed()).absolutePath());
    const QString origin = cloneOriginUrl(clone);
    // The project names the clone itself, or the repository it was cloned from (once pushed, the commit is
    // there).
    auto isThisClone = [&](const RegistryDeclaration &registry) {
        if (registry.kind != RegistryDeclaration::Kind::Git)
            return false;
        // The origin has to equal the declared location letter for letter, so "team/reg" does not
        // match "team/reg.git". The test for an empty origin keeps a clone without one from
        // matching a declaration whose location is empty.
        return QDir::cleanPath(reachableLocation(project, registry.location)) == clone ||
               (!origin.isEmpty() && registry.location == origin);
    };
    // The first match wins, and the default registry is tried after the listed ones.
    for (int i = 0; i < configuration.registries.size(); ++i)
        if (isThisClone(configuration.registries.at(i)))
            return i;
    return isThisClone(configuration.defaultRegistry) ? -1 : -2;
}

// Stores the findings and rebuilds the rows from them. The sentence in the label follows clean, as
// the publisher judged it, while the pane's visibility follows whether there is any finding to
// list.
void UIPublishPortDialogPrivate::showProblems(const QList<VersionProblem> &found, bool clean)
{
    problems = found;
    treeWidget_problems->clear();
    treeWidget_problems->setVisible(!found.isEmpty());
    for (int i = 0; i < found.size(); ++i) {
        const VersionProblem &problem = found.at(i);
        auto *item = new QTreeWidgetItem(treeWidget_problems);
        item->setText(0, problem.level == VersionProblem::Level::Error ? UIPublishPortDialog::tr("error")
                         : problem.level == VersionProblem::Level::Warning
                             ? UIPublishPortDialog::tr("warning")
                             : UIPublishPortDialog::tr("note"));
        item->setText(1, QDir::toNativeSeparators(problem.path));
        item->setText(2, problem.message);
        // The column shows the message alone; the tooltip adds the details, one per line.
        item->setToolTip(2, (QStringList{problem.message} + problem.details).join(QLatin1Char('\n')));
        // The index, not the text, ties the row to its problem, so openProblem() gets the whole
        // record back.
        item->setData(0, ProblemRole, i);
    }
    treeWidget_problems->resizeColumnToContents(0);
    label_result->setText(
        clean ? UIPublishPortDialog::tr("Every version of the registry matches its port's files.")
              : UIPublishPortDialog::tr(
                    "vcpkg x-ci-verify-versions found problems: double-click one to open its file."));
}

// Opens the file a problem is about, at its line. value() returns an empty problem for an index
// out of range, which then ends at the test for an empty path.
void UIPublishPortDialogPrivate::openProblem(QTreeWidgetItem *item)
{
    const VersionProblem problem = problems.value(item->data(0, ProblemRole).toInt());
    if (problem.path.isEmpty())
        return;
    QString file = problem.path;
    if (QFileInfo(file).isDir()) // a port's folder: its manifest
        file = QDir(file).filePath(QStringLiteral("vcpkg.json"));
    // The line is looked up in the file as it is now, so an edit made since the verification is
    // taken into account.
    const int line = problemLine(problem, QString::fromUtf8(readFileBytes(file)));
    UILogViewer::open(file, lineEdit_clone->text().trimmed(), q, line);
}

UIPublishPortDialog::UIPublishPortDialog(const QString &clone, const QString &port,
                                         const QString &projectFolder, const QStringList &dependencies,
                                         QWidget *parent)
    : QDialog(parent), d(new UIPublishPortDialogPrivate)
{
    d->q = this;
    d->project = projectFolder;
    d->dependencies = dependencies;
    d->setupUi(this);
    d->publisher = new PortPublisher(VCPKGProcess::instance(), this);
    // fillPorts() reads the clone from the line edit, so the text has to be set first.
    d->lineEdit_clone->setText(clone);
    d->fillPorts(port);
    // editingFinished waits until the user is done, so the folder is not listed at each keystroke.
    // The current port's name is taken before fillPorts() clears the box, which keeps the
    // selection if the new clone has that port too.
    connect(d->lineEdit_clone, &QLineEdit::editingFinished, this,
            [this] { d->fillPorts(d->comboBox_port->currentText()); });
    connect(d->pushButton_browseClone, &QPushButton::clicked, this, [this] {
        const QString chosen =
            QFileDialog::getExistingDirectory(this, tr("Registry clone"), d->lineEdit_clone->text());
        if (chosen.isEmpty())
            return;
        // setText() does not emit editingFinished, so the ports are listed by hand. The empty name
        // selects the first one.
        d->lineEdit_clone->setText(chosen);
        d->fillPorts(QString());
    });
    // Each step gets a row at the end of the pane, marked as running until stepEnded fills in its
    // result.
    connect(d->publisher, &PortPublisher::stepStarted, this, [this](const QString &doing) {
        auto *item = new QTreeWidgetItem(d->treeWidget_steps);
        item->setText(0, doing);
        item->setText(1, tr("running"));
        d->treeWidget_steps->scrollToItem(item);
    });
    connect(d->publisher, &PortPublisher::stepEnded, this,
            [this](const QString &, bool succeeded, const QStringList &output) {
                // The step that ended is taken to be the last row, which holds as long as steps
                // run one after the other. In an empty pane the index is -1 and topLevelItem()
                // gives null.
                QTreeWidgetItem *item =
                    d->treeWidget_steps->topLevelItem(d->treeWidget_steps->topLevelItemCount() - 1);
                if (!item)
                    return;
                item->setText(1, succeeded ? tr("done") : tr("failed"));
                // The output goes below the step, one child row per line; the step's item owns
                // them.
                for (const QString &line : output)
                    (new QTreeWidgetItem(item))->setText(0, line);
            });
    // An end without a result: the reason is shown and the buttons are given back. Clearing
    // publishing tells the destructor that nothing is left to finish.
    connect(d->publisher, &PortPublisher::refused, this, [this](const QString &reason) {
        d->publishing = false;
        d->label_result->setText(reason);
        d->setBusy(false);
    });
    connect(d->publisher, &PortPublisher::published, this,
            [this](const QString &name, const QString &version, const QString &commit, bool already) {
                d->publishing = false;
                d->publishedCommit = commit;
                d->label_result->setText(
                    already ? tr("%1 %2 is published already, at commit %3.").arg(name, version, commit)
                            : tr("%1 %2 is published: the clone is at commit %3. Push the branch so "
                                 "that others can use it.")
                                  .arg(name, version, commit));
                // Looked up after the publish, from the clone now in the field. 0 and above is a
                // listed registry and -1 the default one, and for both the button appears.
                const int registry = d->projectRegistryOfClone();
                d->button_moveBaseline->setVisible(registry > -2);
                // A clone with an origin may be known to the project by that repository, which
                // does not have the new commit until the branch is pushed; the tooltip says so.
                if (registry > -2 && !cloneOriginUrl(d->lineEdit_clone->text().trimmed()).isEmpty())
                    d->button_moveBaseline->setToolTip(
                        tr("Moves the project's baseline for this registry to the new commit: "
                           "push the branch first, so that the repository has it"));
                d->setBusy(false);
            });
    connect(d->publisher, &PortPublisher::verified, this,
            [this](const QList<VersionProblem> &problems, bool clean) {
                d->showProblems(problems, clean);
                d->setBusy(false);
            });
    connect(d->treeWidget_problems, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { d->openProblem(item); });
    connect(d->button_publish, &QPushButton::clicked, this, &UIPublishPortDialog::publish);
    connect(d->button_verify, &QPushButton::clicked, this, &UIPublishPortDialog::verify);
    // The registry's index is worked out again at the click, so it fits the configuration as it is
    // then. open() returns at once, so the dialog lives on the heap and deletes itself when
    // closed; its signals are passed on as this dialog's own.
    connect(d->button_moveBaseline, &QPushButton::clicked, this, [this] {
        auto *dialog = new UIRegistryBaselineDialog(d->project, d->projectRegistryOfClone(), d->dependencies,
                                                    d->publishedCommit, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &UIRegistryBaselineDialog::configurationWritten, this,
                &UIPublishPortDialog::configurationWritten);
        connect(dialog, &UIRegistryBaselineDialog::planRead, this, &UIPublishPortDialog::planRead);
        dialog->open();
    });
}

UIPublishPortDialog::~UIPublishPortDialog()
{
    // The clone's line edit loses its focus as the widgets go, after the private part has.
    d->lineEdit_clone->disconnect(this);
    // A publish dropped half-way would leave the port committed and its versions not: it goes on
    // to its end (each step still in the pane, Stop still ends it) and then goes.
    if (!d->publishing)
        return;
    PortPublisher *publisher = d->publisher;
    // Without a parent it is no longer deleted along with the dialog's children.
    publisher->setParent(nullptr);
    // From here the publisher has no owner, so whichever of its two endings comes first has to
    // delete it. deleteLater() waits for the event loop, because the publisher is still emitting
    // the signal at that moment.
    connect(publisher, &PortPublisher::refused, publisher, &QObject::deleteLater);
    connect(publisher, &PortPublisher::published, publisher, &QObject::deleteLater);
}

// The buttons and the publishing flag are set before the publisher is called. If it refuses from
// within that call, its handler resets them, and setting them afterwards would leave the dialog
// busy for good.
void UIPublishPortDialog::publish()
{
    d->treeWidget_steps->clear();
    d->label_result->clear();
    d->button_moveBaseline->hide();
    d->setBusy(true);
    d->publishing = true;
    d->publisher->publish(d->lineEdit_clone->text().trimmed(), d->comboBox_port->currentText());
}

// Leaves publishing alone, so closing the dialog during a verification deletes the publisher with
// it. The baseline button is not hidden either: a commit published earlier can still be used.
void UIPublishPortDialog::verify()
{
    d->treeWidget_steps->clear();
    d->label_result->clear();
    d->setBusy(true);
    d->publisher->verify(d->lineEdit_clone->text().trimmed());
}
