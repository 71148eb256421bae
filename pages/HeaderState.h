#pragma once

#include <QString>

class QHeaderView;

// A header view's saved state as lowercase hex text, and back. An empty or
// unusable text leaves the default layout.
QString headerStateToHex(const QHeaderView *header);
void restoreHeaderStateFromHex(QHeaderView *header, const QString &hex);
