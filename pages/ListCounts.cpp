/*
 * Builds the translated count line and the line about pending changes. Small helpers write numbers
 * with the default locale's separators and choose the noun by count, and both functions fit these
 * into whole translated patterns, so a language can reorder the parts.
 */
#include "pages/ListCounts.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("ListCounts", source);
}

QString number(int n)
{
    return QLocale().toString(n);
}

QString noun(int total, ListNoun noun)
{
    switch (noun) {
    case ListNoun::Ports:
        return total == 1 ? text("port") : text("ports");
    case ListNoun::Packages:
        return total == 1 ? text("package") : text("packages");
    case ListNoun::Triplets:
        return total == 1 ? text("triplet") : text("triplets");
    }
    return QString();
}
} // namespace

QString listCountText(int shown, int total, ListNoun what)
{
    // The noun follows total, not shown: 0 of 1 gives "0 of 1 port", and 12 of 12 is just "12
    // ports".
    if (shown == total)
        return text("%1 %2").arg(number(total), noun(total, what));
    return text("%1 of %2 %3").arg(number(shown), number(total), noun(total, what));
}

QString pendingText(PendingKind kind, int count, const QStringList &hidden)
{
    if (count == 0)
        return QString();
    const QString head = kind == PendingKind::TickedToInstall
                             ? text("%1 ticked").arg(number(count))
                             : text("%1 unticked for removal").arg(number(count));
    if (hidden.isEmpty())
        return head;
    // A few names say enough; the rest is a count.
    constexpr int named = 5;
    QString names = QStringList(hidden.mid(0, named)).join(QStringLiteral(", "));
    // Seven hidden names list the first five, then " and 2 more".
    if (hidden.size() > named)
        names += text(" and %1 more").arg(number(int(hidden.size()) - named));
    return text("%1, %2 hidden by the filter: %3").arg(head, number(int(hidden.size())), names);
}
