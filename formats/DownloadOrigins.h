#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where one download of a build came from, as the tool's own lines say.
struct DownloadOrigin
{
    enum Kind {
        FromMirror,     // an asset cache had it; the original site was not asked
        FromOrigin,     // the original site, no asset cache asked
        StoredToMirror, // the asset cache missed; the original site gave it and it went into the cache
        FromOriginOnly, // the asset cache missed; the original site gave it
        Blocked,        // the asset cache missed and x-block-origin kept the original site from being asked
        Failed,         // asked and not had
        FetchedWithGit, // vcpkg_from_git: asset caching does not serve it
    };
    Kind kind = FromOrigin;
    QString package;            // "fetchport:x64-linux", the build it belongs to; empty before any build
    QString file;               // "fetchport-1.0.tar.gz", or the repository git fetched from
    QString where;              // the asset cache's location or the original site's address
    bool viaAssetCache = false; // an asset cache was asked first
    QString site = QString();   // the original site's address, when the tool named it
};

// "file:///srv/mirror/<sha512>" -> "file:///srv/mirror": files in a mirror are named by
// their SHA-512 (and a token's query after it is no part of the mirror's address).
QString mirrorOfAssetUrl(const QString &location);
// Every download an install's output tells of, in order.
QList<DownloadOrigin> downloadOrigins(const QStringList &lines);
// "fetchport-1.0.tar.gz from the mirror", "… blocked: not in the mirror (file:///srv/mirror)".
QString downloadOriginText(const DownloadOrigin &origin);
