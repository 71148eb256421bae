/*
 * Constructs fonts before app, and waits on it before app.run().
 */
#include "app/App.h"
#include "app/FontConfigWarmup.h"
#include "app/LogHandler.h"

int main(int argc, char **argv)
{
    installLogHandler();
    FontConfigWarmup fonts;
    App app(argc, argv);
    fonts.wait();
    return app.run();
}
