/*
 * Turns two lists of ABI entries into worded reasons why they differ, and picks advice for those
 * reasons. abiDifferences() walks the current list first, sends each changed value to the
 * features, triplet_abi or general branch, and then adds what only the earlier list had.
 * differingEntries() makes the same comparison by name but only counts. abiHints() works on the
 * finished reasons and looks at their kind alone, so the kind chosen earlier decides which advice
 * appears.
 */
#include "buildreasons/AbiReasons.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("AbiReasons", source);
}

// Versions of the tools the build uses, as the tool records them.
bool isToolVersion(const QString &name)
{
    return name == QLatin1String("cmake") || name == QLatin1String("powershell");
}

// Takes 32 or more lower-case hex digits and nothing else; a version such as 3.28.3 fails on its
// dots.
bool looksLikeHash(const QString &value)
{
    static const QRegularExpression hash(QStringLiteral("^[0-9a-f]{32,}$"));
    return hash.match(value).hasMatch();
}

// Empty pieces are skipped, so an empty value gives no features rather than one without a name.
QStringList featureList(const QString &value)
{
    return value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Compares the dash-joined parts by position and can add up to three reasons. With `a-b-c` before
// and `a-b-d` now, only the Compiler reason is added.
void addTripletAbi(QList<AbiReason> &reasons, const QString &now, const QString &before)
{
    const QStringList a = now.split(QLatin1Char('-'));
    const QStringList b = before.split(QLatin1Char('-'));
    // Unless both sides have exactly three parts, the positions cannot be matched, so one general
    // reason stands for the whole value.
    if (a.size() != 3 || b.size() != 3) {
        reasons.append({AbiReason::Other, text("triplet_abi changed"), QString()});
        return;
    }
    if (a.at(0) != b.at(0))
        reasons.append(
            {AbiReason::TripletFile, text("the triplet file changed (triplet_abi's first part)"), QString()});
    if (a.at(1) != b.at(1))
        reasons.append({AbiReason::Toolchain, text("the toolchain file changed (triplet_abi's second part)"),
                        QString()});
    if (a.at(2) != b.at(2))
        reasons.append(
            {AbiReason::Compiler, text("the compiler changed (triplet_abi's third part)"), QString()});
}

// Classifies one entry whose value differs. The first matching test wins, so their order matters:
// a name in ports is a dependency even when a later test would match it too.
AbiReason changed(const QString &name, const QString &now, const QString &before, const QSet<QString> &ports)
{
    if (ports.contains(name))
        return {AbiReason::Dependency, text("dependency %1's ABI changed").arg(name), name};
    // Any name with a dot counts as a port file, so `fix.patch` gives PortFile. ports.cmake has a
    // dot as well and has to be singled out inside this branch.
    if (name == QLatin1String("portfile.cmake") || name == QLatin1String("vcpkg.json") ||
        name.contains(QLatin1Char('.')))
        return {name == QLatin1String("ports.cmake") ? AbiReason::ToolScripts : AbiReason::PortFile,
                name == QLatin1String("ports.cmake")
                    ? text("the tool's ports.cmake changed (another tool release)")
                    : text("%1 changed").arg(name),
                QString()};
    // The earlier value goes first, as in `cmake 3.28.3 → 3.31.6`. The arg() with several
    // arguments fills all places in one pass, so a percent sign in a value is not taken for a
    // placeholder.
    if (isToolVersion(name))
        return {AbiReason::ToolVersion, QStringLiteral("%1 %2 \u2192 %3").arg(name, before, now), QString()};
    if (name == QLatin1String("triplet"))
        return {AbiReason::Triplet, text("triplet %1 \u2192 %2").arg(before, now), QString()};
    if (name == QLatin1String("post_build_checks"))
        return {AbiReason::ToolScripts, text("the post-build checks changed (%1 \u2192 %2)").arg(before, now),
                QString()};
    // Two hashes tell the reader nothing, so the name alone is given. If just one side looks like
    // a hash, both values are shown.
    if (looksLikeHash(now) && looksLikeHash(before))
        return {AbiReason::Other, text("%1 changed").arg(name), QString()};
    return {AbiReason::Other, text("%1 changed (%2 \u2192 %3)").arg(name, before, now), QString()};
}
} // namespace

