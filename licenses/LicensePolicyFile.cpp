/*
 * Finds the license policy in force for a project folder or for classic mode, renders a policy as
 * JSON again and writes it back. Both readers pass bytes through parseLicensePolicy and sort the
 * answer into None, Applied or Broken. The bytes a project read returns belong to the later write,
 * which compares them with the disk before it replaces anything.
 */
#include "licenses/LicensePolicyFile.h"

#include "app/FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("LicensePolicyFile", source);
}

constexpr qint64 policyLimit = 1024 * 1024;

QString actionName(LicensePolicy::Action action)
{
    return action == LicensePolicy::Action::Deny ? QStringLiteral("deny") : QStringLiteral("warn");
}
} // namespace

QString licensePolicyFileName()
{
    return QStringLiteral("tarnwick-license-policy.json");
}

LicensePolicyInForce readProjectLicensePolicy(const QString &projectFolder)
{
    LicensePolicyInForce found;
    found.path = QDir(projectFolder).filePath(licensePolicyFileName());
    if (!QFileInfo::exists(found.path))
        return found;
    const FileRead read = readRegularFile(found.path, policyLimit);
    // Broken from here on, so that a return below reports a file that exists but does not hold;
    // None is left to a project without one.
    found.state = LicensePolicyInForce::Broken;
    if (!read.ok() || read.cut) {
        found.problem = read.cut ? text("it is larger than 1 MiB") : read.problem;
        return found;
    }
    // Kept even when parsing then fails, so that a damaged policy can still be replaced through
    // writeProjectLicensePolicy.
    found.bytes = read.bytes;
    found.policy = parseLicensePolicy(read.bytes, &found.problem);
    if (found.problem.isEmpty())
        found.state = LicensePolicyInForce::Applied;
    return found;
}

LicensePolicyInForce classicLicensePolicy(const QJsonObject &setting)
{
    LicensePolicyInForce found;
    if (setting.isEmpty())
        return found;
    // Turned back into bytes, so that the settings' policy passes the same checks as a file.
    found.policy = parseLicensePolicy(QJsonDocument(setting).toJson(QJsonDocument::Compact), &found.problem);
    found.state = found.problem.isEmpty() ? LicensePolicyInForce::Applied : LicensePolicyInForce::Broken;
    return found;
}

QJsonObject licensePolicyJson(const LicensePolicy &policy, const QJsonObject &kept)
{
    QJsonObject object;
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if (it.key().startsWith(QLatin1Char('$')))
            object.insert(it.key(), it.value());
    object.insert(QStringLiteral("allowed"), QJsonArray::fromStringList(policy.allowed));
    object.insert(QStringLiteral("denied"), QJsonArray::fromStringList(policy.denied));
    object.insert(QStringLiteral("undecided"), actionName(policy.undecided));
    object.insert(QStringLiteral("not-declared"), actionName(policy.notDeclared));
    return object;
}

bool writeProjectLicensePolicy(const QString &projectFolder, const LicensePolicy &policy,
                               const QByteArray &readBefore, QString *error)
{
    const QString path = QDir(projectFolder).filePath(licensePolicyFileName());
    const FileRead now = readRegularFile(path, policyLimit);
    const QByteArray current = QFileInfo::exists(path) ? now.bytes : QByteArray();
    // A file that cannot be read whole is refused too, since its bytes cannot be compared. No file
    // and an empty readBefore compare equal, which lets a first policy be created.
    if ((QFileInfo::exists(path) && (!now.ok() || now.cut)) || current != readBefore) {
        *error = text("%1 changed on disk since it was read: open the policy again")
                     .arg(QDir::toNativeSeparators(path));
        return false;
    }
    // Bytes that hold no JSON object give an empty one here, and then nothing is kept.
    const QJsonObject kept = QJsonDocument::fromJson(current).object();
    return writeFileAtomically(
        path, QJsonDocument(licensePolicyJson(policy, kept)).toJson(QJsonDocument::Indented), error);
}
