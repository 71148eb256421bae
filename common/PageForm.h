#pragma once

#include <QString>

class QBoxLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QTreeView;
class QTreeWidget;
class UIPackageDetails;
class QVBoxLayout;
class QWidget;

// The pieces every package page's form shares.
QVBoxLayout *tightVBoxLayout(QWidget *page, const char *objectName);
QTreeWidget *packageTree(QWidget *page);
// The same look for a list shown from a model of its own.
QTreeView *packageView(QWidget *page);
// The three columns of a package list, translated in the page's context.
void setPackageHeaders(QTreeWidget *tree, const QString &name, const QString &version,
                       const QString &description);
// The package list above its details pane, in a splitter the user sizes.
QSplitter *listWithDetails(QWidget *page, QTreeView *tree, UIPackageDetails *&details);
// A dialog's button in a row of them: never the default on Enter, which stays the dialog's.
QPushButton *rowButton(QBoxLayout *row, QWidget *parent, const char *objectName, const QString &text);
// A label for what the tool or the program says: plain text, wrapped, selectable.
QLabel *messageLabel(QWidget *parent, const char *objectName);
