#pragma once

#include <QString>

class QTreeWidget;
class QVBoxLayout;
class QWidget;

// The pieces every package page's form shares.
QVBoxLayout *tightVBoxLayout(QWidget *page, const char *objectName);
QTreeWidget *packageTree(QWidget *page);
// The three columns of a package list, translated in the page's context.
void setPackageHeaders(QTreeWidget *tree, const QString &name, const QString &version, const QString &description);
