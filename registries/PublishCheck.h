#pragma once

#include "formats/GitRegistry.h"
#include "formats/PortVersions.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One entry of a registry's versions/<x>-/<port>.json.
struct PublishedVersion
{
    PortVersion version;
    QString gitTree;
};
QList<PublishedVersion> parsePublishedVersions(const QByteArray &json);
// versions/<first letter>-/<port>.json under a registry clone.
QString versionsFileOf(const QString &clone, const QString &port);

// What is known of a port in a registry clone before it is published.
struct PublishFacts
{
    QString port;
    GitBranchState status; // with untracked files
    PortVersion version;   // in the port's vcpkg.json now
    QList<PublishedVersion> published;
    QString committedTree; // `git rev-parse HEAD:ports/<port>`; empty: not committed yet
};

struct PublishVerdict
{
    enum class Kind { Go, AlreadyPublished, Refused };
    Kind kind = Kind::Go;
    QString reason; // for Refused: why, and what to do
};

// Refuses, saying why: a clone not on a branch, changes outside the port (but for the versions
// files x-add-version writes for it, which a stopped publish leaves), a port whose files changed
// while its version stayed one the registry has published.
PublishVerdict judgePublish(const PublishFacts &facts);

// The tool's refusal of x-add-version when a port changed but its version did not, explained;
// empty for any other answer.
QString explainAddVersionRefusal(const QStringList &lines, const QString &port);
