/*
 * Asks the Windows shell for a path's small icon and converts it to a QIcon.
 */
#include "window/FileTypeIcon.h"

#include <QDir>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QImage>
#include <QPixmap>
#else
#include <QtWin> // Qt 5's WinExtras; Qt 6 has the conversion in QImage
#endif

// windows.h first: shellapi.h relies on what it defines.
#include <windows.h>

#include <shellapi.h>

QIcon platformFileIcon(const QString &path, bool isDirectory)
{
    const QString native = QDir::toNativeSeparators(path);
    SHFILEINFOW info;
    // Leaves hIcon null if the call fails, which the test below relies on.
    ZeroMemory(&info, sizeof(info));
    const DWORD attributes = isDirectory ? FILE_ATTRIBUTE_DIRECTORY : 0;
    // With SHGFI_USEFILEATTRIBUTES the shell goes by the name and the attributes given, so the
    // path need not exist.
    SHGetFileInfoW(reinterpret_cast<const wchar_t *>(native.utf16()), attributes, &info, sizeof(info),
                   SHGFI_ICON | SHGFI_USEFILEATTRIBUTES | SHGFI_SMALLICON);
    if (!info.hIcon)
        return QIcon();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QIcon icon(QPixmap::fromImage(QImage::fromHICON(info.hIcon)));
#else
    const QIcon icon(QtWin::fromHICON(info.hIcon));
#endif
    // The caller owns the handle, and the QIcon holds its own copy of the pixels by now.
    DestroyIcon(info.hIcon);
    return icon;
}
