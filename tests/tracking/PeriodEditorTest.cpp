// The period editor: months shown and widened by twelve, the locale's first weekday, future days
// locked, and a save that writes only the difference (added spotting days lose the spotting,
// removed days keep their observation, days outside the shown months stay).

#include "support/CheckedModels.h"
#include "support/ScopedTimeZone.h"
#include "tracking/PeriodEditorController.h"
#include "TrackingTestDevice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vessora::core;
using namespace vessora::tracking;
using vessora::testing::ScopedTimeZone;
using vessora::testing::TrackingTestDevice;

namespace {

// The time zone is fixed so that day keys and the locked future days do not depend on the
// machine's zone.
class PeriodEditorTest : public ::testing::Test {
protected:
    ScopedTimeZone zone{"Asia/Ho_Chi_Minh"};
};

// Reads the monthKey role row by row. roleOf turns a role name into its role number.
QStringList monthKeys(PeriodMonthListModel *months)
{
    QStringList keys;
    for (int row = 0; row < months->rowCount(); ++row)
        keys << months->data(months->index(row), PeriodMonthListModel::roleOf("monthKey")).toString();
    return keys;
}

} // namespace

// The shown months are March to May, so 2025-01-03 lies outside them. March 3 is ticked and has a
// Heavy observation. March 10 has a Spotting observation and March 11 a Light one.
TEST_F(PeriodEditorTest, SaveWritesOnlyTheDifference)
{
    TrackingTestDevice device(QDateTime(QDate(2026, 11, 18), QTime(10, 0)), [](Journal &j) {
        j.periodDays = {"2025-01-03", "2026-03-02", "2026-03-03"};
        j.observations[QStringLiteral("2026-03-03")] = DailyEntry{{QStringLiteral("Cramps")}, QStringLiteral("Heavy"), QStringLiteral("n")};
        j.observations[QStringLiteral("2026-03-10")] = DailyEntry{{QStringLiteral("Calm")}, QStringLiteral("Spotting"), QStringLiteral("s")};
        j.observations[QStringLiteral("2026-03-11")] = DailyEntry{{}, QStringLiteral("Light"), {}};
    });
    PeriodEditorController editor;
    const vessora::testing::CheckedModels checkedEditor{editor.months()};
    editor.setStore(device.store.get());
    editor.setDate(QDateTime(QDate(2026, 3, 20), QTime(9, 0)));
    // Opening on 20 March shows three months, starting with the month of that date.
    EXPECT_EQ(monthKeys(editor.months()), QStringList({"2026-03-01", "2026-04-01", "2026-05-01"}));

    editor.toggle(QStringLiteral("2026-03-03")); // removed: keeps its observation
    editor.toggle(QStringLiteral("2026-03-10")); // added: spotting becomes none
    editor.toggle(QStringLiteral("2026-03-11")); // added: light stays
    editor.toggle(QStringLiteral("2026-03-12")); // added without an observation
    editor.toggle(QStringLiteral("2026-03-02")); // toggled twice: untouched
    editor.toggle(QStringLiteral("2026-03-02"));
    editor.toggle(QStringLiteral("2026-12-01")); // after today: refused
    QSignalSpy closed(&editor, &PeriodEditorController::closeRequested);
    const int runsBefore = int(device.fake.notifications.removals.size());
    // save() returns true once the write has started, and the sheet asks to close only after
    // settled() completes. One notification removal run follows, but no permission request is
    // made.
    ASSERT_TRUE(editor.save());
    QCoro::waitFor(editor.settled());
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(int(device.fake.notifications.removals.size()), runsBefore + 1);
    EXPECT_EQ(device.fake.notifications.authorizationRequests, 0);

    // Traced: 2025-01-03 is kept because it lies outside the shown months. March 3 leaves the set
    // but keeps its observation. March 10's Spotting becomes None, March 11 keeps Light, and March
    // 12 gets no observation at all.
    const Journal stored = device.storedJournal();
    EXPECT_EQ(stored.periodDays, DayKeySet({"2025-01-03", "2026-03-02", "2026-03-10", "2026-03-11", "2026-03-12"}));
    EXPECT_EQ(stored.observations.at(QStringLiteral("2026-03-03")),
              (DailyEntry{{QStringLiteral("Cramps")}, QStringLiteral("Heavy"), QStringLiteral("n")}));
    EXPECT_EQ(stored.observations.at(QStringLiteral("2026-03-10")),
              (DailyEntry{{QStringLiteral("Calm")}, QStringLiteral("None"), QStringLiteral("s")}));
    EXPECT_EQ(stored.observations.at(QStringLiteral("2026-03-11")).flow, "Light");
    EXPECT_FALSE(stored.observations.contains(QStringLiteral("2026-03-12")));
}

