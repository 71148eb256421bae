/*
 * Lets the user add a configure preset to one of a project's two presets files and see the result
 * first. reload() reads both files into memory, preview() builds the new text from that copy and
 * sets the label and the Save button, and save() leads to write(), directly or through a question.
 * What is written is the text last previewed, so unchangedOnDisk() compares the files with the
 * copy before the question and again before the write. Ticking the box swaps which file is edited
 * and which one is only checked for its names.
 */
#include "cmakeusage/UICMakePresetDialog.h"

#include "app/FileHelpers.h"
#include "cmakeusage/CMakePresets.h"
#include "cmakeusage/CMakeUsage.h"
#include "common/FixedFont.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The dialog's widgets and state. read, readProblem, other and otherNames belong together and are
// set by reload(); edit is made from them by preview() and is out of date until that has run.
class UICMakePresetDialogPrivate
{
public:
    void setupUi(QDialog *dialog);
    QString fileName() const;
    QString path() const { return QDir(folder).filePath(fileName()); }
    QString otherFileName() const;
    // The file as it is on disk now; problem: why it is not to be edited.
    QByteArray readPresets(const QString &file, QString *problem) const;
    // Reads both presets files as they are now (on opening, and when the file or the disk changes).
    void reload();
    // Shows the file as it will be with the name typed: no file is read for a keystroke.
    void preview();
    void save();
    void write();
    bool unchangedOnDisk();

    UICMakePresetDialog *q = nullptr;
    QLineEdit *lineEdit_presetName = nullptr;
    QCheckBox *checkBox_userPresets = nullptr;
    QLabel *label_presetFile = nullptr;
    QPlainTextEdit *plainTextEdit_preview = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QPushButton *button_savePreset = nullptr;

    QString folder;
    QString toolchain;
    QString triplet;
    QByteArray read; // the file as the preview was made from it
    // Empty when the file can be edited or does not exist yet; otherwise preview() shows it as the
    // error and Save stays disabled.
    QString readProblem;
    QByteArray other; // the other presets file, whose names this one must not repeat
    QStringList otherNames;
    // The last preview's result: its json is what write() puts on disk, and its nameTaken decides
    // whether save() asks.
    PresetsEdit edit;
};

// Makes and lays out the widgets, which the dialog owns as their parent. Nothing is connected yet,
// so filling in the default name sets off no preview before the files are read.
void UICMakePresetDialogPrivate::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UICMakePresetDialog"));
    dialog->setWindowTitle(UICMakePresetDialog::tr("Add CMake preset"));
    dialog->resize(640, 520);
    auto *verticalLayout = new QVBoxLayout(dialog);
    auto *form = new QFormLayout;
    lineEdit_presetName = new QLineEdit(QStringLiteral("vcpkg"), dialog);
    lineEdit_presetName->setObjectName(QStringLiteral("lineEdit_presetName"));
    form->addRow(UICMakePresetDialog::tr("Preset name"), lineEdit_presetName);
    checkBox_userPresets = new QCheckBox(
        UICMakePresetDialog::tr("In CMakeUserPresets.json, the file of this machine's user"), dialog);
    checkBox_userPresets->setObjectName(QStringLiteral("checkBox_userPresets"));
    checkBox_userPresets->setToolTip(UICMakePresetDialog::tr(
        "The toolchain's path is this machine's: a project shared with others keeps it out of the "
        "CMakePresets.json it commits"));
    form->addRow(QString(), checkBox_userPresets);
    verticalLayout->addLayout(form);
    label_presetFile = new QLabel(dialog);
    label_presetFile->setObjectName(QStringLiteral("label_presetFile"));
    label_presetFile->setTextFormat(Qt::PlainText);
    label_presetFile->setWordWrap(true);
    verticalLayout->addWidget(label_presetFile);
    plainTextEdit_preview = new QPlainTextEdit(dialog);
    plainTextEdit_preview->setObjectName(QStringLiteral("plainTextEdit_preview"));
    plainTextEdit_preview->setReadOnly(true);
    plainTextEdit_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    plainTextEdit_preview->setFont(fixedWidthFont());
    verticalLayout->addWidget(plainTextEdit_preview, 1);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    // The box makes this button itself. Its click is connected to save(), so pressing it does not
    // close the dialog; only a successful write does.
    button_savePreset = buttonBox->button(QDialogButtonBox::Save);
    button_savePreset->setObjectName(QStringLiteral("button_savePreset"));
    verticalLayout->addWidget(buttonBox);
}

