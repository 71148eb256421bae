/*
 * Turns the output of git commands and the text of registry files into values, and joins them into
 * a preview of what an update brings. parseBaseline gives versions by port and parseBaselineDiff
 * the new versions of the ports a diff touches; registryPreview compares the two and marks the
 * installed ports. The functions run no command and keep no results between calls, so the caller
 * must hand in output of the forms the header names.
 */
#include "formats/GitRegistry.h"

#include "formats/Baseline.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {
// The path of a porcelain v2 entry: what follows its fixed fields.
QString pathAfterFields(const QString &line, int fields)
{
    int at = 0;
    for (int i = 0; i < fields && at >= 0; ++i)
        at = line.indexOf(QLatin1Char(' '), at) + 1;
    if (at <= 0)
        return QString();
    // The path may hold blanks, so all that follows the fixed fields is taken. A renamed file's
    // entry goes on with a tab and the old path, which is cut off here.
    return line.mid(at).section(QLatin1Char('\t'), 0, 0);
}
} // namespace

GitBranchState parseGitStatus(const QStringList &lines)
{
    GitBranchState state;
    // The field counts differ by entry: 8 before the path of an ordinary change ("1"), 9 for a
    // rename or copy ("2"), which adds a score, and 10 for an unmerged file ("u"), which has more
    // modes and hashes.
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("# branch.oid ")))
            state.commit = line.mid(13).trimmed();
        else if (line.startsWith(QLatin1String("# branch.head "))) {
            const QString head = line.mid(14).trimmed();
            state.branch = head == QLatin1String("(detached)") ? QString() : head;
        } else if (line.startsWith(QLatin1String("# branch.upstream ")))
            state.upstream = line.mid(18).trimmed();
        else if (line.startsWith(QLatin1String("1 ")))
            state.changed << pathAfterFields(line, 8);
        else if (line.startsWith(QLatin1String("2 ")))
            state.changed << pathAfterFields(line, 9);
        else if (line.startsWith(QLatin1String("u ")))
            state.changed << pathAfterFields(line, 10);
        else if (line.startsWith(QLatin1String("? ")))
            state.untracked << line.mid(2);
    }
    state.changed.removeAll(QString());
    return state;
}

Baseline parseBaseline(const QByteArray &json)
{
    Baseline baseline;
    const QHash<QString, BaselineVersion> entries = parseBaselineVersions(json);
    for (auto it = entries.begin(); it != entries.end(); ++it)
        baseline.insert(it.key(), it.value().text());
    return baseline;
}

