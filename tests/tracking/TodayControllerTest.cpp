// The Today screen's state and per-render values: today from the clock, the focused day and
// the today button, the date texts in the interface language, the week strip's tiles, the
// haptic counters of tile taps and paging, and the shared sheet actions.
#include "support/CheckedModels.h"
#include "TrackingTestSupport.h"

#include "support/ScopedTimeZone.h"
#include "tracking/TodayController.h"
#include "tracking/TrackingMetrics.h"
#include "tracking/WeekStripModel.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vessora;
using namespace vessora::tracking;
using namespace vessora::tracking::testing;

namespace {

// Wednesday 11 March 2026, 09:00.
const QDateTime kWednesday(QDate(2026, 3, 11), QTime(9, 0));

// Reads one tile from a week page. Offset 0 is the current week and negatives are earlier weeks.
// Tiles run Monday (0) to Sunday (6), in any language.
QVariantMap tileOf(const TodayController &today, int offset, int weekday)
{
    return today.weekPages()->days(offset).at(weekday).toMap();
}

} // namespace

// The focused date keeps the clock's 09:00, while today() is the start of that day. The two count
// as the same day, so no today button is shown.
TEST(TodayController, startsOnTheClocksInstantWithoutTheTodayButton)
{
    Device device(kWednesday);
    TodayController today(device.store.get(), nullptr, device.navigator.get());
    const vessora::testing::CheckedModels checkedToday{today.weekPages(), today.quickChips(), today.clinicEntries()};
    EXPECT_EQ(today.focusedDate(), kWednesday);
    EXPECT_EQ(today.today(), core::Calendar().startOfDay(QDate(2026, 3, 11)));
    EXPECT_EQ(today.focusedDay(), today.today());
    EXPECT_TRUE(today.isFocusedToday());
    EXPECT_FALSE(today.showsTodayButton());
    EXPECT_EQ(today.weekOffset(), 0);
}

// A first tap on a past tile focuses it and plays the day haptic. Tapping the focused tile again
// opens the log without a haptic, and a future tile does nothing. Paging moves the focus by seven
// days, 10 March to 3 March, and plays only the paging haptic.
TEST(TodayController, tileTapsRetapsAndPagingCountTheirHaptics)
{
    Device device(kWednesday);
    TodayController today(device.store.get(), nullptr, device.navigator.get());
    const vessora::testing::CheckedModels checkedToday{today.weekPages(), today.quickChips(), today.clinicEntries()};
    const QDateTime yesterday = noon(2026, 3, 10);

    today.selectWeekDay(yesterday);
    EXPECT_EQ(today.daySelectHapticTick(), 1);
    EXPECT_EQ(core::dayKey(today.focusedDate()), "2026-03-10");
    EXPECT_FALSE(today.isFocusedToday());
    EXPECT_TRUE(today.showsTodayButton());
    EXPECT_FALSE(device.navigator->showLog());

    // The focused tile again opens the log on that day, without a haptic.
    today.selectWeekDay(yesterday);
    EXPECT_EQ(today.daySelectHapticTick(), 1);
    EXPECT_TRUE(device.navigator->showLog());
    EXPECT_EQ(core::dayKey(device.navigator->selectedDate()), "2026-03-10");

    // A day after today does nothing.
    today.selectWeekDay(noon(2026, 3, 12));
    EXPECT_EQ(today.daySelectHapticTick(), 1);
    EXPECT_EQ(core::dayKey(today.focusedDate()), "2026-03-10");

    // Paging: one paging haptic per page change, none for the day.
    today.shiftWeek(-1);
    EXPECT_EQ(today.weekOffset(), -1);
    EXPECT_EQ(today.weekPageHapticTick(), 1);
    EXPECT_EQ(today.daySelectHapticTick(), 1);
    EXPECT_EQ(core::dayKey(today.focusedDate()), "2026-03-03") << "the same weekday of the new week";
    today.shiftWeek(-1);
    today.shiftWeek(-1);
    EXPECT_EQ(today.weekPageHapticTick(), 3);

    // Back to today from offset −3: one day haptic, one paging haptic.
    today.focusToday();
    EXPECT_EQ(today.weekOffset(), 0);
    EXPECT_EQ(today.daySelectHapticTick(), 2);
    EXPECT_EQ(today.weekPageHapticTick(), 4);
    EXPECT_EQ(today.focusedDate(), kWednesday);
    EXPECT_FALSE(today.showsTodayButton());
}

// Every tile of the week ahead is in the future and disabled, so the focus stays on today while
// the strip shows the other week. Offsets run from −52 to 12, and a shift past either end changes
// nothing and plays no haptic.
TEST(TodayController, aWeekAheadKeepsTheFocusAndTheEndsDoNothing)
{
    Device device(kWednesday);
    TodayController today(device.store.get(), nullptr, device.navigator.get());
    const vessora::testing::CheckedModels checkedToday{today.weekPages(), today.quickChips(), today.clinicEntries()};
    today.shiftWeek(1);
    EXPECT_EQ(today.weekOffset(), 1);
    EXPECT_EQ(today.focusedDate(), kWednesday);
    EXPECT_TRUE(today.isFocusedToday());
    EXPECT_TRUE(today.showsTodayButton()) << "the strip shows another week";
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(tileOf(today, 1, i)["isDisabled"].toBool());

    today.setWeekOffset(12);
    // The tick count is taken after setWeekOffset, so only the refused shift is measured.
    const int ticks = today.weekPageHapticTick();
    today.shiftWeek(1);
    EXPECT_EQ(today.weekOffset(), 12);
    EXPECT_EQ(today.weekPageHapticTick(), ticks);
    today.setWeekOffset(-52);
    today.shiftWeek(-1);
    EXPECT_EQ(today.weekOffset(), -52);
}

