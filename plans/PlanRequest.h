#pragma once

#include "runner/CommandResult.h"
#include "runner/CommandType.h"

#include <QStringList>
#include <functional>

class QObject;

// Asks the tool for a plan (a dry run) and shows its answer with the page
// (context) that asked: not when it was stopped or the tool could not start
// (the path row says why), and after the runner's notice has returned, since
// a plan dialog runs an event loop of its own.
void askForPlan(QObject *context, CommandType type, const QStringList &arguments,
                std::function<void(const CommandResult &)> show);
