#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a product may ship: licenses allowed and denied, and what becomes of an
// expression the lists do not decide and of a package that declares none.
struct LicensePolicy
{
    enum class Action { Warn, Deny };
    QStringList allowed; // SPDX identifiers or LicenseRef-…, with "+" and "WITH …" as written
    QStringList denied;
    Action undecided = Action::Warn;
    Action notDeclared = Action::Warn;
};

// A policy file's bytes: {"allowed": [...], "denied": [...], "undecided": "warn"|"deny",
// "not-declared": "warn"|"deny"}. problem: why the file is not a policy (not JSON, a
// member of another type or name, a license that is no SPDX identifier nor LicenseRef-…);
// a policy with a problem is never applied.
LicensePolicy parseLicensePolicy(const QByteArray &json, QString *problem);

// What the policy says of one package's license expression, as SPDX reads it:
// AND binds tighter than OR, parentheses group, "WITH exception" and "+" belong to
// their license. A term is allowed or denied when the policy names it as written,
// or names its license alone; OR passes when one side passes, AND when both do.
struct LicenseVerdict
{
    enum Kind { Allowed, Warned, Denied };
    Kind kind = Allowed;
    QString reason; // the terms that decided, or why none did
};
LicenseVerdict judgeLicense(const QString &expression, const LicensePolicy &policy);
