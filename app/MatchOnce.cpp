#include "app/MatchOnce.h"

#include <QRegularExpression>

bool matchOnce(const QString &subject, const QString &pattern,
               const std::function<void(QRegularExpressionMatch &)> &callback, int offset)
{
    if (subject.isEmpty())
        return false;
    const QRegularExpression re(pattern);
    QRegularExpressionMatch match = re.match(subject, offset);
    if (!match.hasMatch())
        return false;
    if (callback)
        callback(match);
    return true;
}
