#include "supports/SupportController.h"

#include "formats/PackageSpec.h"
#include "formats/PlatformExpression.h"
#include "runner/HostTriplet.h"
#include "supports/PortSupport.h"

#include <QFutureWatcher>
#include <QtConcurrent>

class SupportControllerPrivate
{
public:
    QFutureWatcher<QHash<QString, QString>> reading;
    QHash<QString, QString> expressions; // of the list read last
    QString triplet;
    QString host = hostDefaultTriplet();
};

SupportController::SupportController(QObject *parent) : QObject(parent), d(new SupportControllerPrivate)
{
    connect(&d->reading, &QFutureWatcher<QHash<QString, QString>>::finished, this, [this] {
        d->expressions = d->reading.result();
        setTriplet(d->triplet);
    });
}

SupportController::~SupportController()
{
    d->reading.waitForFinished();
}

void SupportController::readPorts(const QString &toolRoot, const QStringList &ports)
{
    d->expressions.clear();
    emit judged({});
    // A read still running finishes unseen: the watcher follows the newest future only.
    d->reading.setFuture(QtConcurrent::run(&PortSupport::readExpressions, toolRoot, ports));
}

void SupportController::setTriplet(const QString &triplet)
{
    d->triplet = triplet;
    QHash<QString, QString> reasons;
    const QHash<QString, QString> unsupported = PortSupport::unsupportedFor(d->expressions, triplet, d->host);
    for (auto it = unsupported.constBegin(); it != unsupported.constEnd(); ++it)
        reasons.insert(it.key(), PortSupport::reason(it.key(), it.value(), triplet));
    emit judged(reasons);
}

QStringList SupportController::refusals(const QStringList &packages, const QString &defaultTriplet) const
{
    QStringList said;
    for (const QString &package : packages) {
        const PackageSpec spec = PackageSpec::parse(package);
        const QString triplet = spec.triplet.isEmpty() ? defaultTriplet : spec.triplet;
        const auto found = d->expressions.constFind(spec.name);
        if (found == d->expressions.constEnd() || triplet.isEmpty())
            continue;
        if (platformExpressionReadable(*found) && !platformMatches(*found, triplet, d->host))
            said << PortSupport::reason(spec.name, *found, triplet);
    }
    return said;
}
