#pragma once

// The app's named colours. Each is a process-wide constant made on first use; an adaptive
// colour holds a light and a dark variant and is resolved against the current colour scheme
// every time it is read, so switching the scheme never rebuilds a constant. QML reads the
// resolved colours from the singleton Vessora.Core/LUMAEPalette.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vessora::platform {
class Appearance;
}

namespace vessora::core {

// The platform's user-interface style as it resolves a colour: unspecified 0, light 1, dark 2.
enum class InterfaceStyle { unspecified = 0, light = 1, dark = 2 };

// A named colour: two variants, equal for a fixed colour.
class PaletteColor {
public:
    PaletteColor(QColor light, QColor dark, bool fixed) : m_light(light), m_dark(dark), m_fixed(fixed) {}
    // The dark variant only when the style is dark (2); light for every other value.
    QColor resolve(int style) const { return style == int(InterfaceStyle::dark) ? m_dark : m_light; }
    QColor resolve(InterfaceStyle style) const { return resolve(int(style)); }
    QColor resolve(bool dark) const { return dark ? m_dark : m_light; }
    bool isFixed() const { return m_fixed; }

private:
    QColor m_light;
    QColor m_dark;
    bool m_fixed;
};

// An adaptive colour from two 0xRRGGBB values (channels byte / 255, alpha 1).
PaletteColor makeHexDynamicColor(quint32 light, quint32 dark);
// An adaptive colour from two colours given as fractions.
PaletteColor makeDynamicColor(QColor light, QColor dark);
// A fixed sRGB colour from three fractions between 0 and 1, opacity 1.
PaletteColor makeSRGBColor(double red, double green, double blue);

// The constants. Each reference stays valid for the whole run.
namespace palette {
const PaletteColor &background();
const PaletteColor &card();
const PaletteColor &mauve();
const PaletteColor &plumFixed();
const PaletteColor &plum();
const PaletteColor &ink();
const PaletteColor &copper();
const PaletteColor &roseCopper();
const PaletteColor &sage();
const PaletteColor &orange();
const PaletteColor &orangeFixed();
const PaletteColor &plumDeep();
const PaletteColor &terracotta();
const PaletteColor &accent(); // the very constant plumFixed() returns

// Design-system tokens.
const PaletteColor &brandPlum(); // a second fixed plum, same value as plumFixed()
const PaletteColor &blush();
const PaletteColor &statsGradientStart();
const PaletteColor &statsGradientEnd();
const PaletteColor &statsInk();
const PaletteColor &copperGradientStart();
const PaletteColor &copperGradientEnd();
const PaletteColor &fertileFill();
// Error and warning texts: the platform's system red in each scheme.
const PaletteColor &error();
// Text and glyphs drawn on the accent and the brand's gradients.
const PaletteColor &onAccent();
// Black, for dimming: the veil under a modal alert, chips over artwork.
const PaletteColor &scrim();
// The deep plum that darkens the foot of the package hero artwork.
const PaletteColor &artworkShade();

struct GradientStop {
    double location;
    QColor color;
};
// The page gradient, top to bottom, built afresh on every call for the given scheme.
std::vector<GradientStop> pageGradient(bool dark);
} // namespace palette

// The palette for QML: every colour resolved for the current colour scheme of the app's
// Appearance. All colours notify together when the scheme changes.
class LUMAEPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY colorsChanged)
    Q_PROPERTY(QColor background READ background NOTIFY colorsChanged)
    Q_PROPERTY(QColor card READ card NOTIFY colorsChanged)
    Q_PROPERTY(QColor mauve READ mauve NOTIFY colorsChanged)
    Q_PROPERTY(QColor plumFixed READ plumFixed CONSTANT)
    Q_PROPERTY(QColor plum READ plum NOTIFY colorsChanged)
    Q_PROPERTY(QColor ink READ ink NOTIFY colorsChanged)
    Q_PROPERTY(QColor copper READ copper NOTIFY colorsChanged)
    Q_PROPERTY(QColor roseCopper READ roseCopper NOTIFY colorsChanged)
    Q_PROPERTY(QColor sage READ sage NOTIFY colorsChanged)
    Q_PROPERTY(QColor orange READ orange NOTIFY colorsChanged)
    Q_PROPERTY(QColor orangeFixed READ orangeFixed CONSTANT)
    Q_PROPERTY(QColor plumDeep READ plumDeep CONSTANT)
    Q_PROPERTY(QColor terracotta READ terracotta NOTIFY colorsChanged)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor brandPlum READ brandPlum CONSTANT)
    Q_PROPERTY(QColor blush READ blush NOTIFY colorsChanged)
    Q_PROPERTY(QColor statsGradientStart READ statsGradientStart CONSTANT)
    Q_PROPERTY(QColor statsGradientEnd READ statsGradientEnd CONSTANT)
    Q_PROPERTY(QColor statsInk READ statsInk CONSTANT)
    Q_PROPERTY(QColor copperGradientStart READ copperGradientStart CONSTANT)
    Q_PROPERTY(QColor copperGradientEnd READ copperGradientEnd CONSTANT)
    Q_PROPERTY(QColor fertileFill READ fertileFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor error READ error NOTIFY colorsChanged)
    Q_PROPERTY(QColor onAccent READ onAccent CONSTANT)
    Q_PROPERTY(QColor scrim READ scrim CONSTANT)
    Q_PROPERTY(QColor artworkShade READ artworkShade CONSTANT)
