#include "window/QtFlatPushButton.h"

#include <QEvent>

QtFlatPushButton::QtFlatPushButton(QWidget *parent) : QPushButton(parent)
{
    setFlat(true);
    setAttribute(Qt::WA_Hover); // hover events are not sent without it
}

bool QtFlatPushButton::event(QEvent *e)
{
    if (e->type() == QEvent::HoverEnter)
        setFlat(false);
    else if (e->type() == QEvent::HoverLeave)
        setFlat(true);
    return QPushButton::event(e);
}
