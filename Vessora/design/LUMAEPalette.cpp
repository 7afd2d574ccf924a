/*
 * Builds the named colour constants and the QML palette that resolves them against the current
 * colour scheme. Helpers turn 0xRRGGBB values or fractions into PaletteColor pairs, and each
 * palette:: accessor keeps its pair in a function-local static. LUMAEPalette follows one
 * platform::Appearance: setAppearance forwards its darkChanged as colorsChanged, and every getter
 * resolves a constant through dark(). alpha() and over() derive role colours from those values.
 */
#include "design/LUMAEPalette.h"

#include "platform/Appearance.h"

#include <QMetaProperty>
#include <QVariantMap>

#include <algorithm>

namespace vessora::design {

namespace {

// Shifts each byte down and divides by 255; 0x8A4761 gives 138, 71 and 97 over 255, the fractions
// plumFixed passes. Bits above the low 24 are dropped and alpha is always 1.
QColor fromHex(quint32 rgb)
{
    return QColor::fromRgbF(float(((rgb >> 16) & 0xFF) / 255.0), float(((rgb >> 8) & 0xFF) / 255.0),
                            float((rgb & 0xFF) / 255.0), 1.0f);
}

} // namespace

PaletteColor makeHexDynamicColor(quint32 light, quint32 dark)
{
    // Not fixed: resolve picks the light or dark variant by scheme.
    return PaletteColor(fromHex(light), fromHex(dark), false);
}

PaletteColor makeDynamicColor(QColor light, QColor dark)
{
    return PaletteColor(light, dark, false);
}

PaletteColor makeSRGBColor(double red, double green, double blue)
{
    const QColor c = QColor::fromRgbF(float(red), float(green), float(blue), 1.0f);
    // Both variants are the same colour, so every resolve overload returns it and the pair is
    // marked fixed.
    return PaletteColor(c, c, true);
}

namespace palette {

// Function-local statics: made on first use, thread-safe, kept for the run.
const PaletteColor &background() { static const PaletteColor c = makeHexDynamicColor(0xFAF0F4, 0x1E1418); return c; }
const PaletteColor &card() { static const PaletteColor c = makeHexDynamicColor(0xFFFFFF, 0x2A1D23); return c; }
const PaletteColor &mauve() { static const PaletteColor c = makeHexDynamicColor(0xC493AA, 0x6B4A5B); return c; }
const PaletteColor &plumFixed() { static const PaletteColor c = makeSRGBColor(138 / 255.0, 71 / 255.0, 97 / 255.0); return c; }
const PaletteColor &plum() { static const PaletteColor c = makeHexDynamicColor(0x8A4761, 0xC98BA8); return c; }
const PaletteColor &ink() { static const PaletteColor c = makeHexDynamicColor(0x662D48, 0xE8CEDB); return c; }
const PaletteColor &copper() { static const PaletteColor c = makeHexDynamicColor(0xA66E62, 0xD2A08F); return c; }
const PaletteColor &roseCopper() { static const PaletteColor c = makeHexDynamicColor(0xC99587, 0xE2B7A8); return c; }
const PaletteColor &sage() { static const PaletteColor c = makeHexDynamicColor(0x7D9B76, 0x8FAF87); return c; }
const PaletteColor &orange() { static const PaletteColor c = makeHexDynamicColor(0xD96B2F, 0xE88850); return c; }
const PaletteColor &orangeFixed() { static const PaletteColor c = makeSRGBColor(217 / 255.0, 107 / 255.0, 47 / 255.0); return c; }
const PaletteColor &plumDeep() { static const PaletteColor c = makeSRGBColor(94 / 255.0, 42 / 255.0, 68 / 255.0); return c; }
const PaletteColor &terracotta() { static const PaletteColor c = makeHexDynamicColor(0xC98B78, 0xDCA493); return c; }

const PaletteColor &accent()
{
    // Binds to the object plumFixed() holds, so accent() and plumFixed() return the same
    // reference.
    static const PaletteColor &c = plumFixed(); // not a colour of its own
    return c;
}

const PaletteColor &brandPlum() { static const PaletteColor c = makeSRGBColor(138 / 255.0, 71 / 255.0, 97 / 255.0); return c; }
const PaletteColor &blush()
{
    static const PaletteColor c = makeDynamicColor(QColor::fromRgbF(0.965f, 0.906f, 0.933f, 1.0f),
                                                   QColor::fromRgbF(0.24f, 0.16f, 0.20f, 1.0f));
    return c;
}
const PaletteColor &statsGradientStart() { static const PaletteColor c = makeSRGBColor(0xC3 / 255.0, 0x8F / 255.0, 0xA8 / 255.0); return c; }
const PaletteColor &statsGradientEnd() { static const PaletteColor c = makeSRGBColor(0xB8 / 255.0, 0x83 / 255.0, 0x9C / 255.0); return c; }
const PaletteColor &statsInk() { static const PaletteColor c = makeSRGBColor(0x57 / 255.0, 0x26 / 255.0, 0x3D / 255.0); return c; }
const PaletteColor &copperGradientStart() { static const PaletteColor c = makeSRGBColor(0xC8 / 255.0, 0x91 / 255.0, 0x82 / 255.0); return c; }
const PaletteColor &copperGradientEnd() { static const PaletteColor c = makeSRGBColor(0xA6 / 255.0, 0x67 / 255.0, 0x5A / 255.0); return c; }
const PaletteColor &fertileFill()
{
    // Both variants carry opacity below 1, so an alpha() applied to this colour multiplies it
    // further.
    static const PaletteColor c = makeDynamicColor(QColor::fromRgbF(200 / 255.0f, 211 / 255.0f, 186 / 255.0f, 0.85f),
                                                   QColor::fromRgbF(0.42f, 0.52f, 0.39f, 0.48f));
    return c;
}

const PaletteColor &error() { static const PaletteColor c = makeHexDynamicColor(0xD70015, 0xFF453A); return c; }
const PaletteColor &onAccent() { static const PaletteColor c = makeSRGBColor(1.0, 1.0, 1.0); return c; }
const PaletteColor &scrim() { static const PaletteColor c = makeSRGBColor(0.0, 0.0, 0.0); return c; }
const PaletteColor &artworkShade() { static const PaletteColor c = makeSRGBColor(60 / 255.0, 26 / 255.0, 43 / 255.0); return c; }

std::vector<GradientStop> pageGradient(bool dark)
{
    QColor mauve28 = mauve().resolve(dark);
    mauve28.setAlphaF(0.28f);
    QColor mauve62 = mauve().resolve(dark);
    mauve62.setAlphaF(0.62f);
    // The page colour holds over the top 34%, then mauve rises to 0.28 opacity at 0.72 and 0.62 at
    // the foot.
    return {{0.0, background().resolve(dark)}, {0.34, background().resolve(dark)}, {0.72, mauve28}, {1.0, mauve62}};
}

} // namespace palette

LUMAEPalette::LUMAEPalette(QObject *parent) : QObject(parent)
{
    // Qt 6.4 builds a default-constructible QML singleton with this constructor (one per
    // engine), so every palette starts out following the app's appearance.
    setAppearance(platform::Appearance::instance());
}

LUMAEPalette *LUMAEPalette::instance()
{
    // Starts null, so the first call creates a parentless palette; the QPointer reads null again
    // if that object is destroyed.
    static QPointer<LUMAEPalette> palette;
    if (!palette)
        palette = new LUMAEPalette(); // lives for the rest of the run
    // Rechecked on each call, so the palette follows whichever object Appearance::instance()
    // returns now; a destroyed Appearance leaves m_appearance null and forces a rebind.
    if (palette->m_appearance != platform::Appearance::instance())
        palette->setAppearance(platform::Appearance::instance());
    return palette;
}

void LUMAEPalette::setAppearance(platform::Appearance *appearance)
{
    if (m_appearance == appearance)
        return;
    // Taken before the swap so a scheme change caused by the swap itself emits: null (light) to a
    // dark Appearance emits once, dark to dark emits nothing.
    const bool wasDark = dark();
    disconnect(m_connection);
    m_appearance = appearance;
    // darkChanged goes straight to colorsChanged, so every notifying property refreshes together.
    if (appearance)
        m_connection = connect(appearance, &platform::Appearance::darkChanged, this, &LUMAEPalette::colorsChanged);
    if (dark() != wasDark)
        emit colorsChanged();
}

bool LUMAEPalette::dark() const
{
    return m_appearance && m_appearance->dark();
}

QColor LUMAEPalette::alpha(const QColor &color, double opacity) const
{
    QColor c = color;
    // Multiplies the colour's own opacity by the factor clamped to 0..1: fertileFill's light 0.85
    // at 0.5 gives 0.425; 1.5 acts as 1.
    c.setAlphaF(float(c.alphaF() * std::clamp(opacity, 0.0, 1.0)));
    return c;
}

QColor LUMAEPalette::over(const QColor &top, const QColor &bottom)
{
    const float a = top.alphaF();
    // Source-over per channel with an opaque result; bottom's own alpha is ignored. plumFixed at
    // 0.38 over the light background gives red 0.54×0.38 + 0.98×0.62 ≈ 0.81.
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a), top.greenF() * a + bottom.greenF() * (1 - a),
                            top.blueF() * a + bottom.blueF() * (1 - a), 1.0f);
}

QVariantList LUMAEPalette::pageGradientStops() const
{
    QVariantList out;
    for (const auto &stop : palette::pageGradient(dark()))
        out.append(QVariantMap{{QStringLiteral("position"), stop.location}, {QStringLiteral("color"), stop.color}});
    return out;
}

} // namespace vessora::design

#include "moc_LUMAEPalette.cpp"
