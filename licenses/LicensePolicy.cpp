/*
 * Reads a license policy from JSON and judges license expressions against it. judgeLicense splits
 * an expression into tokens, and Judge reads them by recursive descent: orExpression calls
 * andExpression, which calls primary, which returns to orExpression for a bracket. Each step hands
 * back a decision with the terms behind it, and those terms end up in the verdict's text. A syntax
 * error is only recorded in Judge::broken while reading goes on, so a decision counts only after
 * judgeLicense has checked that flag and that no token is left.
 */
#include "licenses/LicensePolicy.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("LicensePolicy", source);
}

// An SPDX license or exception identifier (letters, digits, dots and dashes, "+" at the end), or
// LicenseRef-….
bool isLicenseId(const QString &id)
{
    static const QRegularExpression form(QStringLiteral("^(LicenseRef-)?[A-Za-z0-9.\\-]+\\+?$"));
    return form.match(id).hasMatch();
}

// A policy entry: "MIT", "GPL-2.0-or-later", "GPL-2.0-only WITH Classpath-exception-2.0", "LicenseRef-mine".
bool isPolicyTerm(const QString &term)
{
    // One part is a plain license and three are a license WITH an exception. Whole expressions are
    // refused: "MIT OR Zlib" has three parts, but its middle one is not WITH.
    const QStringList parts = term.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() == 1)
        return isLicenseId(parts.first());
    return parts.size() == 3 && parts.at(1) == QLatin1String("WITH") && isLicenseId(parts.at(0)) &&
           isLicenseId(parts.at(2)) && !parts.at(2).endsWith(QLatin1Char('+'));
}

enum class Decision { Allowed, Denied, Undecided };

// A part of an expression judged, with the terms that decided it.
struct Judged
{
    Decision decision = Decision::Undecided;
    QStringList terms;
};

// Deeper than any license a port declares: past it the expression is not read, so that a
// file made to nest without end cannot exhaust the stack of whoever judges it.
constexpr int nestingLimit = 64;

// Holds the reading position for one expression, so each expression needs a new Judge. AND binds
// tighter than OR because orExpression takes whole andExpression results as its operands.
struct Judge
{
    // A reference, not a copy: the policy must outlive the Judge.
    const LicensePolicy &policy;
    QStringList tokens;
    int at = 0;
    int depth = 0;
    bool broken = false;

