#pragma once

#include "TestPlatform.h"
#include "TestWorkFolder.h"
#include "runner/VCPKGProcess.h"

#include <QCoreApplication>
#include <QTest>

// Runs a test object of the core library alone: no widgets, no display;
// started in an empty temporary folder, with the runner the program has.
#define TARNWICK_CORE_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        const int code = [&] {                                                                               \
            const TestWorkFolder workFolder;                                                                 \
            QCoreApplication app(argc, argv);                                                                \
            QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));                                \
            VCPKGProcess runner;                                                                             \
            TestObject tc;                                                                                   \
            return QTest::qExec(&tc, argc, argv);                                                            \
        }();                                                                                                 \
        return TestPlatform::endProcess(code);                                                               \
    }
