/*
 * A label standing in for an empty list: it first asks for a vcpkg program, then, once
 * listFilled() runs, holds the caller's empty answer.
 */
#include "pages/UIEmptyListNote.h"

#include "app/App.h"
#include "app/Settings.h"
#include "runner/VCPKGProcess.h"

UIEmptyListNote::UIEmptyListNote(const QString &emptyAnswer, QWidget *parent)
    : QLabel(parent), emptyAnswer(emptyAnswer)
{
    setObjectName(QStringLiteral("label_emptyList"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setText(tr(
        "No vcpkg program is chosen yet: type its path in the row at the top, drop the file there, or press "
        "Browse\u2026 to find it. The lists fill as soon as it answers."));
    // Only a first start has nothing to show yet for want of a tool.
    setVisible(appSettings.vcpkgPath.isEmpty() && VCPKGProcess::instance()->toolProgram().isEmpty());
    connect(App::instance(), &App::vcpkgEnabled, this, [this] {
        // The text is the state: once it equals emptyAnswer, this signal leaves visibility to
        // listFilled().
        if (text() != this->emptyAnswer)
            hide();
    });
}

void UIEmptyListNote::listFilled(int rows)
{
    // Replaced even when rows is above 0, so the first-start hint never returns.
    setText(emptyAnswer);
    setVisible(rows == 0);
}
