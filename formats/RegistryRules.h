#pragma once

#include "formats/RegistryConfiguration.h"

#include <QString>
#include <QStringList>

// Why the tool would refuse this as a port's name (lower-case letters, digits and
// single hyphens, not a reserved word); empty when it takes it.
QString portNameProblem(const QString &name);
// Why the tool would refuse this in a registry's "packages": a port's name, a
// prefix of one followed by one "*", or "*" alone. Empty when it takes it.
QString packagePatternProblem(const QString &pattern);
// A registry of the configuration that already claims one of these patterns by the same
// rule (the same name, or the same prefix): the first such, named; empty when none does.
QString claimProblem(const RegistryConfiguration &configuration, const QStringList &patterns);
// A 40-digit commit, as a registry's baseline must be.
bool isCommitHash(const QString &text);
