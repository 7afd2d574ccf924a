// Text style tokens: every style scales with the appearance's text scale and notifies when it
// changes, and the derived fonts keep the size of the style they start from.
#include "design/LUMAEType.h"
#include "platform/Appearance.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vessora;
using namespace vessora::design;

TEST(LUMAETypeTest, StylesScaleWithTheTextScaleAndRoundToWholePixels)
{
    struct Case {
        double scale;
        int headline;
        int caption;
        int largeTitle;
    };
    for (const Case &c : {Case{1.0, 17, 12, 32}, Case{1.25, 21, 15, 40}, Case{0.5, 9, 6, 16}, Case{3.0, 51, 36, 96}}) {
        platform::Appearance appearance;
        appearance.setTextScale(c.scale);
        LUMAEType type;
        type.setAppearance(&appearance);
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(type.headline().pixelSize(), c.headline);
        EXPECT_EQ(type.caption().pixelSize(), c.caption);
        EXPECT_EQ(type.largeTitle().pixelSize(), c.largeTitle);
        EXPECT_EQ(type.headline().weight(), QFont::DemiBold);
        EXPECT_EQ(type.body().weight(), QFont::Normal);
        EXPECT_EQ(type.body().family(), LUMAEType::sansFamily());
    }
}

TEST(LUMAETypeTest, StylesNotifyWhenTheTextScaleChangesAndFollowTheNewScale)
{
    platform::Appearance appearance;
    LUMAEType type;
    type.setAppearance(&appearance);
    QSignalSpy spy(&type, &LUMAEType::stylesChanged);
    appearance.setTextScale(1.5);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(type.footnote().pixelSize(), 20);
    appearance.setDark(true);
    EXPECT_EQ(spy.count(), 1);

    // Swapping to an appearance of another scale notifies once; losing it falls back to 1.
    auto other = std::make_unique<platform::Appearance>();
    other->setTextScale(2.0);
    type.setAppearance(other.get());
    EXPECT_EQ(spy.count(), 2);
    other.reset();
    EXPECT_DOUBLE_EQ(type.textScale(), 1.0);
    EXPECT_EQ(type.footnote().pixelSize(), 13);
}

TEST(LUMAETypeTest, DerivedFontsChangeOneThingAndKeepTheStyleSize)
{
    platform::Appearance appearance;
    appearance.setTextScale(1.25);
    LUMAEType type;
    type.setAppearance(&appearance);
    const QFont body = type.body();

    const QFont semibold = type.weighted(body, QFont::DemiBold);
    EXPECT_EQ(semibold.weight(), QFont::DemiBold);
    EXPECT_EQ(semibold.pixelSize(), body.pixelSize());

    const QFont serifBold = type.serif(type.largeTitle(), QFont::Bold);
    EXPECT_EQ(serifBold.family(), LUMAEType::serifFamily());
    EXPECT_EQ(serifBold.weight(), QFont::Bold);
    EXPECT_EQ(serifBold.pixelSize(), 40);

    const QFont tracked = type.tracked(type.caption(), 1.4);
    EXPECT_EQ(tracked.letterSpacingType(), QFont::AbsoluteSpacing);
    EXPECT_NEAR(tracked.letterSpacing(), 1.4, 1.0 / 64); // kept in 1/64 px
    EXPECT_EQ(type.mono(body).family(), LUMAEType::monoFamily());
    EXPECT_TRUE(type.italic(body).italic());
    EXPECT_EQ(type.uppercase(body).capitalization(), QFont::AllUppercase);

    // Exact sizes stay exact whatever the text scale.
    const QFont fixed = type.fixed(13, QFont::Medium, 0.13);
    EXPECT_EQ(fixed.pixelSize(), 13);
    EXPECT_EQ(fixed.weight(), QFont::Medium);
    EXPECT_NEAR(fixed.letterSpacing(), 0.13, 1.0 / 64);
    EXPECT_EQ(type.fixedSerif(21).family(), LUMAEType::serifFamily());
    EXPECT_EQ(type.fixedSerif(21).pixelSize(), 21);
}
