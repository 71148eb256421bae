/*
 * Reads the "supports" expression from each port's vcpkg.json, then compares the expressions found
 * with a target and a host triplet. What readExpressions returns is the input of unsupportedFor,
 * and each entry of that result gives reason its port and expression. Nothing is kept between
 * calls, so a change of triplet needs only the second step and no file is read again.
 */
#include "supports/PortSupport.h"

#include "formats/PlatformExpression.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

QHash<QString, QString> PortSupport::readExpressions(const QString &toolRoot, const QStringList &ports)
{
    QHash<QString, QString> expressions;
    if (toolRoot.isEmpty())
        return expressions;
    const QString folder = toolRoot + QStringLiteral("/ports/");
    for (const QString &port : ports) {
        QFile file(folder + port + QStringLiteral("/vcpkg.json"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // Most ports build everywhere: only the files that name the key are parsed.
        if (!bytes.contains("\"supports\""))
            continue;
        // Bytes that do not parse give a null document, whose object is empty, so the chain ends
        // in an empty string and the port gets no entry.
        const QString expression =
            QJsonDocument::fromJson(bytes).object().value(QStringLiteral("supports")).toString().trimmed();
        if (!expression.isEmpty())
            expressions.insert(port, expression);
    }
    return expressions;
}

QHash<QString, QString> PortSupport::unsupportedFor(const QHash<QString, QString> &expressions,
                                                    const QString &triplet, const QString &hostTriplet)
{
    QHash<QString, QString> unsupported;
    if (triplet.isEmpty())
        return unsupported;
    for (auto it = expressions.constBegin(); it != expressions.constEnd(); ++it)
        // An expression this cannot read is no reason to hold a port back: the tool judges it.
        if (platformExpressionReadable(it.value()) && !platformMatches(it.value(), triplet, hostTriplet))
            unsupported.insert(it.key(), it.value());
    return unsupported;
}

QString PortSupport::reason(const QString &port, const QString &expression, const QString &triplet)
{
    // The three texts are filled in by one call, so a "%1" inside one of them is not replaced in
    // turn.
    return QCoreApplication::translate("PortSupport", "%1 cannot be built for %2: it supports %3")
        .arg(port, triplet, expression);
}
