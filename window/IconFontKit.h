#pragma once

#include <QFont>
#include <QIcon>
#include <QObject>
#include <QVariantMap>

// Paints glyphs of the embedded icon font as icons. Options are looked up in
// the call's map first, then among the kit's defaults.
class IconFontKit : public QObject
{
    Q_OBJECT
public:
    explicit IconFontKit(QObject *parent = nullptr);

    bool initFontAwesome(const QString &resource = QStringLiteral(":/fonts/fontawesome-4.7.0.ttf"));
    void setDefaultOption(const QString &name, const QVariant &value);
    QVariant defaultOption(const QString &name) const;
    const QVariantMap &defaultOptions() const { return defaults; }
    QIcon icon(int character, const QVariantMap &options = QVariantMap());
    QFont font(int pixelSize) const;
    QString fontFamily() const { return family; }

private:
    QString family;
    QVariantMap defaults;
};

// Option lookup and the colour option a mode uses; shared by the painter and tests.
QVariant iconOption(const QVariantMap &options, const QVariantMap &defaults, const QString &name);
QString colorOptionFor(QIcon::Mode mode);
int glyphPixelSize(double scaleFactor, int height);