// Replays the diff as two files at once: a context line belongs to both sides, "-" to the old one
// and "+" to the new one. With "zlib" as context, -"baseline": "1.3", +"baseline": "1.3.1" and
// "port-version": 0 as context, the old side ends at 1.3, the new one at 1.3.1, and zlib is
// touched.
BaselineChanges parseBaselineDiff(const QStringList &diffLines)
{
    static const QRegularExpression name(QStringLiteral("^\\s*\"([^\"]+)\": \\{\\s*$"));
    static const QRegularExpression baseline(QStringLiteral("^\\s*\"baseline\": \"([^\"]*)\""));
    static const QRegularExpression portVersion(QStringLiteral("^\\s*\"port-version\": (\\d+)"));
    struct Side
    {
        QString baseline;
        int portVersion = 0;
        bool seen = false;
    };
    QHash<QString, Side> before, after;
    QSet<QString> touched;
    QString oldPort, newPort; // the port each side is inside
    bool inHunk = false;
    for (const QString &line : diffLines) {
        // A hunk starts elsewhere in the file, so the ports of the hunk before must not take its
        // lines. Until a name line comes, version lines are dropped.
        if (line.startsWith(QLatin1String("@@"))) {
            inHunk = true;
            oldPort.clear();
            newPort.clear();
            continue;
        }
        // The "---" and "+++" lines of the file header come before the first hunk and would
        // otherwise pass for removed and added lines. A line with a backslash is git's note on a
        // missing line end.
        if (!inHunk || line.isEmpty() || line.startsWith(QLatin1String("\\")))
            continue;
        const QChar sign = line.at(0);
        if (sign != QLatin1Char(' ') && sign != QLatin1Char('+') && sign != QLatin1Char('-')) {
            inHunk = false; // the next file's header
            continue;
        }
        const QString text = line.mid(1);
        const bool old = sign != QLatin1Char('+');
        const bool now = sign != QLatin1Char('-');
        if (const QRegularExpressionMatch m = name.match(text); m.hasMatch()) {
            // "default" is the object around the ports, not a port.
            if (m.captured(1) == QLatin1String("default"))
                continue;
            if (old)
                oldPort = m.captured(1);
            if (now)
                newPort = m.captured(1);
            if (sign != QLatin1Char(' '))
                touched.insert(m.captured(1));
            if (now)
                after[newPort].seen = true;
            // Indexing creates the entry, and its presence is what later tells a removed port from
            // one the old side never had.
            if (old)
                before[oldPort].seen = true;
            continue;
        }
        auto take = [&](QHash<QString, Side> &sides, const QString &port) {
            if (port.isEmpty())
                return;
            Side &side = sides[port];
            side.seen = true;
            if (const QRegularExpressionMatch m = baseline.match(text); m.hasMatch())
                side.baseline = m.captured(1);
            else if (const QRegularExpressionMatch p = portVersion.match(text); p.hasMatch())
                side.portVersion = p.captured(1).toInt();
        };
        if (old)
            take(before, oldPort);
        if (now)
            take(after, newPort);
        // A changed closing brace counts too, so a port next to an added one can be touched though
        // its version stays the same; registryPreview drops it because both versions are equal.
        if (sign == QLatin1Char('+') && !newPort.isEmpty())
            touched.insert(newPort);
        if (sign == QLatin1Char('-') && !oldPort.isEmpty())
            touched.insert(oldPort);
    }
    BaselineChanges changes;
    for (const QString &port : qAsConst(touched)) {
        const auto now = after.constFind(port);
        // Without a baseline on the new side there is no new version to give: the port is listed
        // as removed if the old side had it, and left out otherwise.
        if (now == after.cend() || now->baseline.isEmpty()) {
            if (before.contains(port))
                changes.removed << port;
            continue;
        }
        changes.changed.insert(port, versionText(now->baseline, now->portVersion));
    }
    changes.removed.sort();
    return changes;
}

RegistryPreview registryPreview(const Baseline &before, const BaselineChanges &changes,
                                const QStringList &installedPorts, int commits)
{
    RegistryPreview preview;
    preview.commits = commits;
    for (auto it = changes.changed.cbegin(); it != changes.changed.cend(); ++it) {
        PortChange change;
        change.port = it.key();
        change.after = it.value();
        // A port that the old baseline lacks gives an empty string here, which sorts it into the
        // added ones below.
        change.before = before.value(it.key());
        change.installed = installedPorts.contains(it.key());
        if (change.before.isEmpty())
            preview.added << change;
        else if (change.before != change.after)
            preview.changed << change;
    }
    // The changes come out of a hash in no fixed order; sorting by installed and then by name
    // makes the preview the same each time.
    auto order = [](const PortChange &a, const PortChange &b) {
        if (a.installed != b.installed)
            return a.installed;
        return a.port < b.port;
    };
    std::sort(preview.added.begin(), preview.added.end(), order);
    std::sort(preview.changed.begin(), preview.changed.end(), order);
    return preview;
}

// Both pointers must be valid. They are written on any line of two words, numbers or not, so their
// values count only when this returns true. "2<TAB>5" gives 2 and 5, as simplified() turns the tab
// into a blank.
bool parseLeftRight(const QStringList &lines, int *localOnly, int *upstreamOnly)
{
    for (const QString &line : lines) {
        const QStringList parts = line.simplified().split(QLatin1Char(' '));
        bool a = false, b = false;
        if (parts.size() == 2) {
            *localOnly = parts[0].toInt(&a);
            *upstreamOnly = parts[1].toInt(&b);
            if (a && b)
                return true;
        }
    }
    return false;
}

QString expectedToolRelease(const QByteArray &metadata)
{
    // Trimming drops the carriage return of a file with Windows line ends, which would otherwise
    // stay in the tag.
    for (const QByteArray &line : metadata.split('\n'))
        if (line.trimmed().startsWith("VCPKG_TOOL_RELEASE_TAG="))
            return QString::fromUtf8(line.trimmed().mid(23));
    return QString();
}

QString toolRelease(const QStringList &versionLines)
{
    static const QRegularExpression release(QStringLiteral("version (\\d{4}-\\d{2}-\\d{2})"));
    for (const QString &line : versionLines)
        if (const QRegularExpressionMatch m = release.match(line); m.hasMatch())
            return m.captured(1);
    return QString();
}
