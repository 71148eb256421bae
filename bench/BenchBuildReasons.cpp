// Why does it build, over a files cache of 10,000 archives: every archive's entries read (the walk runs
// beside the event loop), the longest gap of the event loop meanwhile, and the time to one package's
// reasons. Prints the figures; the aims: gaps under 50 ms, the reason within 2 s.
#include "buildreasons/BuildReasonsController.h"
#include "buildreasons/Inflate.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {
// Appends the lowest bytes of value, least significant first, as zip headers want them on any
// host: le(out, 20, 2) adds 0x14 0x00. Higher bytes are dropped without notice, so a value must
// fit the width it is given.
void le(QByteArray &out, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xff);
}

// A stored zip of the shape the tool writes: a few files, then share/<port>/vcpkg_abi_info.txt.
QByteArray zipOf(const QList<QPair<QByteArray, QByteArray>> &members)
{
    // body collects the local headers with their data and directory the central records, side by
    // side, because the directory may start only after the last member.
    QByteArray body, directory;
    for (const auto &member : members) {
        const quint32 crc = zipCrc32(member.second);
        QByteArray local("PK\x03\x04", 4);
        // Method 0 (stored) means the bytes lie as they are, so the compressed and the
        // uncompressed size are the same number, written twice.
        le(local, 20, 2), le(local, 0, 2), le(local, 0, 2), le(local, 0, 4), le(local, crc, 4);
        le(local, quint64(member.second.size()), 4), le(local, quint64(member.second.size()), 4);
        le(local, quint64(member.first.size()), 2), le(local, 0, 2);
        QByteArray central("PK\x01\x02", 4);
        le(central, 20, 2), le(central, 20, 2), le(central, 0, 2), le(central, 0, 2), le(central, 0, 4),
            le(central, crc, 4);
        le(central, quint64(member.second.size()), 4), le(central, quint64(member.second.size()), 4);
        le(central, quint64(member.first.size()), 2), le(central, 0, 2), le(central, 0, 2), le(central, 0, 2),
            le(central, 0, 2);
        // The offset of this member's local header is the body's length before the member is
        // added, so this must come before body grows. The first gets 0; after BUILD_INFO with its
        // 20 bytes of text the second gets 30 + 10 + 20 = 60.
        le(central, 0, 4), le(central, quint64(body.size()), 4);
        directory += central + member.first;
        body += local + member.first + member.second;
    }
    QByteArray end("PK\x05\x06", 4);
    // The member count stands twice, for this disk and for the whole archive, and body.size() is
    // where the directory begins. Readers find the members from this record, so it has to come
    // last.
    le(end, 0, 2), le(end, 0, 2), le(end, quint64(members.size()), 2), le(end, quint64(members.size()), 2);
    le(end, quint64(directory.size()), 4), le(end, quint64(body.size()), 4), le(end, 0, 2);
    return body + directory + end;
}

