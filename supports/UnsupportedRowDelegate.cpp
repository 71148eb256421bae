/*
 * Recolours the text of the rows whose model role reads true, leaving everything else to the base
 * delegate.
 */
#include "supports/UnsupportedRowDelegate.h"

UnsupportedRowDelegate::UnsupportedRowDelegate(int role, QObject *parent)
    : QStyledItemDelegate(parent), role(role)
{
}

void UnsupportedRowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base goes first: it may set the text colour from the model's foreground role, which
    // would overwrite the disabled one.
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(role).toBool())
        return;
    const QColor disabled = option->palette.color(QPalette::Disabled, QPalette::Text);
    option->palette.setColor(QPalette::Text, disabled);
    option->palette.setColor(QPalette::HighlightedText,
                             option->palette.color(QPalette::Disabled, QPalette::HighlightedText));
}