// The changes are the opening ticks against the current ones. 01-01 was unticked, so it is
// removed. 03-03 was ticked, so it is added. 02-02 was ticked in both, so it is left alone, even
// though the journal lacks it. 05-05 appears in neither, so it stays. That gives {03-03, 05-05}.
TEST_F(PeriodEditorTest, ChangesAgainstTheOpeningStateLeaveOtherDaysAlone)
{
    // Days ticked elsewhere after the sheet opened are neither removed nor re-added.
    Journal journal;
    journal.periodDays = {"2026-01-01", "2026-05-05"};
    PeriodEditorController::applyChanges(journal, {"2026-01-01", "2026-02-02"}, {"2026-02-02", "2026-03-03"});
    EXPECT_EQ(journal.periodDays, DayKeySet({"2026-03-03", "2026-05-05"}));
}

// The disk fails every write. The sheet does not close, the editor keeps the tick, the store's
// journal stays empty, no removal run happens, and the store holds the save error key.
TEST_F(PeriodEditorTest, AFailedSaveKeepsTheTicksAndTheJournal)
{
    TrackingTestDevice device;
    PeriodEditorController editor;
    const vessora::testing::CheckedModels checkedEditor{editor.months()};
    editor.setStore(device.store.get());
    editor.setDate(device.fake.clock.current);
    editor.toggle(QStringLiteral("2026-11-02"));
    device.failWrites(true);
    const int runsBefore = int(device.fake.notifications.removals.size());
    QSignalSpy closed(&editor, &PeriodEditorController::closeRequested);
    EXPECT_TRUE(editor.save());
    QCoro::waitFor(editor.settled());
    EXPECT_EQ(closed.size(), 0);
    EXPECT_TRUE(editor.selected().contains(QStringLiteral("2026-11-02")));
    EXPECT_TRUE(device.store->journal().periodDays.empty());
    EXPECT_EQ(int(device.fake.notifications.removals.size()), runsBefore);
    EXPECT_EQ(device.store->errorMessageKeyText(), "error.vault_save");
}

