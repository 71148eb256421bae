/*
 * Reads the listing in one pass as a small state machine. Lines before the first built-in heading
 * are dropped; after it, a community or overlay heading switches the section, and a line holding a
 * single name becomes a row of the current one. An overlay's folder is remembered from its heading
 * and copied into the rows below it.
 */
#include "formats/TripletHelpParser.h"

#include <QRegularExpression>

namespace {
enum class State { Before, BuiltIn, Community, Overlay };

bool isBuiltInHeading(const QString &s)
{
    return s.contains(QLatin1String("VCPKG built-in triplets")) || s == QLatin1String("Built-in Triplets:");
}

bool isCommunityHeading(const QString &s)
{
    return s.contains(QLatin1String("VCPKG community triplets:")) ||
           s == QLatin1String("Community Triplets:");
}

// "Overlay Triplets from "/home/dev/triplets":" gives the folder.
bool isOverlayHeading(const QString &s, QString *folder)
{
    // The prefix is 22 characters long; taking 23 off the size drops the closing colon as well.
    if (!s.startsWith(QLatin1String("Overlay Triplets from ")) || !s.endsWith(QLatin1Char(':')))
        return false;
    *folder = s.mid(22, s.size() - 23);
    if (folder->size() >= 2 && folder->startsWith(QLatin1Char('"')) && folder->endsWith(QLatin1Char('"')))
        *folder = folder->mid(1, folder->size() - 2);
    return true;
}
} // namespace

QVector<TripletRow> parseTripletHelp(const QStringList &lines)
{
    static const QRegularExpression tripletName(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_.\\-]*$"));
    QVector<TripletRow> rows;
    State state = State::Before;
    QString folder;
    for (const QString &line : lines) {
        const QString s = line.simplified();
        if (s.isEmpty())
            continue;
        if (state == State::Before) {
            if (isBuiltInHeading(s))
                state = State::BuiltIn;
            continue;
        }
        if (isBuiltInHeading(s))
            continue;
        if (isCommunityHeading(s)) {
            state = State::Community;
            continue;
        }
        // Only trimmed, not simplified: simplified() would collapse a double space inside the
        // folder's path and so name another folder.
        if (isOverlayHeading(line.trimmed(), &folder)) {
            state = State::Overlay;
            continue;
        }
        // Only a line that holds one name is a triplet; prose such as the closing "See ..." is not.
        if (!tripletName.match(s).hasMatch())
            continue;
        if (state == State::Overlay)
            rows.append({TripletSection::Overlay, s, folder});
        else
            rows.append({state == State::BuiltIn ? TripletSection::BuiltIn : TripletSection::Community, s});
    }
    return rows;
}
