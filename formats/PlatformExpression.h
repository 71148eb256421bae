#pragma once

#include <QString>

// Whether a manifest's platform expression ("linux & !arm", "(windows & !uwp) | osx")
// holds for a triplet, judged from the triplet's name as the community
// triplets name them. An expression this cannot read holds: a dependency is
// rather shown once too often than hidden.
bool platformMatches(const QString &expression, const QString &triplet,
                     const QString &hostTriplet = QString());
// False for an expression the reader above cannot read (it would hold for every triplet).
bool platformExpressionReadable(const QString &expression);
