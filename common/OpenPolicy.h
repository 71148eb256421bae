#pragma once

#include <QString>
#include <QUrl>

// What the program hands to the desktop (a browser, the default program for a
// file) when the address or path comes from what the tool wrote: only what
// the user can see and expects to open.
namespace OpenPolicy {
// A web address with a host: https, and http too where webAllowsHttp (a port's homepage).
bool isWebAddress(const QUrl &url, bool webAllowsHttp);
// A regular file (not a folder, FIFO or device) whose real path lies under the
// tool's root, the only files the tool's output may open.
bool isToolFile(const QString &path, const QString &root);
} // namespace OpenPolicy
