#pragma once

#include "TestPlatform.h"
#include "TestWorkFolder.h"
#include "app/App.h"
#include "window/Icons.h"

#include <QTest>

// Runs a test object inside the program's own application object, started
// in an empty temporary folder as the program would be.
#define TARNWICK_TEST_MAIN(TestObject)                                                                       \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        const int code = [&] {                                                                               \
            const TestWorkFolder workFolder;                                                                 \
            App app(argc, argv);                                                                             \
            app.setAttribute(Qt::AA_Use96Dpi, true);                                                         \
            setupIcons(0.9f, QColor(QStringLiteral("#FFF")));                                                \
            TestObject tc;                                                                                   \
            return QTest::qExec(&tc, argc, argv);                                                            \
        }();                                                                                                 \
        return TestPlatform::endProcess(code);                                                               \
    }
