/*
 * Supplies the facts the About dialog shows: the program's version and license name, and a list of
 * the works it carries. A Notice holds only the resource path of its license, and text() reads
 * that resource when it is asked for.
 */
#include "about/AboutInfo.h"

#include <QCoreApplication>
#include <QFile>

namespace {
// These are free functions with no QObject::tr() behind them, so the translation context
// "AboutInfo" is named here.
QString tr(const char *source)
{
    return QCoreApplication::translate("AboutInfo", source);
}
} // namespace

QString AboutInfo::programVersion()
{
    return QStringLiteral(TARNWICK_VERSION);
}

QString AboutInfo::programLicense()
{
    return tr("MIT License");
}

QList<AboutInfo::Notice> AboutInfo::notices(bool windowsPackage)
{
    // qVersion() names the Qt loaded at run time, which can differ from the one compiled against.
    QList<Notice> all{
        {QStringLiteral("Font Awesome 4.7.0"), tr("SIL Open Font License 1.1"),
         tr("the icons: its font, embedded in the program"), QStringLiteral(":/notices/OFL-1.1.txt")},
        {QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())),
         tr("GNU Lesser General Public License 3.0"),
         tr("the window and everything in it, linked dynamically"), QStringLiteral(":/notices/LGPL-3.0.txt")},
        {QStringLiteral("QtKeychain"), tr("BSD 2-Clause License"), tr("the system's secret store on Linux"),
         QStringLiteral(":/notices/BSD-2-Clause-QtKeychain.txt")},
    };
    if (windowsPackage)
        all << Notice{QStringLiteral("MinGW-w64 runtime"),
                      tr("GPL 3.0 with the GCC Runtime Library Exception 3.1; MIT License"),
                      tr("the C++ runtime of the Windows package"),
                      QStringLiteral(":/notices/MinGW-w64-runtime.txt")};
    return all;
}

QString AboutInfo::text(const QString &resource)
{
    QFile file(resource);
    // A resource that cannot be opened gives a null string and no message.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
