#include "runner/SignalAdapters.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

void onClicked(QAbstractButton *button, std::function<void(bool)> f)
{
    QObject::connect(button, &QAbstractButton::clicked, button, std::move(f));
}

void onTextChanged(QLineEdit *edit, std::function<void(const QString &)> f)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, std::move(f));
}

void onTextEdited(QLineEdit *edit, std::function<void(const QString &)> f)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, std::move(f));
}

void onCurrentIndexChanged(QComboBox *box, std::function<void(const QString &)> f)
{
    // The text form of the signal is deprecated; the text of the new index is the same value.
    QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), box,
                     [box, f = std::move(f)](int index) { f(box->itemText(index)); });
}
