/*
 * Moves the slow work of the licenses view to worker threads and brings the answers back through
 * two future watchers. A read remembers what it was asked for, and its finished handler stores
 * licenses and policy before it announces them. The CSV and notices exports use those stored
 * licenses, while the SBOM export reads the installed packages afresh from the remembered folder
 * and list.
 */
#include "licenses/LicensesController.h"

#include "app/FileHelpers.h"
#include "licenses/ProjectSbom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>
#include <QtConcurrent>

namespace {
// What one read brings back from the worker, handed over whole so that the controller's members
// change only in the finished handler.
struct Read
{
    QList<PackageLicense> licenses;
    LicensePolicyInForce policy;
};

struct Exported
{
    QString path;
    int packages = 0;
    QStringList notes;
    QString error;
};

QString text(const char *source)
{
    return QCoreApplication::translate("LicensesController", source);
}

// The root of a project's document: its manifest's name, version, license and dependencies.
void describeProject(const QString &projectFolder, SbomRequest &request)
{
    request.rootName = QFileInfo(projectFolder).fileName();
    // A missing or unparsable manifest gives an empty object, and the folder's name stands as the
    // root's.
    const QJsonObject manifest =
        QJsonDocument::fromJson(readFileBytes(QDir(projectFolder).filePath(QStringLiteral("vcpkg.json"))))
            .object();
    if (manifest.value(QStringLiteral("name")).isString())
        request.rootName = manifest.value(QStringLiteral("name")).toString();
    for (const char *field : {"version", "version-semver", "version-date", "version-string"})
        if (manifest.value(QLatin1String(field)).isString())
            request.rootVersion = manifest.value(QLatin1String(field)).toString();
    request.rootLicense = manifest.value(QStringLiteral("license")).toString();
    // A dependency is a plain string or an object: "zlib" and {"name": "zlib", "features": [...]}
    // both ask for zlib.
    for (const QJsonValue &dependency : manifest.value(QStringLiteral("dependencies")).toArray())
        request.asked << (dependency.isString()
                              ? dependency.toString()
                              : dependency.toObject().value(QStringLiteral("name")).toString());
}

// Runs on a worker thread and works on values alone, never on the controller, which may be gone
// before it ends. A failed write returns early with packages still 0.
Exported writeSbom(const QString &path, SbomRequest request, const QString &projectFolder,
                   const QStringList &packages)
{
    Exported exported;
    exported.path = path;
    if (!projectFolder.isEmpty())
        describeProject(projectFolder, request);
    InstalledStatus status = readInstalledStatus(request.installedRoot);
    // The packages the view shows, as the database records them.
    QList<InstalledPackage> shown;
    for (const InstalledPackage &package : qAsConst(status.packages))
        if (packages.contains(package.key()))
            shown << package;
    // Narrowed before projectSbom sees it, so that it is given only the packages of the view.
    status.packages = shown;
    exported.notes = status.problems;
    const QByteArray sbom = projectSbom(request, status, &exported.notes);
    if (!writeFileAtomically(path, sbom, &exported.error))
        return exported;
    // Read back from the disk: what was written, not what was meant.
    const SbomContents back = readSbom(readFileBytes(path));
    // One entry is taken off for the root: 13 packages read back are announced as 12.
    if (!back.problem.isEmpty())
        exported.error = text("the written document cannot be read back: %1").arg(back.problem);
    else
        exported.packages = int(back.packages.size()) - 1;
    return exported;
}
} // namespace

class LicensesControllerPrivate
{
public:
    // The answer of the last finished read; a read under way leaves it standing until its own
    // answer arrives.
    QList<PackageLicense> licenses;
    LicensePolicyInForce policy;
    // What the latest read was asked for, set as soon as it starts; exportSbom begins from these.
    QString installedRoot;
    QStringList packages;
    QString projectFolder;
    // Never waited for: their destructors let the work finish on its own.
    QFutureWatcher<Read> reading;
    QFutureWatcher<Exported> exporting;
};

LicensesController::LicensesController(QObject *parent) : QObject(parent), d(new LicensesControllerPrivate)
{
    // Connected before any future is set, so that no finish is missed. With the controller as
    // context, the handler is not called once it is gone.
    connect(&d->reading, &QFutureWatcher<Read>::finished, this, [this] {
        const Read read = d->reading.result();
        d->licenses = read.licenses;
        d->policy = read.policy;
        // Emitted last, so that a slot finds licenses() and policy() already renewed.
        emit loaded();
    });
    connect(&d->exporting, &QFutureWatcher<Exported>::finished, this, [this] {
        const Exported exported = d->exporting.result();
        emit sbomExported(exported.path, exported.packages, exported.notes, exported.error);
    });
}

// Defined here, where LicensesControllerPrivate is complete: unique_ptr needs that to delete it.
LicensesController::~LicensesController() = default;

void LicensesController::read(const QString &installedRoot, const QStringList &packages,
                              const QString &projectFolder, const QJsonObject &classicPolicy)
{
    d->installedRoot = installedRoot;
    d->packages = packages;
    d->projectFolder = projectFolder;
    // Hundreds of packages are hundreds of files: read beside the window.
    d->reading.setFuture(QtConcurrent::run([installedRoot, packages, projectFolder, classicPolicy] {
        Read read;
        read.licenses = readPackageLicenses(installedRoot, packages);
        // The settings' policy counts only without a project: a project that has no policy file
        // gets None, not the classic one.
        read.policy = projectFolder.isEmpty() ? classicLicensePolicy(classicPolicy)
                                              : readProjectLicensePolicy(projectFolder);
        return read;
    }));
}

const QList<PackageLicense> &LicensesController::licenses() const
{
    return d->licenses;
}

const LicensePolicyInForce &LicensesController::policy() const
{
    return d->policy;
}

// Writes on the calling thread; before any read has finished the table is its heading row alone.
bool LicensesController::exportCsv(const QString &path, QString *error) const
{
    return writeFileAtomically(path, licensesCsv(d->licenses), error);
}

bool LicensesController::exportNotices(const QString &path, QString *error) const
{
    return writeFileAtomically(path, thirdPartyNotices(d->licenses), error);
}

void LicensesController::exportSbom(const QString &path)
{
    SbomRequest request;
    // A name scanners match on: the same in every language.
    request.rootName = QStringLiteral("vcpkg-installed-packages");
    request.installedRoot = d->installedRoot;
    request.creator = QStringLiteral("tarnwick-") + QStringLiteral(TARNWICK_VERSION);
    request.created = QDateTime::currentDateTimeUtc();
    // New for each export, so that two documents of the same packages can be told apart.
    request.uniqueId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    d->exporting.setFuture(QtConcurrent::run(writeSbom, path, request, d->projectFolder, d->packages));
}
