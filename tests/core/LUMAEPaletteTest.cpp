// The app palette: variants by appearance, fixed colours, exact channels, and the QML palette
// following the colour scheme without rebuilding a constant.
#include "core/LUMAEPalette.h"
#include "platform/Appearance.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vessora;
using namespace vessora::core;

namespace {

// Splits a 0xRRGGBB value into three bytes, each scaled to 0..1. For example, 0x010203 gives
// 1/255, 2/255 and 3/255. Alpha stays at 1.
QColor rgb(quint32 v)
{
    return QColor::fromRgbF(((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f);
}

} // namespace

TEST(LUMAEPaletteTest, AdaptiveColoursTakeTheDarkVariantOnlyForTheDarkStyle)
{
    // Of the integer styles tried, only 2 yields the dark variant. 0, 1 and the out-of-range 7 all
    // fall back to light.
    EXPECT_EQ(palette::background().resolve(2), rgb(0x1E1418));
    EXPECT_EQ(palette::background().resolve(1), rgb(0xFAF0F4));
    EXPECT_EQ(palette::background().resolve(0), rgb(0xFAF0F4));
    EXPECT_EQ(palette::background().resolve(7), rgb(0xFAF0F4));
    EXPECT_EQ(palette::plum().resolve(InterfaceStyle::dark), rgb(0xC98BA8));
    EXPECT_EQ(palette::ink().resolve(InterfaceStyle::light), rgb(0x662D48));
    EXPECT_EQ(palette::error().resolve(InterfaceStyle::light), rgb(0xD70015));
    EXPECT_EQ(palette::error().resolve(InterfaceStyle::dark), rgb(0xFF453A));
}

TEST(LUMAEPaletteTest, FixedColoursAreTheSameInBothAppearances)
{
    // Each fixed colour reports isFixed and resolves to the same value for both appearances.
    for (const PaletteColor *c : {&palette::plumFixed(), &palette::orangeFixed(), &palette::plumDeep(), &palette::accent(),
                                  &palette::brandPlum(), &palette::statsInk(), &palette::copperGradientEnd(),
                                  &palette::onAccent(), &palette::scrim(), &palette::artworkShade()}) {
        EXPECT_TRUE(c->isFixed());
        EXPECT_EQ(c->resolve(true), c->resolve(false));
    }
    EXPECT_EQ(palette::plumDeep().resolve(true), rgb(0x5E2A44));
    // The adaptive orange and plum share their light variant with the fixed versions.
    EXPECT_EQ(palette::orange().resolve(false), palette::orangeFixed().resolve(false));
    EXPECT_EQ(palette::plum().resolve(false), palette::plumFixed().resolve(false));
}

TEST(LUMAEPaletteTest, AccentIsThePlumFixedConstantAndBrandPlumAnotherOne)
{
    // Address equality: accent is the very same constant object as plumFixed, not a copy.
    EXPECT_EQ(&palette::accent(), &palette::plumFixed());
    EXPECT_NE(&palette::brandPlum(), &palette::plumFixed());
    // brandPlum is a separate object but holds the same colour value.
    EXPECT_EQ(palette::brandPlum().resolve(true), palette::plumFixed().resolve(true));
}

TEST(LUMAEPaletteTest, ChannelsAreBytesOver255)
{
    const QColor plum = palette::plumFixed().resolve(false);
    // Channels are stored as byte/255 in float precision, so the expected values are rounded to
    // float before comparing.
    EXPECT_DOUBLE_EQ(plum.redF(), float(138 / 255.0));
    EXPECT_DOUBLE_EQ(plum.greenF(), float(71 / 255.0));
    EXPECT_DOUBLE_EQ(plum.blueF(), float(97 / 255.0));
    const QColor white = palette::card().resolve(false);
    EXPECT_EQ(white.redF(), 1.0f);
    EXPECT_EQ(white.greenF(), 1.0f);
    EXPECT_EQ(white.blueF(), 1.0f);
    EXPECT_EQ(white.alphaF(), 1.0f);
}

// Unlike the other colours here, fertileFill carries alpha below 1, and the alpha differs between
// the two appearances.
TEST(LUMAEPaletteTest, FertileFillAndPageGradientTokens)
{
    const QColor dark = palette::fertileFill().resolve(true);
    EXPECT_NEAR(dark.redF(), 0.42, 1e-4);
    EXPECT_NEAR(dark.greenF(), 0.52, 1e-4);
    EXPECT_NEAR(dark.blueF(), 0.39, 1e-4);
    EXPECT_NEAR(dark.alphaF(), 0.48, 1e-4);
    const QColor light = palette::fertileFill().resolve(false);
    EXPECT_NEAR(light.redF(), 200 / 255.0, 1e-4);
    EXPECT_NEAR(light.alphaF(), 0.85, 1e-4);

    const auto stops = palette::pageGradient(false);
    // The first two gradient stops share the background colour, so the page stays flat up to
    // location 0.34.
    ASSERT_EQ(stops.size(), 4u);
    EXPECT_EQ(stops[0].color, palette::background().resolve(false));
    EXPECT_EQ(stops[1].location, 0.34);
    EXPECT_EQ(stops[1].color, palette::background().resolve(false));
    EXPECT_NEAR(stops[3].color.alphaF(), 0.62, 1e-3);
}

TEST(LUMAEPaletteTest, QmlPaletteRecoloursWhenTheSchemeChanges)
{
    platform::Appearance appearance;
    LUMAEPalette qmlPalette;
    qmlPalette.setAppearance(&appearance);
    const PaletteColor *before = &palette::background();
    QSignalSpy spy(&qmlPalette, &LUMAEPalette::colorsChanged);
    EXPECT_EQ(qmlPalette.background(), rgb(0xFAF0F4));
    appearance.setDark(true);
    // Switching to dark mode emits colorsChanged exactly once.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(qmlPalette.background(), rgb(0x1E1418));
    EXPECT_EQ(qmlPalette.accent(), rgb(0x8A4761));
    EXPECT_EQ(qmlPalette.role(QStringLiteral("card")), rgb(0x2A1D23));
    // An unknown role name gives a fully transparent colour instead of failing.
    EXPECT_EQ(qmlPalette.role(QStringLiteral("nothing")).alpha(), 0);
    appearance.setDark(true);
    // Setting the same appearance again emits nothing.
    EXPECT_EQ(spy.count(), 1);
    // Recolouring reads the other variant of the same constants and does not rebuild them, so
    // their addresses stay the same.
    EXPECT_EQ(before, &palette::background()); // no constant rebuilt
    // alpha() scales the colour's existing alpha: in dark mode 0.48 × 0.5 = 0.24.
    QColor half = qmlPalette.alpha(qmlPalette.fertileFill(), 0.5);
    EXPECT_NEAR(half.alphaF(), 0.24, 1e-3);
}
