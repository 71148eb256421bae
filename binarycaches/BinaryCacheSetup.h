#pragma once

#include "binarycaches/BinaryCacheSource.h"

#include <QHash>
#include <QObject>

class VCPKGProcess;

// The binary caches the user keeps: read from the settings (their secrets from
// the secret store), checked by the tool before they are kept, then saved and
// handed to the runner for every later command that builds.
class BinaryCacheSetup : public QObject
{
    Q_OBJECT
public:
    explicit BinaryCacheSetup(VCPKGProcess *runner, QObject *parent = nullptr);

    static BinaryCacheSources savedSources();
    // What the saved list gives the tool, secrets from the store; problem: why a
    // secret could not be read (that entry then goes without it).
    static PassedBinarySources savedArgument(QString *problem = nullptr);
    // The list a dialog starts from: the saved one; with none, what the user's
    // own VCPKG_BINARY_SOURCES holds (its secrets into secrets, by the entries'
    // ids), so that nothing the user relied on vanishes; else the tool's default folder.
    static BinaryCacheSources startingSources(QHash<QString, QString> &secrets);
    // Moves secrets out of where older versions kept them (a file in the start
    // folder, cloud lines in the settings); empty, or what could not be moved and why.
    static QString moveOldSecrets();

    // secrets: the new secret of an entry by its id (an HTTP header, an Other
    // line; SecretStore::newId() for an entry that had none; empty takes it
    // away); entries not named keep what is stored. An Other line still in
    // its location moves to the store. The tool is asked first when it can be
    // (installedSpecs: packages installed now); then the list is kept and
    // `saved` follows, `refused` with the tool's words, or `failed` when a
    // secret could not be stored (then nothing is kept).
    void save(BinaryCacheSources sources, const QHash<QString, QString> &secrets,
              const QStringList &installedSpecs);

signals:
    // checked: the tool took the list (false: it could not be asked).
    void saved(bool checked);
    void refused(const QString &toolMessage);
    void failed(const QString &reason);

private:
    bool commit();

    VCPKGProcess *runner;
    BinaryCacheSources candidate;
    QHash<QString, QString> candidateSecrets;
    PassedBinarySources pending; // asked of the tool, not answered yet
};
