#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// What one download-only run found, a row a file: for "Download only" where each
// file came from, for "Ready for offline?" whether the mirrors alone can give it.
struct DownloadRow
{
    enum State {
        InMirror,       // a mirror gave it
        StoredToMirror, // the original site gave it and it went into a mirror
        NotStored,      // the original site gave it; no mirror keeps it
        Missing,        // no mirror has it (blocked from the original site, or not to be had)
        FetchedWithGit, // vcpkg_from_git: asset caching cannot serve it
        NoDownload,     // the package needed nothing downloaded
    };
    State state = Missing;
    QString package; // "fetchport:x64-linux"
    QString file;    // "fetchport-1.0.tar.gz", or the repository git fetched from
    QString mirror;  // the mirror asked
    QString site;    // the original site's address, when the tool named it

    // Whether a machine without the internet can have it.
    bool servedOffline() const { return state == InMirror || state == StoredToMirror || state == NoDownload; }
    QString stateText() const;
    // What to do about it; empty: nothing.
    QString advice() const;
};

struct DownloadReport
{
    bool offlineCheck = false; // the original sites were blocked
    QList<DownloadRow> rows;
    QString problem; // the run could not be had (not started, stopped, the tool failed): why

    bool ready() const;
    // "Ready for offline: 3 files in the mirror" / "Not ready for offline: 1 file missing, …"
    QString summary() const;
};
Q_DECLARE_METATYPE(DownloadReport)

// The rows of a download-only run's output: every planned package, with its downloads.
QList<DownloadRow> downloadRows(const QStringList &lines);
// The words of `install --only-downloads` for specs (none: a project's own dependencies),
// with the tool's install, packages, buildtrees and downloads roots in scratch: nothing
// installed or already downloaded hides a file the mirrors must give.
QStringList downloadArguments(const QStringList &specs, const QString &scratch);
