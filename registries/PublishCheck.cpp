/*
 * Decides, from facts gathered beforehand, whether a port in a registry clone can be published,
 * and words the refusal when it cannot. The parsed versions file supplies the published list that
 * judgePublish compares with the port's present version and committed tree. Nothing here runs git
 * or the tool or touches a file; the functions only turn their arguments into values.
 */
#include "registries/PublishCheck.h"

#include "formats/PortJson.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Free functions have no tr(), so the translation context is given by name.
QString text(const char *source)
{
    return QCoreApplication::translate("PublishCheck", source);
}

QString listed(const QStringList &paths)
{
    // Keeps the message short: with ten paths the first eight are named and " …" stands for the
    // other two.
    constexpr int named = 8;
    QString text = paths.mid(0, named).join(QStringLiteral(", "));
    if (paths.size() > named)
        text += QStringLiteral(" …");
    return text;
}
} // namespace

// Bytes that are not valid JSON, or that have no "versions" array, give an empty list rather than
// an error. An entry without "port-version" gets 0.
QList<PublishedVersion> parsePublishedVersions(const QByteArray &json)
{
    QList<PublishedVersion> versions;
    for (const QJsonValue &value :
         QJsonDocument::fromJson(json).object().value(QStringLiteral("versions")).toArray()) {
        const QJsonObject o = value.toObject();
        versions << PublishedVersion{
            PortVersion{versionOf(o), o.value(QStringLiteral("port-version")).toInt(), false},
            o.value(QStringLiteral("git-tree")).toString()};
    }
    return versions;
}

// For port "zlib" this is versions/z-/zlib.json under the clone.
QString versionsFileOf(const QString &clone, const QString &port)
{
    return QDir(clone).filePath(QStringLiteral("versions/%1-/%2.json").arg(port.left(1), port));
}

PublishVerdict judgePublish(const PublishFacts &facts)
{
    PublishVerdict verdict;
    // Starts as a refusal, so the early returns below need to set only the reason; the outcomes
    // that are not refusals set the kind themselves.
    verdict.kind = PublishVerdict::Kind::Refused;
    if (facts.status.branch.isEmpty()) {
        verdict.reason =
            text("The clone is not on a branch (HEAD is detached at %1): a publish would leave its commits "
                 "on no "
                 "branch. Check out the branch to publish to (git switch <branch>). Nothing was changed.")
                .arg(facts.status.commit.left(12));
        return verdict;
    }
    // The closing slash matters: with it, a change in ports/zlib-ng/ is not taken for one of port
    // zlib.
    const QString portFolder = QStringLiteral("ports/") + facts.port + QLatin1Char('/');
    // What x-add-version of this port writes: left uncommitted by a publish stopped half way.
    const QStringList versionFiles{QStringLiteral("versions/%1-/%2.json").arg(facts.port.left(1), facts.port),
                                   QStringLiteral("versions/baseline.json")};
    bool portChanged = false; // files of the port differ from HEAD
    bool versionsChanged = false;
    QStringList outside;
    for (const QStringList &paths : {facts.status.changed, facts.status.untracked})
        for (const QString &path : paths) {
            if (path.startsWith(portFolder))
                portChanged = true;
            else if (versionFiles.contains(path))
                versionsChanged = true;
            else
                outside << path;
        }
    if (!outside.isEmpty()) {
        verdict.reason = text("The clone has changes outside %1: %2. A publish commits the port alone; "
                              "commit or undo the rest "
                              "first. Nothing was changed.")
                             .arg(portFolder, listed(outside));
        return verdict;
    }
    if (facts.version.version.isEmpty()) {
        verdict.reason = text("%1vcpkg.json names no version: nothing to publish.").arg(portFolder);
        return verdict;
    }
    for (const PublishedVersion &published : facts.published) {
        // The first entry with the same version text settles the verdict; entries for other
        // versions say nothing about this publish.
        if (published.version.text() != facts.version.text())
            continue;
        // The committed tree describes HEAD only, so equal trees prove the port is the published
        // one only if its working files are also unchanged. Take 1.2.0 with the same tree: if
        // versions/ has uncommitted changes, the publish stopped half way and goes on; if not,
        // there is nothing left to do. With an edited file or another tree it is refused.
        if (!portChanged && published.gitTree == facts.committedTree) {
            // Written, not yet committed: the sequence goes on from x-add-version, which finds it there.
            verdict.kind =
                versionsChanged ? PublishVerdict::Kind::Go : PublishVerdict::Kind::AlreadyPublished;
            return verdict;
        }
        verdict.reason =
            text("%1 changed, but its version %2 is one the registry has published already (with other "
                 "files). "
                 "Raise \"version\" or \"port-version\" in %3vcpkg.json, then publish again: a version once "
                 "published stays what it was for everyone who uses it. Nothing was changed.")
                .arg(facts.port, facts.version.text(), portFolder);
        return verdict;
    }
    // No entry carries this version. Uncommitted changes to the port itself are no obstacle here,
    // since the publish commits them.
    verdict.kind = PublishVerdict::Kind::Go;
    return verdict;
}

QString explainAddVersionRefusal(const QStringList &lines, const QString &port)
{
    // The match rests on a fixed piece of the tool's output, so if that wording differs the result
    // is empty, as for any unrelated failure.
    for (const QString &line : lines)
        if (line.contains(QLatin1String("have changed but the version was not updated")))
            return text("vcpkg refused: the committed files of %1 differ from the ones its version was "
                        "published with, and "
                        "the version was not raised. Raise \"version\" or \"port-version\" in its vcpkg.json "
                        "and publish "
                        "again.")
                .arg(port);
    return QString();
}