    static bool names(const QStringList &list, const QString &term)
    {
        for (const QString &entry : list)
            if (entry.compare(term, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    // A term as written, else its license alone (without "WITH …"): a policy that denies
    // GPL-2.0-only denies it with any exception; one that allows the whole term allows just that.
    Judged term(const QString &whole, const QString &license) const
    {
        // The whole term is looked up in both lists before the bare license, so an allowed "X WITH
        // Y" stands even when X is denied. Within one candidate the denied list comes first: an
        // entry in both lists is denied.
        for (const QString &candidate : {whole, license}) {
            if (names(policy.denied, candidate))
                return {Decision::Denied, {whole}};
            if (names(policy.allowed, candidate))
                return {Decision::Allowed, {whole}};
        }
        return {Decision::Undecided, {whole}};
    }

    // Past the end this gives an empty string, so callers may step at beyond the last token
    // without checking.
    QString peek() const { return at < tokens.size() ? tokens.at(at) : QString(); }

    Judged primary()
    {
        const QString token = peek();
        if (token == QLatin1String("(")) {
            // depth counts the open brackets: 64 are entered and the 65th is refused. Moving at to
            // the end makes peek() return nothing, so the loops of all the callers stop.
            if (depth == nestingLimit) {
                broken = true;
                at = int(tokens.size());
                return {};
            }
            ++at;
            ++depth;
            const Judged inner = orExpression();
            --depth;
            if (peek() != QLatin1String(")"))
                broken = true;
            ++at;
            return inner;
        }
        ++at;
        // The operators are named one by one because isLicenseId() would accept them: "AND" is
        // made of letters like any identifier.
        if (token.isEmpty() || token == QLatin1String(")") || token == QLatin1String("AND") ||
            token == QLatin1String("OR") || token == QLatin1String("WITH") || !isLicenseId(token)) {
            broken = true;
            return {};
        }
        if (peek() == QLatin1String("WITH")) {
            ++at;
            const QString exception = peek();
            ++at;
            if (!isLicenseId(exception) || exception.endsWith(QLatin1Char('+'))) {
                broken = true;
                return {};
            }
            return term(token + QStringLiteral(" WITH ") + exception, token);
        }
        return term(token, token);
    }

    // Both sides of an operator: the decision that wins (deciding), else the other.
    static Judged combine(const Judged &left, const Judged &right, Decision deciding, Decision otherwise)
    {
        // Terms are kept only from the sides that caused the outcome. With MIT allowed and Zlib
        // denied, "MIT AND Zlib" is denied and names Zlib alone. If neither side decides, an
        // undecided one leaves the result undecided; otherwise both sides agree and both are
        // named.
        Judged result;
        for (const Judged &side : {left, right})
            if (side.decision == deciding)
                result.terms += side.terms;
        if (!result.terms.isEmpty()) {
            result.decision = deciding;
            return result;
        }
        if (left.decision == Decision::Undecided || right.decision == Decision::Undecided) {
            result.decision = Decision::Undecided;
            for (const Judged &side : {left, right})
                if (side.decision == Decision::Undecided)
                    result.terms += side.terms;
            return result;
        }
        return {otherwise, left.terms + right.terms};
    }

    Judged andExpression()
    {
        // One denied operand denies the whole, and it is allowed only when every operand is.
        Judged result = primary();
        while (peek() == QLatin1String("AND")) {
            ++at;
            result = combine(result, primary(), Decision::Denied, Decision::Allowed);
        }
        return result;
    }

    Judged orExpression()
    {
        // One allowed operand is enough, whatever the others are; it is denied only when all of
        // them are.
        Judged result = andExpression();
        while (peek() == QLatin1String("OR")) {
            ++at;
            result = combine(result, andExpression(), Decision::Allowed, Decision::Denied);
        }
        return result;
    }
};

// A file's text in a sentence: enough to know it by.
QString shortened(const QString &expression)
{
    constexpr int shown = 160;
    return expression.size() <= shown ? expression : expression.left(shown) + QStringLiteral("\u2026");
}

QStringList tokensOf(const QString &expression)
{
    QString spaced = expression;
    // Brackets need no blanks around them in the source: "(MIT OR Zlib)" becomes five tokens.
    spaced.replace(QLatin1Char('('), QStringLiteral(" ( ")).replace(QLatin1Char(')'), QStringLiteral(" ) "));
    QStringList tokens = spaced.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // Judge compares operators exactly, so they must be in capitals before it reads them.
    for (QString &token : tokens) // the operators in any case, as SPDX allows
        if (token.compare(QLatin1String("and"), Qt::CaseInsensitive) == 0 ||
            token.compare(QLatin1String("or"), Qt::CaseInsensitive) == 0 ||
            token.compare(QLatin1String("with"), Qt::CaseInsensitive) == 0)
            token = token.toUpper();
    return tokens;
}

LicensePolicy::Action actionOf(const QJsonValue &value, const char *member, QString *problem)
{
    // An absent member means Warn. Any other value except "warn" and "deny" also gives Warn but is
    // reported, unless an earlier problem is already there.
    if (value.isUndefined())
        return LicensePolicy::Action::Warn;
    if (value == QJsonValue(QStringLiteral("deny")))
        return LicensePolicy::Action::Deny;
    if (value != QJsonValue(QStringLiteral("warn")) && problem->isEmpty())
        *problem = text("\"%1\" is \"warn\" or \"deny\"").arg(QLatin1String(member));
    return LicensePolicy::Action::Warn;
}
} // namespace

// problem must point to a string, and it is empty on return only when the policy was accepted.
// After a failure the result may hold the entries read so far, so callers must look at problem
// first.
LicensePolicy parseLicensePolicy(const QByteArray &json, QString *problem)
{
    LicensePolicy policy;
    problem->clear();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *problem = error.error != QJsonParseError::NoError ? error.errorString() : text("not a JSON object");
        return policy;
    }
    const QJsonObject object = document.object();
    static const QStringList members{"allowed", "denied", "undecided", "not-declared"};
    // Unknown members are refused, so that a misspelt "denied" cannot silently drop its rules.
    // Names starting with '$', such as "$schema", are let through.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!members.contains(it.key()) && !it.key().startsWith(QLatin1Char('$'))) {
            *problem = text("unknown member \"%1\"").arg(it.key());
            return policy;
        }
    for (const char *member : {"allowed", "denied"}) {
        const QJsonValue value = object.value(QLatin1String(member));
        if (!value.isUndefined() && !value.isArray()) {
            *problem = text("\"%1\" is a list of licenses").arg(QLatin1String(member));
            return policy;
        }
        QStringList &list = qstrcmp(member, "allowed") == 0 ? policy.allowed : policy.denied;
        // An absent member converts to an empty array and leaves its list empty.
        for (const QJsonValue &entry : value.toArray()) {
            const QString term = entry.toString().simplified();
            // A value that is not a string is shown as JSON inside its array: 5 appears as [5].
            if (!entry.isString() || !isPolicyTerm(term)) {
                *problem =
                    text("\"%1\" is not an SPDX license identifier or LicenseRef-…")
                        .arg(entry.isString()
                                 ? entry.toString()
                                 : QString::fromUtf8(
                                       QJsonDocument(QJsonArray{entry}).toJson(QJsonDocument::Compact)));
                return policy;
            }
            list << term;
        }
    }
    policy.undecided = actionOf(object.value(QStringLiteral("undecided")), "undecided", problem);
    policy.notDeclared = actionOf(object.value(QStringLiteral("not-declared")), "not-declared", problem);
    return policy;
}

LicenseVerdict judgeLicense(const QString &expression, const LicensePolicy &policy)
{
    // The policy's fallback actions lead only to Denied or Warned, never to Allowed.
    auto byAction = [](LicensePolicy::Action action) {
        return action == LicensePolicy::Action::Deny ? LicenseVerdict::Denied : LicenseVerdict::Warned;
    };
    if (expression.trimmed().isEmpty())
        return {byAction(policy.notDeclared), text("no license is declared")};
    Judge judge{policy, tokensOf(expression)};
    const Judged judged = judge.orExpression();
    // Checked before the decision is used: "MIT Zlib" stops after one of its two tokens, and MIT
    // alone must not settle it.
    if (judge.broken || judge.at < judge.tokens.size())
        return {byAction(policy.undecided),
                text("%1 is not an SPDX expression this program can read").arg(shortened(expression))};
    const QString terms = judged.terms.join(QStringLiteral(", "));
    switch (judged.decision) {
    case Decision::Allowed:
        return {LicenseVerdict::Allowed, text("allowed: %1").arg(terms)};
    case Decision::Denied:
        return {LicenseVerdict::Denied, text("denied: %1").arg(terms)};
    case Decision::Undecided:
        break;
    }
    return {byAction(policy.undecided), text("the policy does not decide %1").arg(terms)};
}
