/*
 * Holds the lock files through LockFileEx and stores each open HANDLE in held as a qintptr. take()
 * drops earlier locks first and calls release() on a failure, so the caller ends up with all the
 * locks or none.
 */
#include "diskusage/ToolLocks.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

ToolLocks::~ToolLocks()
{
    release();
}

bool ToolLocks::take(const QStringList &paths, QString *busy, QString *error)
{
    release();
    for (const QString &path : paths) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        const HANDLE file =
            CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                        GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            if (error)
                *error = path + QStringLiteral(": error %1").arg(GetLastError());
            release();
            return false;
        }
        // The zeroed OVERLAPPED starts the range at offset 0 and the two MAXDWORD lengths stretch
        // it over the whole file, even an empty one.
        OVERLAPPED at = {};
        if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                        &at)) {
            CloseHandle(file);
            release();
            if (busy)
                *busy = path;
            return false;
        }
        held << qintptr(file);
    }
    return true;
}

void ToolLocks::release()
{
    for (qintptr handle : qAsConst(held))
        CloseHandle(reinterpret_cast<HANDLE>(handle)); // closing ends the lock
    held.clear();
}
