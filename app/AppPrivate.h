#pragma once

#include "runner/VCPKGProcess.h"

#include <QString>

class App;
class QTranslator;

class AppPrivate
{
public:
    explicit AppPrivate(App *owner);

    int run();
    bool loadQtTranslation(QTranslator &translator);

    App *q;
    VCPKGProcess process;
    QString path;
};
