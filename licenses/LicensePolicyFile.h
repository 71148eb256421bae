#pragma once

#include "licenses/LicensePolicy.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The policy that holds where packages are installed: a project's file beside
// its vcpkg.json, or in classic mode the one kept in the settings.
struct LicensePolicyInForce
{
    enum State { None, Applied, Broken };
    State state = None;
    LicensePolicy policy;
    QString path;     // the project's policy file; empty for the settings
    QString problem;  // Broken: why it is not applied
    QByteArray bytes; // the file as read: an edit goes over only what it read
};

// The file a project commits beside vcpkg.json.
QString licensePolicyFileName();
LicensePolicyInForce readProjectLicensePolicy(const QString &projectFolder);
// setting: the settings' member; empty means no policy.
LicensePolicyInForce classicLicensePolicy(const QJsonObject &setting);

// The policy as its file holds it; members of kept whose names start with "$" stay.
QJsonObject licensePolicyJson(const LicensePolicy &policy, const QJsonObject &kept = QJsonObject());
// Writes a project's policy file over what was read (readBefore: its bytes then,
// empty when there was none); refused when the file changed on disk since.
bool writeProjectLicensePolicy(const QString &projectFolder, const LicensePolicy &policy,
                               const QByteArray &readBefore, QString *error);
