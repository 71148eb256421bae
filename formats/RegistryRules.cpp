/*
 * Checks port names, package patterns and baselines as plain text, and looks for patterns that a
 * configuration already assigns. The problem functions share one convention: an empty string means
 * accepted, other text is a translated reason to show. packagePatternProblem hands patterns
 * without a star on to portNameProblem, so both apply the same naming rule.
 */
#include "formats/RegistryRules.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("RegistryRules", source);
}

bool isReserved(const QString &name)
{
    // Anchored at both ends, so "com1" is reserved while "com10" and "console" are not.
    static const QRegularExpression reserved(
        QStringLiteral("^(prn|aux|nul|con|core|default|lpt[0-9]|com[0-9])$"));
    return reserved.match(name).hasMatch();
}
} // namespace

QString portNameProblem(const QString &name)
{
    if (name.isEmpty())
        return text("a port needs a name");
    // The narrow checks come before the general rule, which would refuse the same names with a
    // vaguer reason.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return text("\"%1\" holds a path separator: a port's name is one folder's name").arg(name);
    if (name != name.toLower())
        return text("\"%1\" has capitals: vcpkg takes lower-case letters, digits and hyphens").arg(name);
    // Each hyphen needs a letter or digit on both sides: "a-b" passes, "a--b" and "a-" fail.
    static const QRegularExpression rule(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
    if (!rule.match(name).hasMatch())
        return text("\"%1\" is no port name: lower-case letters and digits, with single hyphens between them")
            .arg(name);
    if (isReserved(name))
        return text("\"%1\" is a name vcpkg reserves").arg(name);
    return QString();
}

QString packagePatternProblem(const QString &pattern)
{
    // Must come before the stem check, where the empty stem of "*" would be refused.
    if (pattern == QLatin1String("*"))
        return QString();
    if (pattern.isEmpty())
        return text("an empty pattern serves nothing");
    // The first star is located, so "a**" fails: it stands at 1, not at the last index 2.
    const int star = int(pattern.indexOf(QLatin1Char('*')));
    if (star >= 0 && star != pattern.size() - 1)
        return text("\"%1\": a pattern has one \"*\", at its end").arg(pattern);
    // A stem may end in a hyphen, as in "boost-*"; a full name may not.
    const QString stem = star < 0 ? pattern : pattern.chopped(1);
    static const QRegularExpression prefix(QStringLiteral("^[a-z0-9-]+$"));
    if (!prefix.match(stem).hasMatch())
        return text("\"%1\" is no port name or prefix: lower-case letters, digits and hyphens").arg(pattern);
    if (star < 0)
        return portNameProblem(pattern);
    return QString();
}

// Patterns are compared as text: "boost-*" and "boost-asio" overlap but do not clash.
QString claimProblem(const RegistryConfiguration &configuration, const QStringList &patterns)
{
    for (const QString &pattern : patterns)
        for (const RegistryDeclaration &registry : configuration.registries)
            if (registry.packages.contains(pattern))
                return text("\"%1\" is already served by %2 by the same rule")
                    .arg(pattern, registryTitle(registry));
    return QString();
}

bool isCommitHash(const QString &text)
{
    static const QRegularExpression hash(QStringLiteral("^[0-9a-f]{40}$"));
    return hash.match(text).hasMatch();
}
