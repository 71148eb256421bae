#pragma once

#include "binarycaches/BinaryCacheSource.h"
#include "common/SourceTestResult.h"

#include <QObject>

// "Test" on one binary cache: a folder must be there (and take a file when
// the tool is to write to it); an HTTP server must answer, and a package it
// cannot have must give 404 rather than a connection error. The answer
// comes back with the id it was asked with.
class BinaryCacheTester : public QObject
{
    Q_OBJECT
public:
    explicit BinaryCacheTester(QObject *parent = nullptr);

    using Result = SourceTestResult;
    void test(int id, const BinaryCacheSource &source, const QString &header);

    // What stands in the way of a folder cache; empty: none.
    static QString folderProblem(const QString &folder, BinaryCacheSource::Access access);
    // The template with its variables filled in for a package no cache has.
    static QString probeUrl(const QString &urlTemplate);

signals:
    void tested(int id, const SourceTestResult &result);
};
