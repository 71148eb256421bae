/*
 * Keeps a hidden warning line that the runner's signals show when the tool cannot start and hide
 * again after listCommand succeeds.
 */
#include "pages/UIOutOfDateNote.h"

#include "runner/VCPKGProcess.h"

UIOutOfDateNote::UIOutOfDateNote(CommandType listCommand, QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("label_outOfDate"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setStyleSheet(QStringLiteral("color: #ffb454;"));
    hide();
    VCPKGProcess *runner = VCPKGProcess::instance();
    connect(runner, &VCPKGProcess::toolUnavailable, this, [this](const QString &reason) {
        setText(tr("This list may be out of date: vcpkg could not be started (%1).").arg(reason));
        show();
    });
    connect(runner, &VCPKGProcess::commandFinished, this,
            [this, listCommand](CommandType type, const CommandStatus &status) {
                // Another command's success leaves the note up, since it is not the answer this
                // list waits for.
                if (type == listCommand && status.succeeded())
                    hide();
            });
}
