#include "diskusage/DiskTree.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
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
// (junctions too) are never entered but at the top, where followTop says so.
// Hard links and mounted volumes inside a tree are not told apart here.
TreeSize measureTree(const QString &path, TreeProgress *progress, CountedInodes *, bool followTop)
{
    TreeSize size;
    std::error_code error;
    const fs::path root = pathOf(path);
    const fs::file_status top = followTop ? fs::status(root, error) : fs::symlink_status(root, error);
    if (!fs::exists(top))
        return size;
    count(size, progress, 0);
    if (!fs::is_directory(top))
        return size;
    fs::recursive_directory_iterator it(root, fs::directory_options::none, error), end;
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
        if (fs::is_symlink(status))
            it.disable_recursion_pending();
        count(size, progress, fs::is_regular_file(status) ? qint64(it->file_size(error)) : 0);
        size.allocated = size.bytes; // allocation is not asked there
    }
    return size;
}

RemoveResult removeInside(const QString &folder, const QStringList &keep, bool keepFiles, bool followTop)
{
    RemoveResult result;
    std::error_code error;
    const fs::path root = pathOf(folder);
    if ((!followTop && fs::is_symlink(fs::symlink_status(root, error))) || !fs::is_directory(root, error))
        return result;
    for (const fs::directory_entry &entry : fs::directory_iterator(root, error)) {
        if (keep.contains(textOf(entry.path().filename())))
            continue;
        const fs::file_status status = entry.symlink_status(error);
        if (keepFiles && fs::is_regular_file(status))
            continue;
        const qint64 bytes = measureTree(textOf(entry.path())).bytes;
        // remove_all removes a link itself, never what it points to.
        fs::remove_all(entry.path(), error);
        if (error)
            result.failed << textOf(entry.path()) + QStringLiteral(": ") +
                                 QString::fromStdString(error.message());
        else
            result.freed += bytes;
        error.clear();
    }
    return result;
}

qint64 entrySize(const QString &path, bool followTop, bool)
{
    std::error_code error;
    const fs::path p = pathOf(path);
    const fs::file_status status = followTop ? fs::status(p, error) : fs::symlink_status(p, error);
    return fs::is_regular_file(status) ? qint64(fs::file_size(p, error)) : 0;
}

bool isMountedHere(const QString &, const QString &)
{
    return false; // volumes mounted in folders are junctions there, and the walk never enters those
}
