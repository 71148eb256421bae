#include "common/OpenPolicy.h"

#include <QDir>
#include <QFileInfo>

bool OpenPolicy::isWebAddress(const QUrl &url, bool webAllowsHttp)
{
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("https") || (webAllowsHttp && scheme == QLatin1String("http"));
    return url.isValid() && web && !url.host().isEmpty();
}

bool OpenPolicy::isToolFile(const QString &path, const QString &root)
{
    if (path.isEmpty() || root.isEmpty())
        return false;
    const QFileInfo info(path);
    const QString base = QDir(root).canonicalPath();
    // isFile is false for folders, FIFOs, sockets and devices; the real path sees through links.
    return info.isFile() && !base.isEmpty() && info.canonicalFilePath().startsWith(base + QLatin1Char('/'));
}
