// The app palette: variants by appearance, fixed colours, exact channels, and the QML palette
// following the colour scheme without rebuilding a constant.
#include "design/LUMAEPalette.h"
#include "platform/Appearance.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vessora;
using namespace vessora::design;

namespace {

// Splits a 0xRRGGBB value into three bytes and divides each by 255 in float, giving an opaque
// colour at the same float precision that the palette's channels are compared at.
QColor rgb(quint32 v)
{
    return QColor::fromRgbF(((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f);
}

} // namespace

TEST(LUMAEPaletteTest, AdaptiveColoursTakeTheDarkVariantOnlyForTheDarkStyle)
{
    // Of the style values, only 2 yields the dark variant. 0, 1 and an out-of-range 7 all resolve
    // to light.
    EXPECT_EQ(palette::background().resolve(2), rgb(0x1E1418));
    EXPECT_EQ(palette::background().resolve(1), rgb(0xFAF0F4));
    EXPECT_EQ(palette::background().resolve(0), rgb(0xFAF0F4));
    EXPECT_EQ(palette::background().resolve(7), rgb(0xFAF0F4));
    // The InterfaceStyle overload resolves the same way as the integer one.
    EXPECT_EQ(palette::plum().resolve(InterfaceStyle::dark), rgb(0xC98BA8));
    EXPECT_EQ(palette::ink().resolve(InterfaceStyle::light), rgb(0x662D48));
    EXPECT_EQ(palette::error().resolve(InterfaceStyle::light), rgb(0xD70015));
    EXPECT_EQ(palette::error().resolve(InterfaceStyle::dark), rgb(0xFF453A));
}

TEST(LUMAEPaletteTest, FixedColoursAreTheSameInBothAppearances)
{
    // resolve also takes a bool for dark. Each of these colours reports itself fixed and gives one
    // colour for both values.
    for (const PaletteColor *c : {&palette::plumFixed(), &palette::orangeFixed(), &palette::plumDeep(), &palette::accent(),
                                  &palette::brandPlum(), &palette::statsInk(), &palette::copperGradientEnd(),
                                  &palette::onAccent(), &palette::scrim(), &palette::artworkShade()}) {
        EXPECT_TRUE(c->isFixed());
        EXPECT_EQ(c->resolve(true), c->resolve(false));
    }
    EXPECT_EQ(palette::plumDeep().resolve(true), rgb(0x5E2A44));
    // In light, the adaptive orange and plum equal their fixed counterparts.
    EXPECT_EQ(palette::orange().resolve(false), palette::orangeFixed().resolve(false));
    EXPECT_EQ(palette::plum().resolve(false), palette::plumFixed().resolve(false));
}

TEST(LUMAEPaletteTest, AccentIsThePlumFixedConstantAndBrandPlumAnotherOne)
{
    // Accent is the very same object as plumFixed. brandPlum is a separate object that holds the
    // same colour.
    EXPECT_EQ(&palette::accent(), &palette::plumFixed());
    EXPECT_NE(&palette::brandPlum(), &palette::plumFixed());
    EXPECT_EQ(palette::brandPlum().resolve(true), palette::plumFixed().resolve(true));
}

TEST(LUMAEPaletteTest, ChannelsAreBytesOver255)
{
    const QColor plum = palette::plumFixed().resolve(false);
    // Expected values are byte / 255 rounded to float, so the check compares float to float and
    // fails on any channel that is not an exact byte fraction.
    EXPECT_DOUBLE_EQ(plum.redF(), float(138 / 255.0));
    EXPECT_DOUBLE_EQ(plum.greenF(), float(71 / 255.0));
    EXPECT_DOUBLE_EQ(plum.blueF(), float(97 / 255.0));
    const QColor white = palette::card().resolve(false);
    // The light card resolves to exact opaque white.
    EXPECT_EQ(white.redF(), 1.0f);
    EXPECT_EQ(white.greenF(), 1.0f);
    EXPECT_EQ(white.blueF(), 1.0f);
    EXPECT_EQ(white.alphaF(), 1.0f);
}

TEST(LUMAEPaletteTest, FertileFillAndPageGradientTokens)
{
    // The dark fertile fill is given as plain fractions rather than bytes, so it is checked to a
    // tolerance of 1e-4.
    const QColor dark = palette::fertileFill().resolve(true);
    EXPECT_NEAR(dark.redF(), 0.42, 1e-4);
    EXPECT_NEAR(dark.greenF(), 0.52, 1e-4);
    EXPECT_NEAR(dark.blueF(), 0.39, 1e-4);
    EXPECT_NEAR(dark.alphaF(), 0.48, 1e-4);
    const QColor light = palette::fertileFill().resolve(false);
    // The light variant's red is a byte fraction, and its alpha is 0.85 against 0.48 in dark.
    EXPECT_NEAR(light.redF(), 200 / 255.0, 1e-4);
    EXPECT_NEAR(light.alphaF(), 0.85, 1e-4);

    // The light page gradient has four stops. Its first two are both the page background, so the
    // gradient stays flat down to 0.34 before it changes. The last stop has an alpha of 0.62.
    const auto stops = palette::pageGradient(false);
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
    // The address is kept so the end of the test can show that switching scheme re-resolves the
    // same constant rather than building a new one.
    const PaletteColor *before = &palette::background();
    QSignalSpy spy(&qmlPalette, &LUMAEPalette::colorsChanged);
    EXPECT_EQ(qmlPalette.background(), rgb(0xFAF0F4));
    // Going dark emits colorsChanged once. Setting dark again with the same value emits nothing,
    // so the count stays at 1.
    appearance.setDark(true);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(qmlPalette.background(), rgb(0x1E1418));
    // Accent is fixed, so it stays the plum constant in dark while background and card change.
    EXPECT_EQ(qmlPalette.accent(), rgb(0x8A4761));
    EXPECT_EQ(qmlPalette.card(), rgb(0x2A1D23));
    appearance.setDark(true);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(before, &palette::background()); // no constant rebuilt
    // alpha scales the colour's own alpha: the dark fertile fill's 0.48 × 0.5 = 0.24.
    QColor half = qmlPalette.alpha(qmlPalette.fertileFill(), 0.5);
    EXPECT_NEAR(half.alphaF(), 0.24, 1e-3);
}

TEST(LUMAEPaletteTest, RolesAreTheColourAtTheOpacityTheyNameInBothSchemes)
{
    // Each case pairs a role's property name with the palette getter it is built from and the
    // opacity applied to it.
    struct Case {
        const char *role;
        QColor (LUMAEPalette::*base)() const;
        double opacity;
    };
    const Case cases[] = {
        {"inkNote", &LUMAEPalette::ink, 0.9},
        {"inkDetail", &LUMAEPalette::ink, 0.88},
        {"inkCaption", &LUMAEPalette::ink, 0.85},
        {"inkSubtitle", &LUMAEPalette::ink, 0.84},
        {"inkHint", &LUMAEPalette::ink, 0.82},
        {"inkAside", &LUMAEPalette::ink, 0.8},
        {"inkFooter", &LUMAEPalette::ink, 0.78},
        {"inkSecondary", &LUMAEPalette::ink, 0.74},
        {"inkDescription", &LUMAEPalette::ink, 0.72},
        {"inkSectionLabel", &LUMAEPalette::ink, 0.7},
        {"inkIntro", &LUMAEPalette::ink, 0.62},
        {"inkTertiary", &LUMAEPalette::ink, 0.6},
        {"inkPlaceholder", &LUMAEPalette::ink, 0.45},
        {"inkDisabled", &LUMAEPalette::ink, 0.4},
        {"hairline", &LUMAEPalette::mauve, 0.28},
        {"divider", &LUMAEPalette::mauve, 0.3},
        {"dividerStrong", &LUMAEPalette::mauve, 0.32},
        {"outline", &LUMAEPalette::mauve, 0.35},
        {"controlEdge", &LUMAEPalette::mauve, 0.4},
        {"outlineSoft", &LUMAEPalette::mauve, 0.42},
        {"fieldOutline", &LUMAEPalette::mauve, 0.45},
        {"outlineStrong", &LUMAEPalette::mauve, 0.55},
        {"outlineBold", &LUMAEPalette::mauve, 0.7},
        {"tintFaint", &LUMAEPalette::mauve, 0.16},
        {"tintSubtle", &LUMAEPalette::mauve, 0.18},
        {"tintSoft", &LUMAEPalette::mauve, 0.2},
        {"controlFill", &LUMAEPalette::mauve, 0.22},
        {"tintFill", &LUMAEPalette::mauve, 0.24},
        {"barEdge", &LUMAEPalette::mauve, 0.25},
        {"cardFrosted", &LUMAEPalette::card, 0.95},
        {"cardRaised", &LUMAEPalette::card, 0.92},
        {"cardTranslucent", &LUMAEPalette::card, 0.9},
        {"cardSheer", &LUMAEPalette::card, 0.88},
        {"cardVeiled", &LUMAEPalette::card, 0.86},
        {"cardTile", &LUMAEPalette::card, 0.85},
        {"cardChip", &LUMAEPalette::card, 0.84},
        {"cardWash", &LUMAEPalette::card, 0.78},
        {"insetFill", &LUMAEPalette::background, 0.75},
        {"copperHairline", &LUMAEPalette::copper, 0.22},
        {"copperOutlineSoft", &LUMAEPalette::copper, 0.25},
        {"copperOutline", &LUMAEPalette::copper, 0.28},
        {"accentWash", &LUMAEPalette::plumFixed, 0.06},
        {"accentWashStrong", &LUMAEPalette::plumFixed, 0.07},
        {"accentTint", &LUMAEPalette::plumFixed, 0.08},
        {"accentTintStrong", &LUMAEPalette::plumFixed, 0.12},
        {"accentFill", &LUMAEPalette::plumFixed, 0.14},
        {"accentFillStrong", &LUMAEPalette::plumFixed, 0.16},
        {"accentOutline", &LUMAEPalette::plumFixed, 0.28},
        {"selection", &LUMAEPalette::accent, 0.35},
        {"accentStroke", &LUMAEPalette::plumFixed, 0.5},
        {"accentStrokeStrong", &LUMAEPalette::plumFixed, 0.65},
        {"plumSecondary", &LUMAEPalette::plum, 0.84},
        {"onAccentSecondary", &LUMAEPalette::onAccent, 0.75},
        {"modalScrim", &LUMAEPalette::scrim, 0.32},
        {"artworkScrim", &LUMAEPalette::scrim, 0.28},
        {"artworkBadge", &LUMAEPalette::scrim, 0.32},
        {"artworkFade", &LUMAEPalette::artworkShade, 0.65},
        {"stackShade", &LUMAEPalette::scrim, 0.14},
        {"cardRim", &LUMAEPalette::onAccent, 0.75},
        {"cardRimBright", &LUMAEPalette::onAccent, 0.78},
        {"inkQuiet", &LUMAEPalette::ink, 0.75},
        {"inkNotice", &LUMAEPalette::ink, 0.65},
        {"inkPrompt", &LUMAEPalette::ink, 0.5},
        {"inkUnavailable", &LUMAEPalette::ink, 0.24},
        {"chartGrid", &LUMAEPalette::ink, 0.1},
        {"grabber", &LUMAEPalette::mauve, 0.65},
        {"buttonOutline", &LUMAEPalette::mauve, 0.6},
        {"outlineFirm", &LUMAEPalette::mauve, 0.5},
        {"hintOutline", &LUMAEPalette::mauve, 0.48},
        {"tintPressed", &LUMAEPalette::mauve, 0.3},
        {"newsFill", &LUMAEPalette::mauve, 0.14},
        {"noteFill", &LUMAEPalette::mauve, 0.12},
        {"cardSolid", &LUMAEPalette::card, 0.97},
        {"cardToast", &LUMAEPalette::card, 0.96},
        {"cardBar", &LUMAEPalette::card, 0.82},
        {"cardGhost", &LUMAEPalette::card, 0.65},
        {"cardFaint", &LUMAEPalette::card, 0.6},
        {"footerFill", &LUMAEPalette::background, 0.96},
        {"toolFill", &LUMAEPalette::background, 0.9},
        {"barFill", &LUMAEPalette::background, 0.78},
        {"toolFillPressed", &LUMAEPalette::background, 0.7},
        {"rowFill", &LUMAEPalette::background, 0.68},
        {"edgeFade", &LUMAEPalette::background, 0.48},
        {"accentPressed", &LUMAEPalette::plumFixed, 0.85},
        {"accentStrokeBold", &LUMAEPalette::plumFixed, 0.75},
        {"accentStrokeMedium", &LUMAEPalette::plumFixed, 0.55},
        {"accentDisabled", &LUMAEPalette::plumFixed, 0.38},
        {"accentScrim", &LUMAEPalette::plumFixed, 0.2},
        {"accentShadowStrong", &LUMAEPalette::plumFixed, 0.1},
        {"accentShadow", &LUMAEPalette::plumFixed, 0.05},
        {"plumGlyph", &LUMAEPalette::plum, 0.8},
        {"plumDisabled", &LUMAEPalette::plum, 0.45},
        {"plumFillPressed", &LUMAEPalette::plum, 0.26},
        {"plumFill", &LUMAEPalette::plum, 0.15},
        {"onAccentStrong", &LUMAEPalette::onAccent, 0.9},
        {"cardRimBold", &LUMAEPalette::onAccent, 0.8},
        {"copperGlyph", &LUMAEPalette::copper, 0.85},
        {"copperStroke", &LUMAEPalette::copper, 0.7},
        {"copperOutlineStrong", &LUMAEPalette::copper, 0.45},
        {"fertileSwatch", &LUMAEPalette::sage, 0.45},
        {"terracottaOutline", &LUMAEPalette::terracotta, 0.32},
        {"terracottaTint", &LUMAEPalette::terracotta, 0.12},
        {"terracottaWash", &LUMAEPalette::terracotta, 0.06},
        {"orangeStrokeStrong", &LUMAEPalette::orange, 0.8},
        {"orangeStroke", &LUMAEPalette::orange, 0.75},
        {"orangeOutline", &LUMAEPalette::orange, 0.32},
        {"orangeShadowStrong", &LUMAEPalette::orange, 0.26},
        {"orangeShadow", &LUMAEPalette::orange, 0.18},
        {"orangeWashPressed", &LUMAEPalette::orange, 0.16},
        {"orangeFill", &LUMAEPalette::orange, 0.14},
        {"orangeTint", &LUMAEPalette::orange, 0.12},
        {"orangeWash", &LUMAEPalette::orange, 0.1},
    };
    // One appearance is shared by every case, and each case switches it through both schemes.
    platform::Appearance appearance;
    LUMAEPalette qmlPalette;
    qmlPalette.setAppearance(&appearance);
    const QMetaObject *meta = qmlPalette.metaObject();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.role);
        // An unknown role name gives index -1 and so an invalid property, which stops that case at
        // the ASSERT.
        const QMetaProperty property = meta->property(meta->indexOfProperty(c.role));
        ASSERT_TRUE(property.isValid());
        // Indexed by the bool: seen[0] holds light and seen[1] holds dark.
        QColor seen[2];
        for (bool dark : {false, true}) {
            // The scheme is switched before the expected colour is computed, so the base getter
            // and the property read the same scheme.
            appearance.setDark(dark);
            // The very colour QML drew with alpha(base, opacity), channel for channel.
            const QColor expected = qmlPalette.alpha((qmlPalette.*c.base)(), c.opacity);
            seen[dark] = property.read(&qmlPalette).value<QColor>();
            EXPECT_EQ(seen[dark], expected) << (dark ? "dark" : "light");
            EXPECT_EQ(seen[dark].alphaF(), expected.alphaF());
        }
        // A role that differs between the schemes notifies with the other colours.
        if (seen[0] != seen[1])
            EXPECT_EQ(property.notifySignal().name(), QByteArray("colorsChanged"));
        else
            EXPECT_TRUE(property.isConstant());
    }
}

