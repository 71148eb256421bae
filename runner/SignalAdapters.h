/*
 * Ties widget signals to plain callbacks, with the widget as the connection's context, so a
 * callback goes when its widget does.
 */
#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;

void onClicked(QAbstractButton *button, std::function<void(bool)> f);
void onTextChanged(QLineEdit *edit, std::function<void(const QString &)> f);
void onTextEdited(QLineEdit *edit, std::function<void(const QString &)> f);
void onCurrentIndexChanged(QComboBox *box, std::function<void(const QString &)> f);
