/*
 * Shows the details of one selected package, asking vcpkg only when neither cache knows the key.
 * Answers land in known or unknown, and show() reads both for the current selection. An answer
 * that comes after the user has moved on is still cached but not displayed.
 */
#include "pages/core/DetailsController.h"

#include "runner/PackageInfoQuery.h"
#include "runner/VCPKGProcess.h"

#include <QFileInfo>

DetailsController::DetailsController(VCPKGProcess *runner, bool installed, QObject *parent)
    : QObject(parent)
    , runner(runner)
    , installed(installed)
    , infoQuery(new PackageInfoQuery(runner, this))
{
    connect(infoQuery, &PackageInfoQuery::answered, this,
            [this](const QStringList &names, bool, const QByteArray &json) { answered(names, json); });
}

void DetailsController::select(const QString &key)
{
    selected = key;
    if (key.isEmpty()) {
        emit messageReady(tr("Select a package to see its details."));
        return;
    }
    if (known.contains(key) || unknown.contains(key)) {
        show();
        return;
    }
    emit messageReady(tr("Asking vcpkg about %1…").arg(key));
    infoQuery->ask({key}, installed);
}

// The selection stays and nothing is asked again by itself; the next select() of a key starts a
// new query.
void DetailsController::forget()
{
    known.clear();
    unknown.clear();
}

void DetailsController::answered(const QStringList &names, const QByteArray &json)
{
    const QHash<QString, PackageDetails> results = parsePackageInfo(json);
    // A name missing from a non-empty answer is remembered as unknown. An empty answer marks
    // nothing, so selecting the package again asks again.
    for (const QString &name : names) {
        if (results.contains(name))
            known.insert(name, results.value(name));
        else if (!json.isEmpty())
            unknown.insert(name);
    }
    if (names.contains(selected))
        show();
}

void DetailsController::show()
{
    if (known.contains(selected)) {
        PackageDetails details = known.value(selected);
        // What the registry under the tool's root knows of the port.
        const QString tool = runner->toolProgram();
        // Filled into the copy at each showing, so known holds no versions that could go stale.
        // The port is the part before the colon: "zlib:x64-linux" gives "zlib".
        details.versions = readPortVersions(tool.isEmpty() ? QString() : QFileInfo(tool).absolutePath(),
                                            selected.section(QLatin1Char(':'), 0, 0));
        emit detailsReady(details);
        return;
    }
    if (unknown.contains(selected))
        emit messageReady(tr("no details"));
    else
        emit messageReady(tr("vcpkg gave no details for %1.").arg(selected));
}
