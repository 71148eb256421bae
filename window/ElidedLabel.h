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
    // Where a text too long is cut: at its end (the default) or in its middle,
    // for texts that end in what matters (a path's file name).
    void setElideMode(Qt::TextElideMode mode) { elideMode = mode; }
    // The text as it is drawn now, cut to the room it has.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::TextElideMode elideMode = Qt::ElideRight;
};
