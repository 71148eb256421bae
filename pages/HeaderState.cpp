/*
 * Turns a header's saved layout into hex text that fits a string setting, and back.
 */
#include "pages/HeaderState.h"

#include <QHeaderView>

QString headerStateToHex(const QHeaderView *header)
{
    return QString::fromLatin1(header->saveState().toHex());
}

void restoreHeaderStateFromHex(QHeaderView *header, const QString &hex)
{
    header->restoreState(QByteArray::fromHex(hex.toLatin1()));
}
