#include "supports/SupportController.h"

#include "formats/PackageSpec.h"
#include "formats/PlatformExpression.h"
#include "runner/HostTriplet.h"
#include "supports/PortSupport.h"

#include <QFuture>
#include <QMetaObject>
#include <QtConcurrent>

#include <mutex>

class SupportControllerPrivate
{
public:
    QFuture<void> reading;
    QHash<QString, QString> expressions; // of the list read last
    QString triplet;
    QString host = hostDefaultTriplet();
    int generation = 0; // a list asked for after another one wins over it
    // The read's answer, handed from its thread under a lock ThreadSanitizer sees (Qt's event queue it
    // cannot see into).
    std::mutex handOver;
    QHash<QString, QString> answer;
    int answerGeneration = -1;
};

SupportController::SupportController(QObject *parent) : QObject(parent), d(new SupportControllerPrivate) {}

SupportController::~SupportController()
{
    d->reading.waitForFinished(); // its answer is posted to this object: it must not outlive it
}

void SupportController::readPorts(const QString &toolRoot, const QStringList &ports)
{
    d->expressions.clear();
    emit judged({});
    const int generation = ++d->generation;
    d->reading = QtConcurrent::run([this, toolRoot, ports, generation] {
        QHash<QString, QString> read = PortSupport::readExpressions(toolRoot, ports);
        {
            const std::lock_guard<std::mutex> held(d->handOver);
            d->answer = std::move(read);
            d->answerGeneration = generation;
        }
        QMetaObject::invokeMethod(this, "takeAnswer", Qt::QueuedConnection);
    });
}

void SupportController::takeAnswer()
{
    QHash<QString, QString> read;
    {
        const std::lock_guard<std::mutex> held(d->handOver);
        if (d->answerGeneration != d->generation)
            return; // a newer list was asked for meanwhile: its own answer follows
        read = std::move(d->answer);
        d->answer.clear();
    }
    d->expressions = read;
    setTriplet(d->triplet);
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
