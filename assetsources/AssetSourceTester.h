#pragma once

#include "assetsources/AssetSource.h"
#include "common/SourceTestResult.h"

#include <QObject>

// "Test" on one mirror: a folder must be there (and take a file when the tool is to
// store to it); an HTTP mirror must answer, and a file it cannot have must give 404,
// not 401 or 403; a script must be a program that can run. The answer comes back
// with the id it was asked with.
class AssetSourceTester : public QObject
{
    Q_OBJECT
public:
    explicit AssetSourceTester(QObject *parent = nullptr);

    using Result = SourceTestResult;
    void test(int id, const AssetSource &source, const QString &token);

    // What keeps a script's command from running; empty: none.
    static QString scriptProblem(const QString &commandTemplate);
    // The address of a file no mirror has, as the tool would ask for it.
    static QString probeUrl(const QString &mirror, const QString &token);

signals:
    void tested(int id, const SourceTestResult &result);
};