// The text of one build's ABI entries. The portfile hash follows from port * 7 + build, so two
// builds of one port differ in that line at least.
QByteArray entriesOf(int port, int build)
{
    QByteArray text =
        "cmake 3.28.3\nfeatures core\nportfile.cmake " +
        QCryptographicHash::hash(QByteArray::number(port * 7 + build), QCryptographicHash::Sha256).toHex() +
        "\nports.cmake ae49e729c370bed1954cdd64875854fe1bb2ae4b9ed0316f6777d32ffeb9bd4a\npost_build_checks "
        "2\n";
    // Each port but p0 names its predecessor with a hash of port + build, so the ports form a
    // chain: p500 lists p499, and another build of p500 lists it with another hash.
    if (port > 0)
        text +=
            "p" + QByteArray::number(port - 1) + " " +
            QCryptographicHash::hash(QByteArray::number(port + build), QCryptographicHash::Sha256).toHex() +
            "\n";
    return text + "triplet x64-linux\ntriplet_abi 3600-8a53-da99\nvcpkg.json 00a7\n";
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir cache;
    constexpr int ports = 1000, builds = 10; // 10,000 archives
    QElapsedTimer clock;
    clock.start();
    for (int port = 0; port < ports; ++port)
        for (int build = 0; build < builds; ++build) {
            // The archive is named by the SHA-256 of its own entries and lies in a folder of the
            // first two hex digits. No two (port, build) pairs give the same text, so no archive
            // overwrites another.
            const QByteArray info = entriesOf(port, build);
            const QByteArray abi = QCryptographicHash::hash(info, QCryptographicHash::Sha256).toHex();
            QDir().mkpath(cache.filePath(QString::fromLatin1(abi.left(2))));
            QFile file(cache.filePath(QString::fromLatin1(abi.left(2) + '/' + abi + ".zip")));
            file.open(QIODevice::WriteOnly);
            const QByteArray name = "p" + QByteArray::number(port);
            // The entries are the last member, behind some 22 KB of filler.
            file.write(zipOf({{"BUILD_INFO", "CRTLinkage: dynamic\n"},
                              {"include/" + name + ".h", QByteArray(2000, 'x')},
                              {"lib/lib" + name + ".a", QByteArray(20000, 'y')},
                              {"share/" + name + "/vcpkg_abi_info.txt", info}}));
        }
    std::printf("files cache: %d archives written in %.0f ms\n", ports * builds, clock.nsecsElapsed() / 1e6);

    // The installed build of p500: another portfile than any of its archives in the cache.
    QTemporaryDir installed;
    QDir().mkpath(installed.filePath("x64-linux/share/p500"));
    QFile info(installed.filePath("x64-linux/share/p500/vcpkg_abi_info.txt"));
    info.open(QIODevice::WriteOnly);
    // Build 99 lies outside the 0 to 9 in the cache: its portfile hash is made from 3599, those of
    // the archives from 3500 to 3509, and the p499 line differs too.
    info.write(entriesOf(500, 99));
    // Closing writes out what QFile still buffers; the controller reads this file by its path.
    info.close();

    CacheFolders caches;
    caches.folders = caches.readable = QStringList{cache.path()};
    BuildReasonsController controller;
    qint64 longestGap = 0, last = 0;
    QElapsedTimer loop;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = loop.nsecsElapsed();
        longestGap = qMax(longestGap, now - last);
        last = now;
    });
    // The same question twice to one controller, so that the second figure shows what the first
    // walk leaves behind for later ones.
    for (int round = 0; round < 2; ++round) {
        BuildReport report;
        // Connected before the question is put and cut after the loop, since the lambda holds a
        // reference to this round's report. The answer has to arrive while app.exec() runs, for
        // quit() ends only a running loop.
        QObject::connect(&controller, &BuildReasonsController::explained, &app, [&](const BuildReport &r) {
            report = r;
            app.quit();
        });
        // Gap, loop clock and last tick start afresh together, or the time between the rounds
        // would count as a gap.
        longestGap = 0;
        loop.start();
        last = 0;
        ticks.start(1);
        clock.restart();
        controller.explainInstalled("p500:x64-linux", installed.path(), caches);
        app.exec();
        ticks.stop();
        QObject::disconnect(&controller, &BuildReasonsController::explained, &app, nullptr);
        // value(0) gives an empty verdict when the report has none, and the line below then prints
        // "none".
        const BuildVerdict verdict = report.verdicts.value(0);
        std::printf("%s: one package's reason in %.0f ms (aim: within 2 s), longest event-loop gap %.1f ms "
                    "(aim: under 50 ms); "
                    "%d comparison(s), first reason: %s\n",
                    round == 0 ? "first walk" : "again", clock.nsecsElapsed() / 1e6, longestGap / 1e6,
                    int(verdict.comparisons.size()),
                    verdict.comparisons.isEmpty() || verdict.comparisons.first().reasons.isEmpty()
                        ? "none"
                        : qPrintable(verdict.comparisons.first().reasons.first().text));
    }
    return 0;
}
