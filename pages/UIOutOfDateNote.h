#pragma once

#include "runner/CommandType.h"

#include <QLabel>

// A line above a page's list once the tool could not be started: the rows
// are what the tool said last, not what it would say now. Gone when the
// page's own list command answers again.
class UIOutOfDateNote : public QLabel
{
    Q_OBJECT
public:
    UIOutOfDateNote(CommandType listCommand, QWidget *parent);
};
