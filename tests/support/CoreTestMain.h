#pragma once

#include "TestPlatform.h"
#include "app/LogHandler.h"
#include "runner/VCPKGProcess.h"
#include "secrets/SecretStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs a test object of the core library alone: no widgets, no display;
// started in an empty temporary folder, with the runner the program has.
#define TARNWICK_CORE_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        const int code = [&] {                                                                               \
            installLogHandler();                                                                             \
            QTemporaryDir workDir;                                                                           \
            QDir::setCurrent(workDir.path());                                                                \
            /* Secrets in a configuration folder of the test's own, never the desktop's store. */            \
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(workDir.filePath(QStringLiteral("config"))));       \
            SecretStore::useFileOnly(true);                                                                  \
            QCoreApplication app(argc, argv);                                                                \
            QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));                                \
            VCPKGProcess runner;                                                                             \
            TestObject tc;                                                                                   \
            return QTest::qExec(&tc, argc, argv);                                                            \
        }();                                                                                                 \
        return TestPlatform::endProcess(code);                                                               \
    }
