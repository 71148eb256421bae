#include "licenses/LicensesController.h"

#include "app/FileHelpers.h"

#include <QFutureWatcher>
#include <QtConcurrent>

class LicensesControllerPrivate
{
public:
    QList<PackageLicense> licenses;
    // Never waited for: its destructor lets the read finish on its own.
    QFutureWatcher<QList<PackageLicense>> reading;
};

LicensesController::LicensesController(QObject *parent)
    : QObject(parent)
    , d(new LicensesControllerPrivate)
{
    connect(&d->reading, &QFutureWatcher<QList<PackageLicense>>::finished, this, [this] {
        d->licenses = d->reading.result();
        emit loaded();
    });
}

LicensesController::~LicensesController() = default;

void LicensesController::read(const QString &installedRoot, const QStringList &packages)
{
    // Hundreds of packages are hundreds of files: read beside the window.
    d->reading.setFuture(QtConcurrent::run([installedRoot, packages] { return readPackageLicenses(installedRoot, packages); }));
}

const QList<PackageLicense> &LicensesController::licenses() const
{
    return d->licenses;
}

bool LicensesController::exportCsv(const QString &path, QString *error) const
{
    return writeFileAtomically(path, licensesCsv(d->licenses), error);
}

bool LicensesController::exportNotices(const QString &path, QString *error) const
{
    return writeFileAtomically(path, thirdPartyNotices(d->licenses), error);
}
