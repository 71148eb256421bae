#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// Whether the user's UI languages, most wanted first, ask for Japanese
// before English (the program's own language).
bool asksForJapanese(const QStringList &uiLanguages);

// Loads the Japanese catalogues: from ./translations when it holds them;
// otherwise, when the user's UI language asks for Japanese, the program's
// installed one from installedFolder and Qt's own from the running Qt's
// translations folder. English (nothing loaded) otherwise.
void loadTranslations(QTranslator &qtTranslator, QTranslator &mainTranslator, const QString &installedFolder);

// Where an installed program keeps its catalogues: beside the executable's
// folder, as the install rules lay them out.
QString installedTranslationsFolder();

// Loads both catalogues as above, from the installed folder, and installs them
// in the application; they must outlive their use.
void installTranslations(QTranslator &qtTranslator, QTranslator &mainTranslator);
