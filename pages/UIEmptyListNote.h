#pragma once

#include <QLabel>

// A line above a page's list while the list is empty, saying why: on a first
// start, how to choose the tool; once the tool has answered, what an empty
// answer means ("No packages are installed").
class UIEmptyListNote : public QLabel
{
    Q_OBJECT
public:
    UIEmptyListNote(const QString &emptyAnswer, QWidget *parent);

    // The page's list was filled from the tool's answer with this many rows.
    void listFilled(int rows);

private:
    QString emptyAnswer;
};
