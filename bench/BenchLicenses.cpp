// Licenses of hostile port files: an installed package whose license nests 100,000 parentheses
// around itself, read (its outer parentheses dropped) and judged by a policy. Prints the times;
// the aim: each well under a second, growing with the file's length, not its square.
#include "licenses/LicensePolicy.h"
#include "licenses/PackageLicenses.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {
bool put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray spdxWith(const QByteArray &expression)
{
    return R"({"packages": [{"SPDXID": "SPDXRef-port", "name": "deep", "versionInfo": "1.0", "licenseConcluded": ")" +
           expression + R"("}]})";
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir installed;
    QString problem;
    const LicensePolicy policy = parseLicensePolicy(R"({"allowed": ["MIT"], "undecided": "deny"})", &problem);
    for (const int pairs : {10000, 100000}) {
        const QByteArray wrapped = QByteArray(pairs, '(') + "MIT" + QByteArray(pairs, ')');
        const QByteArray nested = "MIT AND " + wrapped;
        for (const auto &[name, expression] :
             {std::make_pair("wrapped", wrapped), std::make_pair("nested", nested)}) {
            const QString package = QStringLiteral("%1%2").arg(QLatin1String(name)).arg(pairs);
            if (!put(installed.filePath(QStringLiteral("x64-linux/share/%1/vcpkg.spdx.json").arg(package)),
                     spdxWith(expression)))
                return 1;
            QElapsedTimer clock;
            clock.start();
            const PackageLicense license =
                readPackageLicense(installed.path(), package + QStringLiteral(":x64-linux"));
            const qint64 read = clock.nsecsElapsed();
            clock.restart();
            const LicenseVerdict verdict = judgeLicense(license.expression, policy);
            const qint64 judged = clock.nsecsElapsed();
            std::printf("%-8s %6d pairs: read %8.2f ms, judged %8.2f ms (%s)\n", name, pairs, read / 1e6,
                        judged / 1e6, verdict.kind == LicenseVerdict::Allowed ? "allowed" : "not allowed");
        }
    }
    return 0;
}
