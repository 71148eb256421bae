#pragma once

#include <QPushButton>

// Flat at rest, raised while the pointer is over it.
class QtFlatPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit QtFlatPushButton(QWidget *parent = nullptr);

protected:
    bool event(QEvent *e) override;
};
