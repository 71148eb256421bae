/*
 * Draws the label's text itself, cut anew at each paint to the width it then has, while text()
 * keeps the whole.
 */
#include "window/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent)
{
    // Markup is shown as typed: eliding counts it as plain characters and could cut through a tag.
    setTextFormat(Qt::PlainText);
}

QSize ElidedLabel::minimumSizeHint() const
{
    // A character or two: what a batch writes here must not widen the window.
    QSize size = QLabel::minimumSizeHint();
    size.setWidth(qMin(size.width(), fontMetrics().horizontalAdvance(QStringLiteral("M\u2026"))));
    return size;
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), elideMode, contentsRect().width());
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}