// Follows the box at the moment of the call, and path() with it. After a toggle the copies in
// memory belong to the other file until reload() has run.
QString UICMakePresetDialogPrivate::fileName() const
{
    return checkBox_userPresets->isChecked() ? QStringLiteral("CMakeUserPresets.json")
                                             : QStringLiteral("CMakePresets.json");
}

QString UICMakePresetDialogPrivate::otherFileName() const
{
    return checkBox_userPresets->isChecked() ? QStringLiteral("CMakePresets.json")
                                             : QStringLiteral("CMakeUserPresets.json");
}

// An absent file gives empty bytes and leaves problem alone; one that cannot be used gives empty
// bytes and a reason. Callers need problem to tell the two apart, and must pass it in empty, since
// success does not clear it.
QByteArray UICMakePresetDialogPrivate::readPresets(const QString &file, QString *problem) const
{
    const QString filePath = QDir(folder).filePath(file);
    // exists() follows links and is false for a link whose target is gone. The second test sends
    // such a link on to the read instead of treating it as a file yet to be made.
    if (!QFileInfo::exists(filePath) && !QFileInfo(filePath).isSymLink())
        return {};
    // A FIFO, a device or a huge file named so is never read whole on the window's thread.
    const FileRead read = readRegularFile(filePath, presetsFileLimit);
    if (!read.ok())
        *problem = read.problem;
    else if (read.cut)
        *problem = UICMakePresetDialog::tr("it is larger than %1 KiB").arg(presetsFileLimit / 1024);
    // A cut file is given back as empty, since half a JSON text must not be compared or edited as
    // if it were the whole.
    return read.ok() && !read.cut ? read.bytes : QByteArray();
}

void UICMakePresetDialogPrivate::reload()
{
    readProblem.clear();
    read = readPresets(fileName(), &readProblem);
    QString otherProblem;
    other = readPresets(otherFileName(), &otherProblem);
    otherNames = configurePresetNames(other);
}

void UICMakePresetDialogPrivate::preview()
{
    const QString name = lineEdit_presetName->text().trimmed();
    // A file that could not be read takes the same path as one that is not valid JSON: an edit
    // with an error and no text.
    edit = readProblem.isEmpty() ? withConfigurePreset(read, name, toolchain, triplet)
                                 : PresetsEdit{{}, readProblem, false};
    const bool clash = otherNames.contains(name);
    plainTextEdit_preview->setPlainText(QString::fromUtf8(edit.json));
    const QString shown = QDir::toNativeSeparators(path());
    // The order matters: an error rules out saving, a clash with the other file needs another
    // name, and a name taken in this file can still be saved after the question.
    if (!edit.error.isEmpty())
        label_presetFile->setText(
            UICMakePresetDialog::tr("%1 cannot take a preset (%2): it is left as it is.")
                .arg(shown, edit.error));
    else if (clash)
        label_presetFile->setText(
            UICMakePresetDialog::tr("%1 has a configure preset named %2 already, and CMake refuses a "
                                    "name that both presets files give: choose another name.")
                .arg(otherFileName(), name));
    else if (edit.nameTaken)
        label_presetFile->setText(
            UICMakePresetDialog::tr("%1 has a configure preset named %2: Save asks before replacing it.")
                .arg(shown, name));
    else
        label_presetFile->setText(
            read.isEmpty() ? UICMakePresetDialog::tr("%1 will be made:").arg(shown)
                           : UICMakePresetDialog::tr("%1 will gain the preset %2:").arg(shown, name));
    button_savePreset->setEnabled(edit.error.isEmpty() && !name.isEmpty() && !clash);
}

