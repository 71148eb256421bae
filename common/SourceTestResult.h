#pragma once

#include <QMetaType>
#include <QString>

// What Test found of one binary cache or mirror: whether the tool could use it, and in words.
struct SourceTestResult
{
    bool ok = false;
    QString text;
    // As the list's Test column shows it.
    QString marked() const { return (ok ? QStringLiteral("\u2713 ") : QStringLiteral("\u2717 ")) + text; }
};

Q_DECLARE_METATYPE(SourceTestResult)
