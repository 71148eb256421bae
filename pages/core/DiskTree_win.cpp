/*
 * Measures and removes trees with std::filesystem. Measuring runs one recursive iterator over the
 * tree, in which folders and links add an entry of zero bytes. Removing takes the direct entries
 * of the folder one by one and calls measureTree() on each beforehand, since the size is out of
 * reach once the entry is gone.
 */
#include "pages/core/DiskTree.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// Wide strings both here and in textOf() keep names outside the local code page intact.
fs::path pathOf(const QString &path)
{
    return fs::path(path.toStdWString());
}

QString textOf(const fs::path &path)
{
    return QString::fromStdWString(path.wstring());
}

void count(TreeSize &size, TreeProgress *progress, qint64 bytes)
{
    size.bytes += bytes;
    ++size.entries;
    if (progress) {
        progress->bytes += bytes;
        ++progress->entries;
    }
}
} // namespace

// Windows has no st_size for folders: files alone are counted, and links
// (junctions too) are never entered.
TreeSize measureTree(const QString &path, TreeProgress *progress)
{
    TreeSize size;
    std::error_code error;
    const fs::path root = pathOf(path);
    if (!fs::exists(fs::symlink_status(root, error)))
        return size;
    count(size, progress, 0);
    if (!fs::is_directory(fs::symlink_status(root, error)))
        return size;
    fs::recursive_directory_iterator it(root, fs::directory_options::none, error), end;
    // The root is already counted, so a folder that cannot be opened returns one entry and its
    // path in unreadable.
    if (error) {
        size.unreadable << path;
        return size;
    }
    for (; it != end; it.increment(error)) {
        if (progress && progress->cancel)
            break;
        if (error) {
            size.unreadable << textOf(it->path());
            error.clear();
            continue;
        }
        const fs::file_status status = it->symlink_status(error);
        // Has to happen before the next increment, which is the moment the iterator would descend.
        if (fs::is_symlink(status))
            it.disable_recursion_pending();
        count(size, progress, fs::is_regular_file(status) ? qint64(it->file_size(error)) : 0);
    }
    return size;
}

RemoveResult removeInside(const QString &folder, const QStringList &keep, bool keepFiles)
{
    RemoveResult result;
    std::error_code error;
    const fs::path root = pathOf(folder);
    // The link test is needed because is_directory() follows links and would accept a link to a
    // folder. A missing folder gives an empty result.
    if (fs::is_symlink(fs::symlink_status(root, error)) || !fs::is_directory(root, error))
        return result;
    for (const fs::directory_entry &entry : fs::directory_iterator(root, error)) {
        // Compares the last part of the path of direct entries alone: "logs" in keep spares
        // folder/logs, but not folder/a/logs.
        if (keep.contains(textOf(entry.path().filename())))
            continue;
        const fs::file_status status = entry.symlink_status(error);
        if (keepFiles && fs::is_regular_file(status))
            continue;
        // Credited only if the whole entry goes. When remove_all stops partway through a 500-byte
        // folder, the entry is listed as failed and adds nothing to freed.
        const qint64 bytes = measureTree(textOf(entry.path())).bytes;
        // remove_all removes a link itself, never what it points to.
        fs::remove_all(entry.path(), error);
        if (error)
            result.failed << textOf(entry.path()) + QStringLiteral(": ") + QString::fromStdString(error.message());
        else
            result.freed += bytes;
        error.clear();
    }
    return result;
}

// Folders, links and missing paths give 0; the status is taken without following links, so a link
// does not report its target's size.
qint64 entrySize(const QString &path)
{
    std::error_code error;
    const fs::path p = pathOf(path);
    return fs::is_regular_file(fs::symlink_status(p, error)) ? qint64(fs::file_size(p, error)) : 0;
}
