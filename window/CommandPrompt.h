#pragma once

#include <QString>

// Opens the platform's command prompt in toolFolder with the user's
// start-up PATH. False when none could be started.
bool openCommandPromptIn(const QString &toolFolder, const QString &startupPath);
// The program the tools menu shows for it (and whose icon it uses).
QString commandPromptProgram();
