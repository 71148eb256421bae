// Tests one HTTP binary cache as the dialog's Test button does and prints the
// answer: "1 words" when usable, "0 words" when not.
#include "binarycaches/BinaryCacheTester.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    BinaryCacheTester tester;
    QObject::connect(&tester, &BinaryCacheTester::tested, &app,
                     [](int, const BinaryCacheTester::Result &result) {
                         std::printf("%d %s\n", result.ok ? 1 : 0, result.text.toUtf8().constData());
                         QCoreApplication::quit();
                     });
    BinaryCacheSource source;
    source.kind = BinaryCacheSource::Http;
    source.location = QString::fromLocal8Bit(argc > 1 ? argv[1] : "http://127.0.0.1:9/{name}");
    tester.test(1, source, QString());
    return app.exec();
}
