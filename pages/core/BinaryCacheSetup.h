#pragma once

#include "runner/BinaryCacheSource.h"

#include <QHash>
#include <QObject>

class VCPKGProcess;

// The binary caches the user keeps: read from the settings (headers from the
// secret store), checked by the tool before they are kept, then saved and
// handed to the runner for every later command that builds.
class BinaryCacheSetup : public QObject
{
    Q_OBJECT
public:
    explicit BinaryCacheSetup(VCPKGProcess *runner, QObject *parent = nullptr);

    static BinaryCacheSources savedSources();
    // The argument the saved list gives, headers from the secret store.
    static BinarySourceArgument savedArgument();

    // headers: the new header of an entry, by its secret id (SecretStore::newId()
    // for an entry that had none; an empty header takes it away); entries not
    // named keep what is stored. The tool is
    // asked first when it can be (installedSpecs: packages installed now);
    // then the list is kept and `saved` follows, or `refused` with the tool's words.
    void save(BinaryCacheSources sources, const QHash<QString, QString> &headers, const QStringList &installedSpecs);

signals:
    // checked: the tool took the list (false: it could not be asked).
    void saved(bool checked);
    void refused(const QString &toolMessage);

private:
    void commit();

    VCPKGProcess *runner;
    BinaryCacheSources candidate;
    QHash<QString, QString> candidateHeaders;
    BinarySourceArgument pending; // asked of the tool, not answered yet
};
