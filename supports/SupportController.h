#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <memory>

class SupportControllerPrivate;

// What the chosen triplet can build of a list of ports: their port files' "supports" read off
// the window's thread once per list, judged again whenever the triplet changes.
class SupportController : public QObject
{
    Q_OBJECT
public:
    explicit SupportController(QObject *parent = nullptr);
    ~SupportController() override;

    // A new list: what it said before is forgotten at once, the new answer follows.
    void readPorts(const QString &toolRoot, const QStringList &ports);
    void setTriplet(const QString &triplet);
    // Why each of these packages ("atl:x64-linux", "atl[feature]" for the default triplet) cannot be
    // built, one text each; empty when all can or the port files are not read yet.
    QStringList refusals(const QStringList &packages, const QString &defaultTriplet) const;

signals:
    // The ports the triplet cannot build, by name, with why.
    void judged(const QHash<QString, QString> &reasons);

private:
    Q_INVOKABLE void takeAnswer(); // on the window's thread, once a read has ended

    std::unique_ptr<SupportControllerPrivate> d;
};
