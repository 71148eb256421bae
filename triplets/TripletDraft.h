#pragma once

#include "triplets/TripletFile.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// A triplet of the user's being made or edited: where it goes, what it starts
// from, what it would write and what it would rebuild. Widget-free: the dialog shows it.
class TripletDraft
{
public:
    // projectFolder: empty for classic mode, whose folder is classicFolder. editing: the name of an
    // own triplet to edit, empty for a new one.
    TripletDraft(const QString &toolRoot, const QString &installedRoot, const QString &projectFolder,
                 const QString &classicFolder, const QString &editing = QString());

    QString folder() const;
    void setClassicFolder(const QString &folder);
    bool isEditing() const { return !m_editing.isEmpty(); }
    // The triplets a new one can start from: the tool's own, then the user's.
    QStringList bases() const;
    // The base's file; problem: why it cannot be read.
    QByteArray baseText(const QString &base, QString *problem) const;
    // The file being edited as it is on disk, and what it sets.
    QByteArray editedText() const { return m_readBefore; }
    TripletSettings edited() const { return parseTripletFile(m_readBefore); }

    // Why the file cannot be written with this name and these choices; empty when it can.
    QString problem(const QString &name, const TripletChoices &choices) const;
    // The packages installed for the triplet: what a change rebuilds, what a removal would break.
    QStringList installedFor(const QString &name) const;
    // Writes the file (and, in a project, adds the folder to its configuration); error: why not.
    bool save(const QString &name, const TripletChoices &choices, QString *error,
              QString *configurationChanged);
    // Removes an own triplet's file: refused while something is installed for it.
    bool remove(const QString &name, QString *error);

private:
    QString m_toolRoot, m_installedRoot, m_projectFolder, m_classicFolder, m_editing;
    QMap<QString, QString> m_tool; // the tool's own triplets' files
    QByteArray m_readBefore;
};
