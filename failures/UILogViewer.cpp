/*
 * Shows the end of one log read-only, with a note above the text for whatever the reader has to
 * know. The constructor does all the work in order: it builds the widgets, reads the file once
 * through readLogTail, then either shows the problem and stops or fills in the text and selects a
 * line. Because of that single read, the view does not follow a log that is still growing.
 */
#include "failures/UILogViewer.h"

#include "common/FixedFont.h"
#include "common/OpenPolicy.h"
#include "common/UIFindBar.h"
#include "formats/FailureCause.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QUrl>
#include <QVBoxLayout>

UILogViewer::UILogViewer(const QString &path, const QString &toolRoot, QWidget *parent, int line)
    : QDialog(parent), logPath(path)
{
    setObjectName(QStringLiteral("UILogViewer"));
    setWindowTitle(QDir::toNativeSeparators(path));
    resize(900, 560);
    auto *layout = new QVBoxLayout(this);
    label_note = new QLabel(this);
    label_note->setObjectName(QStringLiteral("label_note"));
    label_note->setTextFormat(Qt::PlainText);
    label_note->setWordWrap(true);
    label_note->hide();
    layout->addWidget(label_note);
    plainTextEdit_log = new QPlainTextEdit(this);
    plainTextEdit_log->setObjectName(QStringLiteral("plainTextEdit_log"));
    plainTextEdit_log->setReadOnly(true);
    plainTextEdit_log->setUndoRedoEnabled(false);
    plainTextEdit_log->setLineWrapMode(QPlainTextEdit::NoWrap);
    plainTextEdit_log->setFont(fixedWidthFont());
    layout->addWidget(plainTextEdit_log, 1);
    auto *findBar = new UIFindBar(plainTextEdit_log, this);
    layout->addWidget(findBar);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *editor = buttons->addButton(tr("Open in editor"), QDialogButtonBox::ActionRole);
    editor->setObjectName(QStringLiteral("pushButton_openInEditor"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("button_close"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const bool toolFile = OpenPolicy::isToolFile(path, toolRoot);
    // toolFile is copied in, so the decision made at construction holds as long as the dialog
    // lives. For a path outside toolRoot the condition ends before openUrl is reached.
    connect(editor, &QPushButton::clicked, this, [this, toolFile] {
        if (!toolFile || QDesktopServices::openUrl(QUrl::fromLocalFile(logPath)))
            return;
        label_note->setText(tr("No program on this desktop opens this kind of file: it stays shown here."));
        label_note->show();
    });

    const LogText log = readLogTail(path);
    editor->setEnabled(log.problem.isEmpty() && toolFile);
    if (!log.problem.isEmpty()) {
        label_note->setText(log.problem);
        label_note->show();
        return;
    }
    if (log.cut) {
        label_note->setText(
            tr("This log is larger than %1 MiB: only its end is shown. \"Open in editor\" shows all of it.")
                .arg(logReadLimit / (1024 * 1024)));
        label_note->show();
    }
    plainTextEdit_log->setPlainText(log.text);
    const int errorLine = line > 0 ? line - 1 : firstErrorLine(log.text.split(QLatin1Char('\n')));
    if (errorLine >= 0) {
        // The first error selected and in view, a few lines of context above it.
        QTextCursor cursor(plainTextEdit_log->document()->findBlockByNumber(errorLine));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        plainTextEdit_log->setTextCursor(cursor);
        plainTextEdit_log->centerCursor();
    }
}

UILogViewer *UILogViewer::open(const QString &path, const QString &toolRoot, QWidget *parent, int line)
{
    auto *viewer = new UILogViewer(path, toolRoot, parent, line);
    // The dialog deletes itself on closing, so the returned pointer is valid until then and
    // callers must not delete it.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
    return viewer;
}