QList<AbiReason> abiDifferences(const AbiEntries &now, const AbiEntries &before, const QSet<QString> &ports)
{
    QList<AbiReason> reasons;
    // Serves lookups by name only; a hash keeps no order, so the removed entries are later read
    // from before.entries itself.
    QHash<QString, QString> earlier;
    for (const auto &entry : before.entries)
        earlier.insert(entry.first, entry.second);
    QSet<QString> seen;
    for (const auto &entry : now.entries) {
        const QString &name = entry.first;
        seen.insert(name);
        if (!earlier.contains(name)) {
            if (name == QLatin1String("features"))
                continue;
            reasons.append(ports.contains(name)
                               ? AbiReason{AbiReason::Dependency, text("dependency %1 added").arg(name), name}
                               : AbiReason{AbiReason::Other, text("%1 added").arg(name), QString()});
            continue;
        }
        const QString was = earlier.value(name);
        if (was == entry.second)
            continue;
        // Compared by membership, not as text: `core;extra` now against `core` before gives one
        // reason, extra added, and the same features in another order give none.
        if (name == QLatin1String("features")) {
            const QStringList a = featureList(entry.second);
            const QStringList b = featureList(was);
            for (const QString &feature : a)
                if (!b.contains(feature))
                    reasons.append({AbiReason::Feature, text("feature `%1` added").arg(feature), QString()});
            for (const QString &feature : b)
                if (!a.contains(feature))
                    reasons.append(
                        {AbiReason::Feature, text("feature `%1` removed").arg(feature), QString()});
        } else if (name == QLatin1String("triplet_abi")) {
            addTripletAbi(reasons, entry.second, was);
        } else {
            reasons.append(changed(name, entry.second, was, ports));
        }
    }
    // A dependency that is gone keeps its kind but gets an empty dependency field, so unlike an
    // added one it points to no port to look at next.
    for (const auto &entry : before.entries)
        if (!seen.contains(entry.first))
            reasons.append(ports.contains(entry.first)
                               ? AbiReason{AbiReason::Dependency,
                                           text("dependency %1 removed").arg(entry.first), QString()}
                               : AbiReason{AbiReason::Other, text("%1 removed").arg(entry.first), QString()});
    return reasons;
}

// A changed triplet_abi counts once here, though abiDifferences() can give three reasons for it.
// With a=1, b=2 now and a=1, b=3, c=4 before, b differs and c is left over, so the result is 2.
int differingEntries(const AbiEntries &now, const AbiEntries &before)
{
    QHash<QString, QString> earlier;
    for (const auto &entry : before.entries)
        earlier.insert(entry.first, entry.second);
    int differing = 0;
    for (const auto &entry : now.entries) {
        const auto it = earlier.constFind(entry.first);
        if (it == earlier.constEnd() || it.value() != entry.second)
            ++differing;
        // A name found on both sides is taken out, equal or not, so that what remains after the
        // loop is what before alone had.
        if (it != earlier.constEnd())
            earlier.erase(it);
    }
    return differing + int(earlier.size());
}

QList<AbiHint> abiHints(const QList<AbiReason> &reasons)
{
    QList<AbiHint> hints;
    // Holds the kinds already met, so two comparisons that both blame the compiler yield one hint.
    // Hints follow the order in which their kinds first appear.
    QSet<int> given;
    for (const AbiReason &reason : reasons) {
        if (given.contains(reason.kind))
            continue;
        given.insert(reason.kind);
        switch (reason.kind) {
        case AbiReason::Compiler:
            hints.append(
                {text("The compiler differs from the one that made the earlier build. On a machine that "
                      "builds for "
                      "others, set VCPKG_DISABLE_COMPILER_TRACKING in the triplet to leave the compiler out "
                      "of the "
                      "ABI; the risk: builds of another compiler are restored as if they were the same."),
                 QStringLiteral(
                     "https://learn.microsoft.com/vcpkg/users/triplets#vcpkg_disable_compiler_tracking")});
            break;
        case AbiReason::ToolVersion:
            hints.append({text("The machines use other versions of the build tools. "
                               "--x-abi-tools-use-exact-versions makes the "
                               "tool record the versions it finds instead of those it would fetch, so "
                               "machines with the same "
                               "tools agree."),
                          QStringLiteral("https://learn.microsoft.com/vcpkg/users/binarycaching")});
            break;
        case AbiReason::TripletFile:
            hints.append({text("The triplet file differs: compare its lines with the one the earlier build "
                               "used (the same "
                               "file name on the other machine); every line counts, comments too."),
                          QStringLiteral("https://learn.microsoft.com/vcpkg/users/triplets")});
            break;
        // These kinds carry no advice, so a list full of reasons can still give no hints.
        default:
            break;
        }
    }
    return hints;
}