public:
    // Follows the app's Appearance instance (QML builds one palette per engine this way).
    explicit LUMAEPalette(QObject *parent = nullptr);

    // A palette for C++ code, following the current Appearance instance.
    static LUMAEPalette *instance();

    // Follows this appearance's colour scheme (null: always light).
    void setAppearance(platform::Appearance *appearance);
    bool dark() const;

    QColor background() const { return palette::background().resolve(dark()); }
    QColor card() const { return palette::card().resolve(dark()); }
    QColor mauve() const { return palette::mauve().resolve(dark()); }
    QColor plumFixed() const { return palette::plumFixed().resolve(dark()); }
    QColor plum() const { return palette::plum().resolve(dark()); }
    QColor ink() const { return palette::ink().resolve(dark()); }
    QColor copper() const { return palette::copper().resolve(dark()); }
    QColor roseCopper() const { return palette::roseCopper().resolve(dark()); }
    QColor sage() const { return palette::sage().resolve(dark()); }
    QColor orange() const { return palette::orange().resolve(dark()); }
    QColor orangeFixed() const { return palette::orangeFixed().resolve(dark()); }
    QColor plumDeep() const { return palette::plumDeep().resolve(dark()); }
    QColor terracotta() const { return palette::terracotta().resolve(dark()); }
    QColor accent() const { return palette::accent().resolve(dark()); }
    QColor brandPlum() const { return palette::brandPlum().resolve(dark()); }
    QColor blush() const { return palette::blush().resolve(dark()); }
    QColor statsGradientStart() const { return palette::statsGradientStart().resolve(dark()); }
    QColor statsGradientEnd() const { return palette::statsGradientEnd().resolve(dark()); }
    QColor statsInk() const { return palette::statsInk().resolve(dark()); }
    QColor copperGradientStart() const { return palette::copperGradientStart().resolve(dark()); }
    QColor copperGradientEnd() const { return palette::copperGradientEnd().resolve(dark()); }
    QColor fertileFill() const { return palette::fertileFill().resolve(dark()); }
    QColor error() const { return palette::error().resolve(dark()); }
    QColor onAccent() const { return palette::onAccent().resolve(dark()); }
    QColor scrim() const { return palette::scrim().resolve(dark()); }
    QColor artworkShade() const { return palette::artworkShade().resolve(dark()); }

    // The colour with its opacity multiplied by the given factor ("plum at opacity 0.4").
    Q_INVOKABLE QColor alpha(const QColor &color, double opacity) const;
    // The colour of a role by its name ("brandPlum"); transparent for an unknown name.
    Q_INVOKABLE QColor role(const QString &name) const;
    // The page gradient's stops for the current scheme: a list of { position, color }.
    Q_INVOKABLE QVariantList pageGradientStops() const;

signals:
    void colorsChanged();

private:
    QPointer<platform::Appearance> m_appearance;
    QMetaObject::Connection m_connection;
};

} // namespace vessora::core