// The disabled primary capsule is the disabled accent laid on the page colour: opaque, so it
// looks the same whatever lies behind it, in both schemes.
TEST(LUMAEPaletteTest, TheDisabledCapsuleIsTheDisabledAccentOnThePageOpaque)
{
    platform::Appearance appearance;
    LUMAEPalette qmlPalette;
    qmlPalette.setAppearance(&appearance);
    // The check runs once in each scheme against that scheme's background.
    for (const bool dark : {false, true}) {
        appearance.setDark(dark);
        const QColor solid = qmlPalette.accentDisabledSolid();
        const QColor page = qmlPalette.background();
        const QColor plum = qmlPalette.plumFixed();
        // Full alpha makes the result independent of whatever is drawn beneath it.
        EXPECT_EQ(solid.alphaF(), 1.0f);
        // Each channel is a source-over blend of plum at 0.38 over the opaque page (0.38 × plum +
        // 0.62 × page). 0.38 is the same opacity as the accentDisabled role.
        EXPECT_NEAR(solid.redF(), plum.redF() * 0.38 + page.redF() * 0.62, 1e-4);
        EXPECT_NEAR(solid.greenF(), plum.greenF() * 0.38 + page.greenF() * 0.62, 1e-4);
        EXPECT_NEAR(solid.blueF(), plum.blueF() * 0.38 + page.blueF() * 0.62, 1e-4);
    }
}
