/*
 * Masks text by replacing each secret with asterisks, holding back an unfinished line in `tail`
 * between calls of take() until finish() gives it out.
 */
#include "runner/SecretMask.h"

#include <algorithm>

SecretMask::SecretMask(QStringList list) : secrets(std::move(list))
{
    // A list of empty strings must count as no secrets, or take() would hold text back for
    // nothing.
    secrets.removeAll(QString());
    // The longest first: a secret that holds another is masked whole.
    std::sort(secrets.begin(), secrets.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
}

QString SecretMask::mask(QString text) const
{
    for (const QString &secret : secrets)
        text.replace(secret, QString(secret.size(), QLatin1Char('*')));
    return text;
}

QString SecretMask::take(const QString &text)
{
    if (secrets.isEmpty())
        return text;
    tail += text;
    // A carriage return ends a line too: "ab\rcd" gives out "ab\r" and keeps "cd".
    int end = tail.size() - 1;
    while (end >= 0 && tail.at(end) != QLatin1Char('\n') && tail.at(end) != QLatin1Char('\r'))
        --end;
    if (end < 0)
        return QString();
    const QString lines = tail.left(end + 1);
    tail.remove(0, end + 1);
    return mask(lines);
}

QString SecretMask::finish()
{
    const QString rest = mask(tail);
    tail.clear();
    return rest;
}
