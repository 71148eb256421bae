#include "window/FileTypeIcon.h"

#include <QDir>
#include <QtWin>

#include <shellapi.h>
#include <windows.h>

QIcon platformFileIcon(const QString &path, bool isDirectory)
{
    const QString native = QDir::toNativeSeparators(path);
    SHFILEINFOW info;
    ZeroMemory(&info, sizeof(info));
    const DWORD attributes = isDirectory ? FILE_ATTRIBUTE_DIRECTORY : 0;
    SHGetFileInfoW(reinterpret_cast<const wchar_t *>(native.utf16()), attributes, &info, sizeof(info),
                   SHGFI_ICON | SHGFI_USEFILEATTRIBUTES | SHGFI_SMALLICON);
    if (!info.hIcon)
        return QIcon();
    const QIcon icon(QtWin::fromHICON(info.hIcon));
    DestroyIcon(info.hIcon);
    return icon;
}
