#pragma once

#include <QList>
#include <QString>

// What the About dialog says of the program and of what it carries of others.
namespace AboutInfo {
struct Notice
{
    QString work;     // "Font Awesome 4.7.0"
    QString license;  // "SIL Open Font License 1.1"
    QString usedFor;  // "the icons (its font, embedded in the program)"
    QString resource; // ":/notices/OFL-1.1.txt": the license's text
};

// "1.1.0"
QString programVersion();
// The program's own license: "MIT License", its text at ":/notices/LICENSE".
QString programLicense();
// The works of others the program carries or links; the Windows package adds its MinGW runtime.
QList<Notice> notices(bool windowsPackage);
// The text of a notice's license (or of the program's), from the program's resources.
QString text(const QString &resource);
} // namespace AboutInfo
