#pragma once

#include "TestPlatform.h"
#include "app/App.h"
#include "app/LogHandler.h"
#include "secrets/SecretStore.h"
#include "window/Icons.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs a test object inside the program's own application object, started
// in an empty temporary folder as the program would be.
#define TARNWICK_TEST_MAIN(TestObject)                                                                       \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        const int code = [&] {                                                                               \
            installLogHandler();                                                                             \
            QTemporaryDir workDir;                                                                           \
            QDir::setCurrent(workDir.path());                                                                \
            /* Secrets in a configuration folder of the test's own, never the desktop's store. */            \
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(workDir.filePath(QStringLiteral("config"))));       \
            SecretStore::useFileOnly(true);                                                                  \
            App app(argc, argv);                                                                             \
            app.setAttribute(Qt::AA_Use96Dpi, true);                                                         \
            setupIcons(0.9f, QColor(QStringLiteral("#FFF")));                                                \
            TestObject tc;                                                                                   \
            return QTest::qExec(&tc, argc, argv);                                                            \
        }();                                                                                                 \
        return TestPlatform::endProcess(code);                                                               \
    }
