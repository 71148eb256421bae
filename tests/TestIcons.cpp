/*
 * Judges icons by the pixels they paint: an icon is rendered to an image, and the box and colour
 * of its glyph are compared with what the options ask for. The font tests use both the shared
 * iconKit and a kit of their own whose font is missing. The file icon tests pass in a lookup that
 * records the paths it is asked for, so the length and content of that record show what the cache
 * answered by itself. That cache outlives a single call, so the test that counts lookups empties
 * it first.
 */
#include "TestMain.h"

#include "window/FileTypeIcon.h"
#include "window/IconFontKit.h"
#include "window/Icons.h"

#include <QPainter>
#include <QPushButton>

namespace {
// The bounding box of the pixels painted with alpha, and their dominant colour.
struct Glyph
{
    // Stays invalid when nothing was painted, which is how a blank icon shows up.
    QRect box;
    QColor color;
};

// Scans the whole image once, growing the box over each pixel that is not fully transparent and
// keeping the colour of the most opaque one.
Glyph paintedGlyph(const QIcon &icon, int size, QIcon::Mode mode)
{
    const QImage image =
        icon.pixmap(QSize(size, size), mode).toImage().convertToFormat(QImage::Format_ARGB32);
    Glyph g;
    int best = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 0)
                continue;
            g.box |= QRect(x, y, 1, 1);
            // Antialiased edges have a lower alpha than the glyph's body, so the colour comes from
            // the body. On a tie the first pixel in reading order is kept.
            if (c.alpha() > best) {
                best = c.alpha();
                g.color = QColor(c.red(), c.green(), c.blue());
            }
        }
    return g;
}
} // namespace

