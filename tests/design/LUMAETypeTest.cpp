// Text style tokens: every style scales with the appearance's text scale and notifies when it
// changes, and the derived fonts keep the size of the style they start from.
#include "design/LUMAEType.h"
#include "platform/Appearance.h"

#include <QFontMetricsF>
#include <QMetaProperty>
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
    // At scale 1 the headline is 17, the caption 12 and the large title 32. Sizes are rounded: at
    // 1.25, 17 × 1.25 = 21.25 becomes 21. At 0.5, 8.5 rounds up to 9.
    for (const Case &c : {Case{1.0, 17, 12, 32}, Case{1.25, 21, 15, 40}, Case{0.5, 9, 6, 16}, Case{3.0, 51, 36, 96}}) {
        // A fresh appearance and type are made per case, with the scale set before the type
        // attaches.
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
    // One scale change notifies once. The footnote is 13 × 1.5 = 19.5, rounded to 20.
    appearance.setTextScale(1.5);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(type.footnote().pixelSize(), 20);
    // A change of colour scheme leaves the text styles alone and emits nothing.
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

    // The body here is already scaled by 1.25. The weighted copy keeps that pixel size.
    const QFont semibold = type.weighted(body, QFont::DemiBold);
    EXPECT_EQ(semibold.weight(), QFont::DemiBold);
    EXPECT_EQ(semibold.pixelSize(), body.pixelSize());

    // The serif copy keeps the large title's scaled size: 32 × 1.25 = 40.
    const QFont serifBold = type.serif(type.largeTitle(), QFont::Bold);
    EXPECT_EQ(serifBold.family(), LUMAEType::serifFamily());
    EXPECT_EQ(serifBold.weight(), QFont::Bold);
    EXPECT_EQ(serifBold.pixelSize(), 40);

    const QFont tracked = type.tracked(type.caption(), 1.4);
    // The tracking is absolute spacing in pixels, not a percentage.
    EXPECT_EQ(tracked.letterSpacingType(), QFont::AbsoluteSpacing);
    EXPECT_NEAR(tracked.letterSpacing(), 1.4, 1.0 / 64); // kept in 1/64 px
    // mono, italic and uppercase each change only the one attribute they name.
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

TEST(LUMAETypeTest, AppStylesDrawAsTheFixedFontsTheyReplaceAtScaleOneAndScaleBeyondIt)
{
    // Each case names a style property, its getter, the fixed size, weight and tracking it
    // replaced, and whether it is serif.
    struct Case {
        const char *name;
        QFont (LUMAEType::*style)() const;
        double pixelSize;
        int weight;
        double tracking;
        bool serif;
    };
    const Case cases[] = {
        {"detail", &LUMAEType::detail, 13, QFont::Normal, 0.13, false},
        {"eyebrow", &LUMAEType::eyebrow, 11, QFont::Medium, 0.22, false},
        {"label", &LUMAEType::label, 14, QFont::Normal, 0, false},
        {"labelStrong", &LUMAEType::labelStrong, 14, QFont::DemiBold, 0, false},
        {"smallTitle", &LUMAEType::smallTitle, 14, QFont::Medium, 0.14, false},
        {"rowTitle", &LUMAEType::rowTitle, 16, QFont::Medium, 0, false},
        {"button", &LUMAEType::button, 17, QFont::Medium, 0, false},
        {"screenTitle", &LUMAEType::screenTitle, 26, QFont::Normal, -0.26, true},
        {"sectionTitle", &LUMAEType::sectionTitle, 20, QFont::Normal, -0.2, true},
        {"cardTitle", &LUMAEType::cardTitle, 19, QFont::Normal, 0, true},
        {"heroTitle", &LUMAEType::heroTitle, 24, QFont::Normal, 0, true},
        {"compactTitle", &LUMAEType::compactTitle, 18, QFont::Normal, 0, true},
    };
    platform::Appearance appearance;
    LUMAEType type;
    type.setAppearance(&appearance);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The scale is reset for every case because the inner loop leaves it at 2.0.
        appearance.setTextScale(1.0);
        const QFont old = c.serif ? type.fixedSerif(c.pixelSize, c.weight, c.tracking)
                                  : type.fixed(c.pixelSize, c.weight, c.tracking);
        const QFont atOne = (type.*c.style)();
        EXPECT_EQ(atOne, old); // the same font request, so the same pixels
        EXPECT_EQ(atOne.pixelSize(), int(c.pixelSize));
        EXPECT_EQ(atOne.family(), c.serif ? LUMAEType::serifFamily() : LUMAEType::sansFamily());
        // In another weight or in italics it still matches the fixed font it replaced.
        const auto fixedIn = [&](int weight) {
            return c.serif ? type.fixedSerif(c.pixelSize, weight, c.tracking) : type.fixed(c.pixelSize, weight, c.tracking);
        };
        // Bolding the app style gives the same request as the fixed font built bold, so size and
        // tracking carry through the change of weight.
        EXPECT_EQ(type.weighted(atOne, QFont::Bold), fixedIn(QFont::Bold));
        EXPECT_EQ(type.italic(atOne), type.italic(old));

        // The property QML binds reads the same font and notifies with the other styles.
        const QMetaProperty property = type.metaObject()->property(type.metaObject()->indexOfProperty(c.name));
        ASSERT_TRUE(property.isValid());
        EXPECT_EQ(property.read(&type).value<QFont>(), atOne);
        EXPECT_EQ(property.notifySignal().name(), QByteArray("stylesChanged"));

        // Both size and tracking scale. For example, screenTitle at 0.8 is 26 × 0.8 = 20.8, which
        // rounds to 21, and its tracking becomes -0.26 × 0.8 = -0.208. The weight does not change.
        for (double scale : {1.5, 0.8, 2.0}) {
            appearance.setTextScale(scale);
            const QFont scaled = (type.*c.style)();
            EXPECT_EQ(scaled.pixelSize(), qRound(c.pixelSize * scale)) << scale;
            EXPECT_EQ(scaled.weight(), c.weight);
            EXPECT_NEAR(scaled.letterSpacing(), c.tracking * scale, 1.0 / 64) << scale;
        }
    }
}

// Times and counts are set in the text face itself: its figures share one width, so a changing
// number does not shift what stands beside it (no typewriter face needed).
TEST(LUMAETypeTest, TheTextFaceDrawsEveryDigitAtOneWidth)
{
    // No appearance is attached here. The check depends only on the faces and weights.
    LUMAEType type;
    for (const QFont &font : {type.footnote(), type.weighted(type.footnote(), QFont::DemiBold), type.title3(),
                              type.weighted(type.caption(), QFont::DemiBold)}) {
        const QFontMetricsF metrics(font);
        // The advance of '0' is the reference, and every digit from 1 to 9 must match it exactly.
        const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
        for (char digit = '1'; digit <= '9'; ++digit)
            EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QLatin1Char(digit)), zero)
                << font.family().toStdString() << " " << font.weight() << " " << digit;
    }
}