// The machine locale is set to German, yet the texts follow the store's English. 15 March 2026 is
// a Sunday, so it is the last tile of page 0 and is selected. The machine locale is put back at
// the end.
TEST(TodayController, datesFollowTheInterfaceLanguageNotTheMachine)
{
    const QLocale machine;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Device device(QDateTime(QDate(2026, 3, 15), QTime(9, 0)), "en");
    TodayController today(device.store.get(), nullptr, device.navigator.get());
    const vessora::testing::CheckedModels checkedToday{today.weekPages(), today.quickChips(), today.clinicEntries()};
    EXPECT_EQ(today.weekdayText(), "Sunday");
    EXPECT_EQ(today.dayText(), "March 15");
    // Monday first, even in English: Sunday is the last tile of page 0.
    EXPECT_EQ(tileOf(today, 0, 0)["weekday"].toString(), "Mon");
    EXPECT_EQ(tileOf(today, 0, 6)["key"].toString(), "2026-03-15");
    EXPECT_TRUE(tileOf(today, 0, 6)["isSelected"].toBool());

    device.store->setLanguage(core::AppLanguage::vi);
    EXPECT_EQ(today.weekdayText(), "Chủ Nhật");
    EXPECT_EQ(today.dayText(), "15 tháng 3");
    EXPECT_EQ(tileOf(today, 0, 6)["weekday"].toString(), "CN");
    QLocale::setDefault(machine);
}

// The period day is saved before the controller is made, so the first render already has the dot.
// 5 March 2026 is the Thursday of the week before, at tile 3 of page −1. The spoken label uses the
// store's Vietnamese.
TEST(TodayController, tilesCarryTheirIdentifierAndPeriodDot)
{
    vessora::testing::ScopedTimeZone zone("America/New_York");
    Device device(kWednesday);
    QCoro::waitFor(device.store->save([](core::Journal &j) { j.periodDays = {"2026-03-05"}; }));
    TodayController today(device.store.get(), nullptr, device.navigator.get());
    const vessora::testing::CheckedModels checkedToday{today.weekPages(), today.quickChips(), today.clinicEntries()};
    const QVariantMap thursday = tileOf(today, -1, 3);
    EXPECT_EQ(thursday["identifier"].toString(), "todayWeekDay-2026-03-05");
    EXPECT_TRUE(thursday["hasPeriodDot"].toBool());
    EXPECT_FALSE(tileOf(today, -1, 2)["hasPeriodDot"].toBool());
    EXPECT_FALSE(tileOf(today, 0, 1)["isDisabled"].toBool());
    EXPECT_FALSE(tileOf(today, 0, 2)["isDisabled"].toBool()) << "today itself can be picked";
    // Thursday 12 March is after today, so its tile is disabled.
    EXPECT_TRUE(tileOf(today, 0, 3)["isDisabled"].toBool());
    EXPECT_EQ(thursday["spokenLabel"].toString(),
              core::localizedFormat("today.log_date_a11y", core::AppLanguage::vi, QStringLiteral("Thứ Năm, 5 tháng 3, 2026")));
}

// Opening a day's sheet plays the day haptic, sets the navigator's date and raises only the
// sheet's own flag. The quick log sets the date and raises the log flag without a haptic.
TEST(TodayController, sheetActionsWriteTheDayThenRaiseTheFlag)
{
    Device device(kWednesday);
    TodayController today(device.store.get(), nullptr, device.navigator.get());
    const vessora::testing::CheckedModels checkedToday{today.weekPages(), today.quickChips(), today.clinicEntries()};
    const QDateTime day = noon(2026, 3, 2);

    today.openDaySheet(day, vessora::core::Navigator::Sheet::PeriodEditor);
    EXPECT_EQ(today.daySelectHapticTick(), 1);
    EXPECT_EQ(device.navigator->selectedDate(), day);
    EXPECT_TRUE(device.navigator->showPeriod());
    EXPECT_FALSE(device.navigator->showLog());

    today.openDailyLog(noon(2026, 3, 3));
    EXPECT_EQ(today.daySelectHapticTick(), 1) << "the quick log plays no haptic of the screen";
    EXPECT_EQ(device.navigator->selectedDate(), noon(2026, 3, 3));
    EXPECT_TRUE(device.navigator->showLog());
}

// Each size scales and is then clamped. Wordmark: 30 at 1.0, 15 raised to 26, 90 capped at 40.
// Ring: 216 times the scale, 172.8 raised to 212, 432 capped at 260. Day number: 44 at 1.0 and
// capped at 52 at 2.0.
TEST(TrackingMetrics, scaledSizesAreClamped)
{
    EXPECT_EQ(TrackingMetrics::wordmarkHeight(0.5), 26);
    EXPECT_EQ(TrackingMetrics::wordmarkHeight(1.0), 30);
    EXPECT_EQ(TrackingMetrics::wordmarkHeight(3.0), 40);
    EXPECT_EQ(TrackingMetrics::ringSize(0.8), 212);
    EXPECT_EQ(TrackingMetrics::ringSize(1.1), 216 * 1.1);
    EXPECT_EQ(TrackingMetrics::ringSize(2.0), 260);
    EXPECT_EQ(TrackingMetrics::dayNumberSize(1.0), 44);
    EXPECT_EQ(TrackingMetrics::dayNumberSize(2.0), 52);
}