// False has side effects: the files are read again, the preview is rebuilt, and the caller must
// stop so that the user sees the new text first. The problem is compared too, because a file that
// has become unreadable gives the same empty bytes as an absent one.
bool UICMakePresetDialogPrivate::unchangedOnDisk()
{
    QString problem, otherProblem;
    if (readPresets(fileName(), &problem) == read && problem == readProblem &&
        readPresets(otherFileName(), &otherProblem) == other)
        return true;
    // Changed since it was shown (an editor, git): shown again, not written over.
    reload();
    preview();
    // Comes after preview(), which sets this label itself and would otherwise overwrite the
    // notice.
    label_presetFile->setText(
        UICMakePresetDialog::tr("%1 changed on disk and is shown again: look at it and save again.")
            .arg(QDir::toNativeSeparators(path())));
    return false;
}

// The disk is checked before nameTaken is looked at, so the choice to ask rests on the file as it
// is now.
void UICMakePresetDialogPrivate::save()
{
    if (!unchangedOnDisk())
        return;
    if (!edit.nameTaken)
        return write();
    auto *question =
        new QMessageBox(QMessageBox::Question, UICMakePresetDialog::tr("Replace the preset?"),
                        UICMakePresetDialog::tr("%1 has a configure preset named %2. Replace it?")
                            .arg(fileName(), lineEdit_presetName->text().trimmed()),
                        QMessageBox::Cancel, q);
    question->setObjectName(QStringLiteral("presetReplaceQuestion"));
    // The box lives on the heap because open() returns at once; this attribute frees it when it
    // closes. Cancel has no handler and leaves the file alone.
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *replace = question->addButton(UICMakePresetDialog::tr("Replace"), QMessageBox::AcceptRole);
    replace->setObjectName(QStringLiteral("button_replacePreset"));
    QObject::connect(replace, &QPushButton::clicked, q, [this] { write(); });
    question->open();
}

void UICMakePresetDialogPrivate::write()
{
    // Again right before writing: the question may have stood open while an editor saved.
    if (!unchangedOnDisk())
        return;
    QString error;
    // A failed write leaves the dialog open with the reason in the label, so the name and choice
    // are kept for another try.
    if (!writeFileAtomically(path(), edit.json, &error)) {
        label_presetFile->setText(UICMakePresetDialog::tr("%1 could not be written: %2")
                                      .arg(QDir::toNativeSeparators(path()), error));
        return;
    }
    emit q->statusMessage(UICMakePresetDialog::tr("%1 written: cmake --preset %2 configures with vcpkg")
                              .arg(fileName(), lineEdit_presetName->text().trimmed()));
    q->accept();
}

// The folder, toolchain path and triplet must be set before the first reload() and preview(),
// which use them, and setupUi() must have made the widgets they read. Both run once at the end so
// the dialog opens with its preview filled in.
UICMakePresetDialog::UICMakePresetDialog(const QString &projectFolder, const QString &toolRoot,
                                         const QString &triplet, QWidget *parent)
    : QDialog(parent), d(new UICMakePresetDialogPrivate)
{
    d->q = this;
    d->folder = projectFolder;
    d->toolchain = toolchainFile(toolRoot);
    d->triplet = triplet;
    d->setupUi(this);
    connect(d->lineEdit_presetName, &QLineEdit::textChanged, this, [this] { d->preview(); });
    // Reading comes first: without it, the preview would put the preset into the previous file's
    // content under the new file's name.
    connect(d->checkBox_userPresets, &QCheckBox::toggled, this, [this] {
        d->reload();
        d->preview();
    });
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(d->button_savePreset, &QPushButton::clicked, this, [this] { d->save(); });
    d->reload();
    d->preview();
}

UICMakePresetDialog::~UICMakePresetDialog() = default;
