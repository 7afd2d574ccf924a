// The gallery's live sample state.
#include "design/LUMAEComponentGalleryModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vessora::design;

TEST(ComponentGalleryModel, StartsWithTheSampleSelections)
{
    // Each sample value below is checked on a model freshly constructed with nothing called on it.
    LUMAEComponentGalleryModel m;
    EXPECT_EQ(m.selectedCheckIn(), QStringLiteral("Cramps"));
    EXPECT_EQ(m.selectedFlow(), QStringLiteral("Medium"));
    EXPECT_EQ(m.selectedFeelings(), QStringList{QStringLiteral("Happy")});
    EXPECT_EQ(m.selectedBody(), QStringList{QStringLiteral("Cramps")});
    EXPECT_EQ(m.selectedWeekIdx(), 2);
    EXPECT_EQ(m.selectedPreviewTab(), 0);
    // The roles the gallery view binds.
    const QVariantMap tile = m.weekTileModel()->row(2);
    EXPECT_EQ(tile.value("weekday").toString(), QStringLiteral("T4"));
    EXPECT_EQ(tile.value("day").toString(), QStringLiteral("25"));
    EXPECT_TRUE(tile.value("periodDot").toBool());
    // Chip row 1 carries "Happy", the feeling already in the sample selection, with its icon name
    // under "iconName".
    const QVariantMap chip = m.feelingChipModel()->row(1);
    EXPECT_EQ(chip.value("raw").toString(), QStringLiteral("Happy"));
    EXPECT_EQ(chip.value("iconName").toString(), QStringLiteral("lumae-icon-smile"));
    EXPECT_EQ(m.nextPeriodSample(), QStringLiteral("~ 1 thg 12"));
}

TEST(ComponentGalleryModel, ChipsToggleAndRoundButtonsSelect)
{
    LUMAEComponentGalleryModel m;
    // Toggling a selected feeling removes it. Toggling it again adds it back alongside Calm, so
    // several feelings can be selected at once.
    m.toggleFeeling(QStringLiteral("Happy"));
    EXPECT_FALSE(m.isFeelingSelected(QStringLiteral("Happy")));
    m.toggleFeeling(QStringLiteral("Calm"));
    m.toggleFeeling(QStringLiteral("Happy"));
    EXPECT_TRUE(m.isFeelingSelected(QStringLiteral("Calm")));
    EXPECT_TRUE(m.isFeelingSelected(QStringLiteral("Happy")));

    // The spy counts selectedCheckInChanged emissions. The check-in is a single choice, unlike the
    // feeling chips.
    QSignalSpy spy(&m, &LUMAEComponentGalleryModel::selectedCheckInChanged);
    m.selectCheckIn(QStringLiteral("Cramps")); // already selected: stays, no change
    EXPECT_EQ(spy.count(), 0);
    // A different value replaces the selection and emits exactly once.
    m.selectCheckIn(QStringLiteral("Calm"));
    EXPECT_EQ(m.selectedCheckIn(), QStringLiteral("Calm"));
    EXPECT_EQ(spy.count(), 1);
}
