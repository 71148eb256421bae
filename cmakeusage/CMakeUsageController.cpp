/*
 * Holds the packages, triplet and tool root for one project and ties them to the functions in
 * CMakeUsage. ask() starts a query whose answer fills the stored usages and is announced by
 * usageReady(); usageFor() then merges them anew for whichever target it is given. Before an
 * answer it merges an empty list and so gives an empty text.
 */
#include "cmakeusage/CMakeUsageController.h"

#include "formats/PackageInfoParser.h"
#include "runner/HostTriplet.h"
#include "runner/PackageInfoQuery.h"
#include "runner/VCPKGProcess.h"

class CMakeUsageControllerPrivate
{
public:
    VCPKGProcess *runner = nullptr;
    QString toolRoot;
    QStringList packages;
    QString triplet;
    QString projectFolder;
    QList<PackageUsage> usages; // as the tool answered, in the order asked
    bool answered = false;
};

CMakeUsageController::CMakeUsageController(VCPKGProcess *runner, const QStringList &packages,
                                           const QString &triplet, const QString &projectFolder,
                                           QObject *parent)
    : QObject(parent), d(new CMakeUsageControllerPrivate)
{
    d->runner = runner;
    // The root is copied here, so a later change in the runner does not reach the arguments or
    // usageFor().
    d->toolRoot = runner->toolRoot();
    d->packages = packages;
    d->triplet = triplet;
    d->projectFolder = projectFolder;
}

CMakeUsageController::~CMakeUsageController() = default;

QString CMakeUsageController::toolchainArgument() const
{
    // The leading :: picks the free function, which the member of the same name hides.
    return ::toolchainArgument(d->toolRoot);
}

QString CMakeUsageController::tripletArgument() const
{
    return ::tripletArgument(d->triplet, hostDefaultTriplet());
}

const QStringList &CMakeUsageController::packages() const
{
    return d->packages;
}

bool CMakeUsageController::hasAnswer() const
{
    return d->answered;
}

MergedUsage CMakeUsageController::usageFor(const QString &target) const
{
    return mergeUsage(d->usages, target, d->toolRoot);
}

void CMakeUsageController::ask()
{
    // No signal follows in this case, and hasAnswer() stays false.
    if (d->packages.isEmpty())
        return;
    auto *query = new PackageInfoQuery(d->runner, this);
    connect(query, &PackageInfoQuery::answered, this,
            [this](const QStringList &names, bool, const QByteArray &json) {
                const QHash<QString, PackageDetails> answer = parsePackageInfo(json);
                d->usages.clear();
                // A name missing from the answer gets a default-made entry, so it keeps its place
                // in the list.
                for (const QString &name : names)
                    d->usages << PackageUsage{name, answer.value(name).usage};
                // Set before the signal, so that a slot asking hasAnswer() already gets true.
                d->answered = true;
                emit usageReady();
            });
    query->ask(d->packages, true, d->projectFolder);
}
