// Why is a package installed, over a status database of 2,000 packages shaped as
// a large Qt install: layers of ports, each depending on a few of the layer below,
// some through features. Prints the figures; the aim is an answer under 200 ms.
#include "formats/InstalledStatus.h"
#include "why/WhyInstalled.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int layers = 20, width = 100; // 2,000 packages
    // A fixed seed gives the same dependency graph on each run, so timings can be compared between
    // runs.
    QRandomGenerator random(2026);
    QByteArray status;
    auto name = [](int layer, int i) {
        return QByteArray("p") + QByteArray::number(layer) + '-' + QByteArray::number(i);
    };
    for (int layer = 0; layer < layers; ++layer)
        for (int i = 0; i < width; ++i) {
            QByteArray core, feature;
            // The last layer gets no dependencies and the others point one layer down, so the
            // graph has no cycles and chains end.
            if (layer + 1 < layers)
                for (int k = 0; k < 4; ++k) {
                    // Draws 0 to 2 go to the package itself and draw 3 to its feature. The same
                    // name may be drawn twice.
                    QByteArray &into = k == 3 ? feature : core;
                    into += (into.isEmpty() ? "" : ", ") + name(layer + 1, int(random.bounded(width)));
                }
            status += "Package: " + name(layer, i) + "\nVersion: 1.0\n" +
                      (core.isEmpty() ? QByteArray() : "Depends: " + core + '\n') +
                      "Architecture: x64-linux\nStatus: install ok installed\n\n";
            // A feature is a second paragraph under the same package name with its own Depends.
            // Layers 0 to 18 have one, which makes 1,900 on top of the 2,000 packages.
            if (!feature.isEmpty())
                status += "Package: " + name(layer, i) + "\nFeature: extra\nDepends: " + feature +
                          "\nArchitecture: x64-linux\nStatus: install ok installed\n\n";
        }
    QElapsedTimer clock;
    clock.start();
    const InstalledStatus parsed = parseInstalledStatus({status});
    const double parseMs = clock.nsecsElapsed() / 1e6;
    std::printf("status database: %d packages, %.1f KiB, read in %.1f ms\n", int(parsed.packages.size()),
                status.size() / 1024.0, parseMs);
    double worst = 0, total = 0;
    int answered = 0;
    // Ten questions, from p0-0 and p2-6 down to p18-54, so that both ends of the layering are
    // timed.
    for (int layer = 0; layer < layers; layer += 2) {
        const QString package =
            QString::fromLatin1(name(layer, layer * 3 % width)) + QStringLiteral(":x64-linux");
        clock.restart();
        const WhyAnswer answer = whyInstalled(parsed, package, {}, true);
        const double ms = clock.nsecsElapsed() / 1e6;
        worst = qMax(worst, ms);
        total += ms;
        ++answered;
        std::printf("  why %-16s %3d chains%s, shortest %d steps: %.2f ms\n", qPrintable(package),
                    int(answer.chains.size()), answer.cut ? " (cut)" : "",
                    answer.chains.isEmpty() ? 0 : int(answer.chains.first().size()), ms);
    }
    // The aim covers reading and answering together: a worst answer of 12 ms after a read of 30 ms
    // prints 42 ms.
    std::printf("answers: mean %.2f ms, worst %.2f ms (aim: under 200 ms with the database read: %.1f ms)\n",
                total / answered, worst, worst + parseMs);
    return 0;
}