class TestIcons : public QObject
{
    Q_OBJECT
private slots:
    void fontComesFromTheResource()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/fonts/fontawesome-4.7.0.ttf")));
        QCOMPARE(iconKit->fontFamily(), QStringLiteral("FontAwesome"));
        QCOMPARE(defaultIconOptions.keys(), (QStringList{"color", "color-active", "color-selected"}));
        QCOMPARE(iconKit->defaultOption(QStringLiteral("scale-factor")).toFloat(), 0.9f);
    }

    void missingFontIsLoggedNotFatal()
    {
        IconFontKit kit;
        // The expectation has to be set before the call that logs. It also makes the test fail if
        // the message does not come.
        QTest::ignoreMessage(QtDebugMsg, "Font awesome font could not be loaded!");
        QVERIFY(!kit.initFontAwesome(QStringLiteral(":/fonts/missing.ttf")));
        // Even without its font the kit gives an icon that yields a pixmap, so callers need no
        // special case.
        QVERIFY(!kit.icon(GlyphCheck).pixmap(16, 16).isNull());
    }

    void checkGlyphColours()
    {
        const Glyph normal = paintedGlyph(checkIcon(), 32, QIcon::Normal);
        QVERIFY(normal.box.isValid());
        QCOMPARE(normal.color, QColor(Qt::white));
        const Glyph disabled = paintedGlyph(checkIcon(), 32, QIcon::Disabled);
        // Compared with the kit's own default and not with a literal colour, so a changed default
        // needs no change here.
        QCOMPARE(disabled.color, iconKit->defaultOption(QStringLiteral("color-disabled")).value<QColor>());
        // An enabled and a disabled button draw the two modes.
        QPushButton button;
        button.setIcon(checkIcon());
        button.setEnabled(false);
        QVERIFY(!button.icon().pixmap(16, 16, QIcon::Disabled).isNull());
    }

    void optionsInTheCallWin()
    {
        QVariantMap options{{"color", "#F00"}};
        QCOMPARE(paintedGlyph(iconKit->icon(GlyphTimes, options), 32, QIcon::Normal).color, QColor(Qt::red));
        // The first map wins and the second fills the gaps: color is in both and stays #F00, while
        // scale-factor is only in the second and gives 0.5.
        QCOMPARE(iconOption(options, {{"color", "#00F"}, {"scale-factor", 0.5}}, "color").toString(), "#F00");
        QCOMPARE(iconOption(options, {{"color", "#00F"}, {"scale-factor", 0.5}}, "scale-factor").toDouble(),
                 0.5);
        QCOMPARE(colorOptionFor(QIcon::Selected), QStringLiteral("color-selected"));
        QCOMPARE(colorOptionFor(QIcon::Active), QStringLiteral("color-active"));
    }

    void glyphSizeFollowsTheScaleFactor_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("pixelSize");
        // The expected size is the factor times 16 as a whole number: 0.5 gives 8, and 0.9 gives
        // 14.4, hence 14.
        QTest::newRow("0.5") << 0.5 << 8;
        QTest::newRow("0.9") << 0.9 << 14;
    }

    void glyphSizeFollowsTheScaleFactor()
    {
        QFETCH(double, scale);
        QFETCH(int, pixelSize);
        QCOMPARE(glyphPixelSize(scale, 16), pixelSize);
        // The painted glyph grows with the factor and stays centred.
        const Glyph g = paintedGlyph(iconKit->icon(GlyphCheck, {{"color", "#FFF"}, {"scale-factor", scale}}),
                                     16, QIcon::Normal);
        // A check mark does not fill its em square, so its height is only bounded: for pixel size
        // 14, between 7 and 14.
        QVERIFY(g.box.height() <= pixelSize);
        QVERIFY(g.box.height() >= pixelSize / 2);
        // The middle of 16 columns numbered 0 to 15 is 7.5. Two pixels of slack allow for the
        // glyph's shape and the rounding of the box's centre.
        QVERIFY(qAbs(g.box.center().x() - 7.5) <= 2);
    }

    void fileIconCacheKeys_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("root");
        QTest::addColumn<bool>("dir");
        QTest::addColumn<bool>("cached");
        QTest::addColumn<QString>("key");
        // Files of these two types can each carry an icon of their own, so one icon per suffix
        // would be wrong for them.
        QTest::newRow("exe never") << "C:/Windows/System32/cmd.exe"
                                   << "exe" << false << false << false << "";
        QTest::newRow("ico never") << "/a/b.ico"
                                   << "ico" << false << false << false << "";
        // The suffix is compared with its case: EXE is not exe here and is cached like an ordinary
        // type.
        QTest::newRow("EXE by suffix") << "/a/app.EXE"
                                       << "EXE" << false << false << true << "EXE";
        QTest::newRow("txt") << "/a/x.txt"
                             << "txt" << false << false << true << "txt";
        QTest::newRow("TXT differs") << "/a/z.TXT"
                                     << "TXT" << false << false << true << "TXT";
        // A root is keyed by its path, other folders share the key *, and a file without a suffix
        // is cached under the empty key.
        QTest::newRow("root by path") << "/"
                                      << "" << true << true << true << "/";
        QTest::newRow("folder") << "/usr"
                                << "" << false << true << true << "*";
        QTest::newRow("no suffix") << "/usr/bin/x-terminal-emulator"
                                   << "" << false << false << true << "";
    }

    void fileIconCacheKeys()
    {
        QFETCH(QString, path);
        QFETCH(QString, suffix);
        QFETCH(bool, root);
        QFETCH(bool, dir);
        const FileIconKey key = fileIconCacheKey(path, suffix, root, dir);
        QTEST(key.cached, "cached");
        // The key means nothing for an uncached icon, so it is not compared there.
        if (key.cached)
            QTEST(key.key, "key");
    }

    void fileIconCacheAsksOncePerType()
    {
        // Entries left by earlier calls would hide lookups that this test counts.
        clearFileIconCache();
        QStringList asked;
        bool giveNull = false;
        // Captures by reference, so flipping giveNull below changes what the same lookup returns
        // from then on.
        const FileIconLookup lookup = [&](const QString &path, bool) {
            asked.append(path);
            if (giveNull)
                return QIcon();
            QPixmap pm(16, 16);
            pm.fill(Qt::blue);
            return QIcon(pm);
        };
        // The folders have to exist on disk to be recognised as folders.
        QTemporaryDir a, b;
        fileTypeIconWith(QStringLiteral("/a/x.txt"), lookup);
        fileTypeIconWith(QStringLiteral("/b/y.txt"), lookup);
        fileTypeIconWith(QStringLiteral("/a/z.TXT"), lookup);
        // y.txt was answered from the entry of x.txt, though it lies in another folder, while TXT
        // is a key of its own.
        QCOMPARE(asked, (QStringList{"/a/x.txt", "/a/z.TXT"}));
        asked.clear();
        fileTypeIconWith(QStringLiteral("C:/Windows/System32/cmd.exe"), lookup);
        fileTypeIconWith(QStringLiteral("C:/Windows/System32/cmd.exe"), lookup);
        QCOMPARE(asked.size(), 2);
        asked.clear();
        fileTypeIconWith(a.path(), lookup);
        fileTypeIconWith(b.path(), lookup);
        // Two folders cost one lookup, and it asks about the current folder in place of either of
        // them.
        QCOMPARE(asked, QStringList{QDir::currentPath()});
        asked.clear();
        giveNull = true;
        // The null answer is not kept, so the second call for x.md asks again. Its icon is kept
        // and serves y.md, which makes two lookups for three calls.
        fileTypeIconWith(QStringLiteral("/a/x.md"), lookup);
        giveNull = false;
        fileTypeIconWith(QStringLiteral("/a/x.md"), lookup);
        fileTypeIconWith(QStringLiteral("/a/y.md"), lookup);
        QCOMPARE(asked.size(), 2); // a null icon is not cached
    }
};

TARNWICK_TEST_MAIN(TestIcons)
#include "TestIcons.moc"
