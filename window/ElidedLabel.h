#pragma once

#include <QLabel>

// A one-line label that never asks for more room than it gets: a text too
// long for its place ends in "…" (the whole text is its tooltip's job).
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
