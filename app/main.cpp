#include "app/App.h"
#include "app/core/LogHandler.h"

int main(int argc, char **argv)
{
    installLogHandler();
    App app(argc, argv);
    return app.run();
}
