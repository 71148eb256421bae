#pragma once

#include <QRegularExpressionMatch>
#include <QString>
#include <functional>

// Matches pattern once, unanchored, from offset. An empty subject is a miss
// without compiling the pattern.
bool matchOnce(const QString &subject, const QString &pattern,
               const std::function<void(QRegularExpressionMatch &)> &callback = {}, int offset = 0);
