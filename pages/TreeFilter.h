#pragma once

#include <QString>

class QTreeWidget;

// Filters a tree as the ports are filtered: a row stays when its name or description (the
// first and last column) holds every word, in any case; with it its children, and the rows
// above it. Gives how many rows the user ticks are shown (the packages or triplets).
int filterTree(QTreeWidget *tree, const QString &text);
// How many rows the user ticks the tree has, shown or not.
int checkableRows(const QTreeWidget *tree);
