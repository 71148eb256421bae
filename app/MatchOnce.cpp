/*
 * Runs one regular expression match and hands a hit to an optional callback, with compiled
 * patterns kept per thread so that no lock is needed.
 */
#include "app/MatchOnce.h"

#include <QHash>
#include <QRegularExpression>

namespace {
// The parsers match the same few patterns on every line: compile each once per thread.
const QRegularExpression &compiled(const QString &pattern)
{
    thread_local QHash<QString, QRegularExpression> cache;
    auto it = cache.find(pattern);
    if (it == cache.end()) {
        // Bounds the cache when patterns are built at run time: with 65 stored, the next new one
        // empties it first. References returned earlier dangle then, so use each before the next
        // call.
        if (cache.size() > 64)
            cache.clear();
        it = cache.insert(pattern, QRegularExpression(pattern));
    }
    return it.value();
}
} // namespace

bool matchOnce(const QString &subject, const QString &pattern,
               const std::function<void(QRegularExpressionMatch &)> &callback, int offset)
{
    if (subject.isEmpty())
        return false;
    QRegularExpressionMatch match = compiled(pattern).match(subject, offset);
    if (!match.hasMatch())
        return false;
    if (callback)
        callback(match);
    return true;
}
