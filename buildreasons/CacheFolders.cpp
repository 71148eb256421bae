/*
 * Splits the enabled cache sources, in list order, into folders that can be searched and names of
 * caches that cannot.
 */
#include "buildreasons/CacheFolders.h"

CacheFolders cacheFolders(const BinaryCacheSources &sources)
{
    CacheFolders found;
    for (const BinaryCacheSource &source : sources) {
        if (!source.enabled)
            continue;
        QString folder;
        switch (source.kind) {
        case BinaryCacheSource::DefaultFolder:
            folder = defaultBinaryCacheFolder();
            break;
        case BinaryCacheSource::Folder:
            folder = source.location.trimmed();
            break;
        case BinaryCacheSource::Http:
            // The continue acts on the loop, not the switch, so the folder handling below is
            // skipped for this source.
            found.unlisted << source.location; // a URL template; its header lives in the secret store
            continue;
        case BinaryCacheSource::Other:
            found.unlisted << maskedOtherLine(source.location);
            continue;
        }
        // An empty path must not get through: QDir takes it as the current directory.
        if (folder.isEmpty() || found.folders.contains(folder))
            continue;
        found.folders << folder;
        if (source.access != BinaryCacheSource::Write)
            found.readable << folder;
    }
    return found;
}
