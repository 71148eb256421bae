/*
 * Keeps the tool's process and setup for App and runs the main window.
 */
#pragma once

#include "runner/ToolSetup.h"
#include "runner/VCPKGProcess.h"

#include <QString>

class App;
class QTranslator;

class AppPrivate
{
public:
    explicit AppPrivate(App *owner);

    int run();

    App *q;
    VCPKGProcess process;
    QString path;
    /* Must stay declared after process and path, which it is built from. */
    ToolSetup setup{&process, path};
};