// Earlier inserts the twelve months from 2025-03 to 2026-02 before the three shown ones, making
// 15. Later appends 2026-06 to 2027-05, making 27. Both changes arrive as row insertions, never as
// a reset or a data change.
TEST_F(PeriodEditorTest, EarlierAndLaterAddTwelveMonths)
{
    TrackingTestDevice device;
    PeriodEditorController editor;
    const vessora::testing::CheckedModels checkedEditor{editor.months()};
    editor.setStore(device.store.get());
    editor.setDate(QDateTime(QDate(2026, 3, 20), QTime(9, 0)));
    // The shown months stay as they are (a scrolled list keeps its place): the new ones are
    // inserted before or after them, nothing is reset or changed.
    QSignalSpy inserted(editor.months(), &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(editor.months(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(editor.months(), &QAbstractItemModel::dataChanged);
    PeriodDayModel *march = editor.months()->days(0);
    editor.showEarlierMonths();
    QStringList keys = monthKeys(editor.months());
    ASSERT_EQ(keys.size(), 15);
    EXPECT_EQ(keys.first(), "2025-03-01");
    EXPECT_EQ(keys.at(11), "2026-02-01");
    EXPECT_EQ(keys.at(12), "2026-03-01");
    editor.showLaterMonths();
    keys = monthKeys(editor.months());
    ASSERT_EQ(keys.size(), 27);
    EXPECT_EQ(keys.at(15), "2026-06-01");
    EXPECT_EQ(keys.last(), "2027-05-01");
    ASSERT_EQ(inserted.count(), 2);
    // rowsInserted carries the parent, then the first and the last row: rows 0 to 11 for the first
    // insertion and rows 15 to 26 for the second.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 11);
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 15);
    EXPECT_EQ(inserted.at(1).at(2).toInt(), 26);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(editor.months()->days(0), march);
}

// Leading blanks are the cells before day 1 in a week that starts on the language's first weekday.
// June 2026 begins on a Monday, giving 0 blanks for vi and 1 for en. November 2026 begins on a
// Sunday, giving 6 for vi and 0 for en.
TEST_F(PeriodEditorTest, WeeksStartOnTheLocalesFirstWeekday)
{
    struct Case {
        AppLanguage language;
        QDate month;
        int blanks;
        const char *firstSymbol;
    };
    const Case cases[] = {
        {AppLanguage::vi, QDate(2026, 6, 1), 0, "T2"}, // Monday-first; June 2026 begins on a Monday
        {AppLanguage::en, QDate(2026, 6, 1), 1, "S"},  // Sunday-first
        {AppLanguage::vi, QDate(2026, 11, 1), 6, "T2"},
        {AppLanguage::en, QDate(2026, 11, 1), 0, "S"},
    };
    for (const Case &c : cases) {
        // The trace names the month and the language, so a failure shows which case broke.
        SCOPED_TRACE(c.month.toString(Qt::ISODate).toStdString() + " " + rawValue(c.language).toStdString());
        EXPECT_EQ(PeriodDayModel::leadingBlanksFor(c.month, c.language), c.blanks);
        EXPECT_EQ(PeriodEditorController::weekdaySymbolsFor(c.language).first(), c.firstSymbol);
    }
}

// English device with 2 November ticked. Today is the 18th, so day 19 is the first locked day.
TEST_F(PeriodEditorTest, DaysCarryTicksFutureLocksAndLabels)
{
    TrackingTestDevice device(QDateTime(QDate(2026, 11, 18), QTime(10, 0)), [](Journal &j) { j.periodDays = {"2026-11-02"}; },
                              "en");
    PeriodEditorController editor;
    const vessora::testing::CheckedModels checkedEditor{editor.months()};
    editor.setStore(device.store.get());
    editor.setDate(device.fake.clock.current);
    PeriodDayModel *days = editor.months()->days(0);
    const vessora::testing::CheckedModels checkedDays{days};
    // Turns a day of the month into its row by skipping the leading blanks. November 2026 has none
    // in English, so day 2 is row 1.
    const auto at = [&](int day, int role) { return days->data(days->index(days->leadingBlanks() + day - 1), role); };
    EXPECT_TRUE(at(2, PeriodDayModel::roleOf("selected")).toBool());
    EXPECT_EQ(at(2, PeriodDayModel::roleOf("accessibilityLabel")).toString(),
              localizedFormat(QStringLiteral("period_editor.a11y_selected"), AppLanguage::en,
                              QStringLiteral("Monday, November 2, 2026")));
    EXPECT_FALSE(at(18, PeriodDayModel::roleOf("future")).toBool()); // today can be ticked
    EXPECT_TRUE(at(19, PeriodDayModel::roleOf("future")).toBool());
    // Toggling updates the day model at once, before anything is saved.
    editor.toggle(QStringLiteral("2026-11-02"));
    EXPECT_FALSE(at(2, PeriodDayModel::roleOf("selected")).toBool());
    editor.toggle(QStringLiteral("2026-11-18"));
    EXPECT_TRUE(at(18, PeriodDayModel::roleOf("selected")).toBool());
}

// A screen reader names the sheet with its title and the day it was opened for, and follows a
// new language, which leaves the ticks alone.
TEST_F(PeriodEditorTest, TheSheetIsNamedWithItsDayAndFollowsTheLanguage)
{
    TrackingTestDevice device(QDateTime(QDate(2026, 11, 18), QTime(10, 0)), [](Journal &j) { j.periodDays = {"2026-11-02"}; });
    PeriodEditorController editor;
    editor.setStore(device.store.get());
    QSignalSpy named(&editor, &PeriodEditorController::sheetNameChanged);
    // Setting the date names the sheet once. The language change names it again, and the toggle in
    // between does not rename it, so two changes are counted.
    editor.setDate(QDateTime(QDate(2026, 11, 18), QTime(0, 0)));
    EXPECT_EQ(editor.sheetName(), "Ngày hành kinh: Thứ Tư, 18 thg 11");
    editor.toggle(QStringLiteral("2026-11-10"));
    device.store->setLanguage(AppLanguage::en);
    EXPECT_EQ(editor.sheetName(), localizedFormat(QStringLiteral("a11y.value_pair"), AppLanguage::en,
                                                  QStringLiteral("Period dates"), QStringLiteral("Wednesday, Nov 18")));
    EXPECT_TRUE(editor.selected().contains(QStringLiteral("2026-11-10")));
    EXPECT_EQ(named.size(), 2);
}
