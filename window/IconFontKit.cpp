/*
 * Turns characters of an icon font into QIcons that are drawn on demand. icon() wraps a character
 * and its options in an engine. At paint time the engine asks the kit for defaults and font, so a
 * default changed later also counts for icons already made. initFontAwesome() has to succeed
 * first, or font() has no family to name.
 */
#include "window/IconFontKit.h"

#include <QFile>
#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QtMath>

QVariant iconOption(const QVariantMap &options, const QVariantMap &defaults, const QString &name)
{
    const auto it = options.constFind(name);
    return it != options.constEnd() ? it.value() : defaults.value(name);
}

QString colorOptionFor(QIcon::Mode mode)
{
    switch (mode) {
    case QIcon::Disabled:
        return QStringLiteral("color-disabled");
    case QIcon::Active:
        return QStringLiteral("color-active");
    case QIcon::Selected:
        return QStringLiteral("color-selected");
    default:
        return QStringLiteral("color");
    }
}

// With a factor of 0.9 and a height of 16, 14.4 becomes 14.
int glyphPixelSize(double scaleFactor, int height)
{
    return qRound(scaleFactor * height);
}

namespace {
// An option may hold a QColor or a string that QColor can read, such as "#323232".
QColor colorFrom(const QVariant &value)
{
    if (value.userType() == QMetaType::QColor)
        return value.value<QColor>();
    return QColor(value.toString());
}

class GlyphIconEngine : public QIconEngine
{
public:
    GlyphIconEngine(IconFontKit *kit, int character, const QVariantMap &options)
        : kit(kit), character(character), options(options)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // The kit may be gone before its icons; they then paint nothing.
        if (!kit)
            return;
        const QVariantMap &defaults = kit->defaultOptions();
        const double scale = iconOption(options, defaults, QStringLiteral("scale-factor")).toDouble();
        const QColor color = colorFrom(iconOption(options, defaults, colorOptionFor(mode)));
        const int pixelSize = glyphPixelSize(scale, rect.height());
        // A font's pixel size must be above 0. An empty rect ends here, and so does a scale-factor
        // found in neither map, which reads as 0.
        if (pixelSize <= 0)
            return;
        painter->save();
        painter->setPen(color);
        painter->setFont(kit->font(pixelSize));
        painter->drawText(rect, Qt::AlignCenter, QString(QChar(character)));
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        // A new pixmap starts with undefined content, and the glyph covers only part of it.
        pm.fill(Qt::transparent);
        QPainter painter(&pm);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    // QIcon clones its engine when a shared icon is about to change; the copy watches the same
    // kit.
    QIconEngine *clone() const override { return new GlyphIconEngine(kit, character, options); }

private:
    QPointer<IconFontKit> kit;
    int character;
    QVariantMap options;
};
} // namespace

IconFontKit::IconFontKit(QObject *parent) : QObject(parent)
{
    defaults.insert(QStringLiteral("color"), QColor(50, 50, 50));
    defaults.insert(QStringLiteral("color-disabled"), QColor(102, 102, 102));
    defaults.insert(QStringLiteral("color-active"), QColor(10, 10, 10));
    defaults.insert(QStringLiteral("color-selected"), QColor(10, 10, 10));
    defaults.insert(QStringLiteral("scale-factor"), 0.9);
}

// The resources live in a static library: nothing references them unless asked for.
static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

bool IconFontKit::initFontAwesome(const QString &resource)
{
    // The default path lies in these resources, so they must be registered before the file is
    // opened.
    initResources();
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug("Font awesome font could not be loaded!");
        return false;
    }
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    // A failed load gives the id -1, which has no families, so the test below catches that too.
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qDebug("Font awesome font is empty?!");
        return false;
    }
    family = families.first();
    return true;
}

void IconFontKit::setDefaultOption(const QString &name, const QVariant &value)
{
    defaults.insert(name, value);
}

QVariant IconFontKit::defaultOption(const QString &name) const
{
    return defaults.value(name);
}

QIcon IconFontKit::icon(int character, const QVariantMap &options)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new GlyphIconEngine(this, character, options));
}

QFont IconFontKit::font(int pixelSize) const
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    return f;
}
