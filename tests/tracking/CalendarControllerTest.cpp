// The calendar tab: the Monday-first month layout, each cell's marks and accessibility label,
// paging and selection through the store, the stats rows, the legend and the selected-day card.

#include "core/AppLanguage.h"
#include "support/CheckedModels.h"
#include "support/ScopedTimeZone.h"
#include "tracking/CalendarController.h"
#include "TrackingTestDevice.h"

#include <gtest/gtest.h>

using namespace vessora::core;
using namespace vessora::tracking;
using vessora::testing::ScopedTimeZone;
using vessora::testing::TrackingTestDevice;

namespace {

// Inserts `count` consecutive day keys from `start` into the journal's period days. For example,
// start 30 October and count 5 marks 30 October to 3 November, so the bleed runs into the next
// month.
void addBleed(Journal &journal, QDate start, int count)
{
    for (int i = 0; i < count; ++i)
        journal.periodDays.insert(dayKey(start.addDays(i)));
}

// Four regular 28-day cycles, the last from 30 October; seen from 18 November 2026 the next
// period and the fertile window both fall in November.
void regularCycles(Journal &journal)
{
    // The starts are 28 days apart: 7 Aug + 28 = 4 Sep, + 28 = 2 Oct, + 28 = 30 Oct. The last
    // five-day bleed therefore covers 30 Oct to 3 Nov, which is why 2 November is expected to be a
    // period cell below.
    for (QDate start : {QDate(2026, 8, 7), QDate(2026, 9, 4), QDate(2026, 10, 2), QDate(2026, 10, 30)})
        addBleed(journal, start, 5);
}

// Searches the controller's day rows linearly for the cell of `day`. The const_cast is only there
// to reach days() from a const reference.
const CalendarCell &cellOf(const CalendarController &c, QDate day)
{
    for (const CalendarCell &cell : const_cast<CalendarController &>(c).days()->rows())
        if (cell.date == day)
            return cell;
    // A miss records a non-fatal failure and returns this static default cell, so the caller's
    // checks still run on a reference that outlives the function instead of crashing.
    static const CalendarCell none;
    ADD_FAILURE() << "no cell for " << day.toString(Qt::ISODate).toStdString();
    return none;
}

// Returns the row index that selectDay() takes for `day`, or -1 when the shown grid has no cell
// for that date.
int indexOf(CalendarController &c, QDate day)
{
    const auto &cells = c.days()->rows();
    for (qsizetype i = 0; i < cells.size(); ++i)
        if (cells[i].date == day)
            return int(i);
    return -1;
}

// Each test body runs while the fixture's `zone` member, built with "Asia/Ho_Chi_Minh", is alive.
// It is built before the test and destroyed after it.
class CalendarControllerTest : public ::testing::Test {
protected:
    ScopedTimeZone zone{"Asia/Ho_Chi_Minh"};
};

} // namespace

// Monday-first layout. Leading blanks are the 1st's weekday counted from Monday as 0, and the cell
// count rounds blanks plus days up to whole weeks. March 2026: 6 + 31 = 37, which rounds to 42.
// April 2026: 2 + 30 = 32, which rounds to 35. February 2027: 0 + 28 = 28 exactly.
TEST_F(CalendarControllerTest, MonthLayoutIsMondayFirstInWholeWeeks)
{
    struct Case {
        QDate month;
        int blanks, days, cells;
    };
    const Case cases[] = {
        {QDate(2026, 11, 1), 6, 30, 42}, // begins on a Sunday
        {QDate(2026, 4, 1), 2, 30, 35},  // a Wednesday
        {QDate(2027, 2, 1), 0, 28, 28},  // a Monday: four rows
        {QDate(2026, 3, 1), 6, 31, 42},  // 31 days from a Sunday: six rows, never seven
        {QDate(2025, 11, 1), 5, 30, 35}, // a Saturday
        {QDate(2024, 2, 1), 3, 29, 35},  // leap February
    };
    // SCOPED_TRACE tags any failure inside the loop with the month, so a failing row of the table
    // can be identified.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.month.toString(Qt::ISODate).toStdString());
        const MonthLayout layout = CalendarMonthModel::layoutFor(c.month);
        EXPECT_EQ(layout.leadingBlanks, c.blanks);
        EXPECT_EQ(layout.daysInMonth, c.days);
        EXPECT_EQ(layout.cellCount, c.cells);
    }
}

// With empty marks, November 2026 fills 42 cells. Indices 0–5 are blanks (it starts on a Sunday),
// index 6 is the 1st, and index 6 + 29 = 35 is the 30th. The last week is completed with real
// December dates, not blanks.
TEST_F(CalendarControllerTest, NovemberShowsLeadingBlanksAndTheFirstDaysOfDecember)
{
    const auto cells = CalendarMonthModel::cellsFor(QDate(2026, 11, 1), CalendarMarks{});
    ASSERT_EQ(cells.size(), 42u);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(cells[std::size_t(i)].isBlank());
    EXPECT_EQ(cells[6].key, "2026-11-01");
    EXPECT_TRUE(cells[6].inDisplayedMonth);
    EXPECT_EQ(cells[35].key, "2026-11-30");
    // Cells 36 to 41 hold 1 to 6 December. Each carries a date, a key and a day number but is
    // flagged as outside the displayed month.
    for (int day = 1; day <= 6; ++day) {
        const CalendarCell &trailing = cells[std::size_t(35 + day)];
        EXPECT_EQ(trailing.date, QDate(2026, 12, day));
        EXPECT_EQ(trailing.key, dayKey(QDate(2026, 12, day)));
        EXPECT_EQ(trailing.dayText, QString::number(day));
        EXPECT_FALSE(trailing.inDisplayedMonth);
    }
}

TEST_F(CalendarControllerTest, CellsCarryJournalAndForecastMarks)
{
    // The fake clock stands at 18 November 2026, 10:00. The tagged-only entry on the 10th and the
    // default entry on the 11th both have to count as notes.
    TrackingTestDevice device(QDateTime(QDate(2026, 11, 18), QTime(10, 0)), [](Journal &j) {
        regularCycles(j);
        j.observations[QStringLiteral("2026-11-10")].tags = {QStringLiteral("Calm")}; // tags only
        j.observations[QStringLiteral("2026-11-11")] = DailyEntry{}; // an empty entry still counts
    });
    CalendarController c;
    const vessora::testing::CheckedModels checkedC{c.days(), c.legend()};
    c.setStore(device.store.get());
    c.setNavigator(device.navigator.get());
    // The expected marks come from the same forecast the store's journal computes at the fake
    // clock. The test therefore checks the cells against the forecast, not against hard-coded
    // dates.
    const auto forecast = device.store->journal().forecast(device.fake.clock.current);
    ASSERT_TRUE(forecast && forecast->fertile);
    const Calendar cal;
    // Kept so the predicted check after the contraception save has a known predicted day to look
    // at.
    const QDate predictedFirst = cal.dayOf(forecast->period.lower);
    // Inclusive on both ends, comparing calendar days from Calendar::dayOf rather than the noon
    // instants.
    const auto within = [&](const DateRange &r, QDate d) { return cal.dayOf(r.lower) <= d && d <= cal.dayOf(r.upper); };
    int predicted = 0, fertile = 0;
    for (const CalendarCell &cell : c.days()->rows()) {
        if (cell.isBlank())
            continue;
        EXPECT_EQ(cell.isPredicted, within(forecast->period, cell.date)) << cell.key.toStdString();
        EXPECT_EQ(cell.isFertile, within(*forecast->fertile, cell.date)) << cell.key.toStdString();
        // The bools add as 0 or 1. The two EXPECT_GT checks below stop the loop from passing when
        // no cell is marked at all.
        predicted += cell.isPredicted;
        fertile += cell.isFertile;
    }
    EXPECT_GT(predicted, 0);
    EXPECT_GT(fertile, 0);

    EXPECT_EQ(c.monthKey(), "2026-11-01");
    EXPECT_TRUE(cellOf(c, QDate(2026, 11, 18)).isToday);
    EXPECT_TRUE(cellOf(c, QDate(2026, 11, 18)).isSelected); // the store starts on now
    // 2 November lies inside the 30 Oct – 3 Nov bleed; 18 November does not.
    EXPECT_TRUE(cellOf(c, QDate(2026, 11, 2)).isPeriod);
    EXPECT_FALSE(cellOf(c, QDate(2026, 11, 18)).isPeriod);
    // The 10th has tags only, the 11th a default entry and the 12th no entry, so only the first
    // two carry the note mark.
    EXPECT_TRUE(cellOf(c, QDate(2026, 11, 10)).hasNote);
    EXPECT_TRUE(cellOf(c, QDate(2026, 11, 11)).hasNote);
    EXPECT_FALSE(cellOf(c, QDate(2026, 11, 12)).hasNote);

    // With hormonal contraception the fertile marks go, the predicted ones stay, the legend
    // loses its fertile item.
    EXPECT_EQ(c.legend()->count(), 4);
    // waitFor blocks until the save coroutine finishes, so the checks below see the journal with
    // hormonal contraception set.
    QCoro::waitFor(device.store->save([](Journal &j) { j.profile.hormonalContraception = true; }));
    for (const CalendarCell &cell : c.days()->rows())
        EXPECT_FALSE(cell.isFertile) << cell.key.toStdString();
    EXPECT_TRUE(cellOf(c, predictedFirst).isPredicted);
    // The legend shrinks from four items to three, and the remaining swatches keep the order
    // period, predicted, note.
    ASSERT_EQ(c.legend()->count(), 3);
    QStringList swatches;
    for (const CalendarLegendRow &row : c.legend()->rows())
        swatches << row.swatch;
    EXPECT_EQ(swatches, (QStringList{"period", "predicted", "note"}));
}

TEST_F(CalendarControllerTest, WithoutAForecastNoCellIsPredictedOrFertile)
{
    // The default test device is relied on to give no forecast. Every cell must then have both
    // flags clear.
    TrackingTestDevice device;
    CalendarController c;
    const vessora::testing::CheckedModels checkedC{c.days(), c.legend()};
    c.setStore(device.store.get());
    c.setNavigator(device.navigator.get());
    for (const CalendarCell &cell : c.days()->rows()) {
        EXPECT_FALSE(cell.isPredicted);
        EXPECT_FALSE(cell.isFertile);
    }
}

// Builds the marks by hand, without a store, for both languages. The 23rd is a logged bleed with a
// note, the 24th has a note only, the forecast period runs 23–27, and the fertile range runs
// 25–26.
TEST_F(CalendarControllerTest, AccessibilityLabelIsTheDateThenLoggedPredictedObserved)
{
    for (const AppLanguage language : {AppLanguage::vi, AppLanguage::en}) {
        Journal journal;
        addBleed(journal, QDate(2026, 11, 23), 1);
        journal.observations[QStringLiteral("2026-11-23")].note = QStringLiteral("x");
        journal.observations[QStringLiteral("2026-11-24")].note = QStringLiteral("y");
        Forecast forecast;
        forecast.period = {QDateTime(QDate(2026, 11, 23), QTime(12, 0)), QDateTime(QDate(2026, 11, 27), QTime(12, 0))};
        forecast.fertile = DateRange{QDateTime(QDate(2026, 11, 25), QTime(12, 0)), QDateTime(QDate(2026, 11, 26), QTime(12, 0))};
        CalendarMarks marks{&journal, forecast, QDate(2026, 11, 18), QDate(2026, 11, 18), language};
        const auto cells = CalendarMonthModel::cellsFor(QDate(2026, 11, 1), marks);
        const auto labelOf = [&](int day) {
            for (const auto &cell : cells)
                if (cell.date == QDate(2026, 11, day))
                    return cell.accessibilityLabel;
            return QString();
        };
        const QString logged = localized(QStringLiteral("calendar.a11y.logged"), language);
        const QString predicted = localized(QStringLiteral("calendar.a11y.predicted"), language);
        const QString observed = localized(QStringLiteral("calendar.a11y.observed"), language);
        // Checks that the key resolves to real text. Otherwise the concatenations below would be
        // built from raw keys.
        ASSERT_NE(logged, "calendar.a11y.logged");

        // One label is spelled out in full to pin the long date format itself. The other days are
        // compared against localeFor(language) in LongFormat.
        const QString monday = language == AppLanguage::en ? QStringLiteral("Monday, November 23, 2026")
                                                           : QStringLiteral("Thứ Hai, 23 tháng 11, 2026");
        // The parts follow a fixed order: date, then logged (a period day), then predicted, then
        // observed (an entry). The 23rd has all three.
        EXPECT_EQ(labelOf(23), monday + logged + predicted + observed);
        EXPECT_EQ(labelOf(24), localeFor(language).toString(QDate(2026, 11, 24), QLocale::LongFormat) + predicted + observed);
        // Fertile days say nothing of it; a plain day is its date alone.
        EXPECT_EQ(labelOf(26), localeFor(language).toString(QDate(2026, 11, 26), QLocale::LongFormat) + predicted);
        EXPECT_EQ(labelOf(2), localeFor(language).toString(QDate(2026, 11, 2), QLocale::LongFormat));
    }
}

// From 10 January 2027 the steps go -1 to December 2026, then +1 and +1 to February 2027, then -2
// to December, then +1 back to January. Paging never moves the navigator's selected date.
TEST_F(CalendarControllerTest, PagingCrossesYearsAndKeepsTheSelection)
{
    TrackingTestDevice device(QDateTime(QDate(2027, 1, 10), QTime(8, 0)));
    CalendarController c;
    const vessora::testing::CheckedModels checkedC{c.days(), c.legend()};
    c.setStore(device.store.get());
    c.setNavigator(device.navigator.get());
    const QDateTime selected = device.navigator->selectedDate();
    EXPECT_EQ(c.monthKey(), "2027-01-01");
    c.shiftMonth(-1);
    EXPECT_EQ(c.monthKey(), "2026-12-01");
    c.shiftMonth(1);
    c.shiftMonth(1);
    EXPECT_EQ(c.monthKey(), "2027-02-01");
    c.shiftMonth(-2);
    EXPECT_EQ(c.monthKey(), "2026-12-01");
    c.shiftMonth(1);
    EXPECT_EQ(c.monthKey(), "2027-01-01");
    EXPECT_EQ(device.navigator->selectedDate(), selected);
    // Five shiftMonth calls give a tick of 5: the tick rises on each page even though the
    // selection stays put.
    EXPECT_EQ(c.selectionTick(), 5);
}

TEST_F(CalendarControllerTest, TappingATrailingDaySelectsItAndPagesToItsMonth)
{
    TrackingTestDevice device(QDateTime(QDate(2026, 11, 18), QTime(10, 0)));
    CalendarController c;
    const vessora::testing::CheckedModels checkedC{c.days(), c.legend()};
    c.setStore(device.store.get());
    c.setNavigator(device.navigator.get());
    // Index 0 of November 2026 is one of its six leading blanks. The tick stays at 0, so blanks
    // are ignored entirely.
    c.selectDay(0); // a blank: nothing happens
    EXPECT_EQ(c.selectionTick(), 0);

    c.selectDay(indexOf(c, QDate(2026, 11, 5)));
    EXPECT_EQ(device.navigator->selectedDate(), QDate(2026, 11, 5).startOfDay());
    EXPECT_EQ(c.monthKey(), "2026-11-01");
    EXPECT_TRUE(cellOf(c, QDate(2026, 11, 5)).isSelected);

    // 3 December appears as a trailing cell of November. Tapping it selects that day's start,
    // pages to December, and then counts as in the displayed month. It is the second tick.
    c.selectDay(indexOf(c, QDate(2026, 12, 3)));
    EXPECT_EQ(device.navigator->selectedDate(), QDate(2026, 12, 3).startOfDay());
    EXPECT_EQ(c.monthKey(), "2026-12-01");
    EXPECT_TRUE(cellOf(c, QDate(2026, 12, 3)).isSelected);
    EXPECT_TRUE(cellOf(c, QDate(2026, 12, 3)).inDisplayedMonth);
    EXPECT_EQ(c.selectionTick(), 2);

    // Today: back to the current month, the selection on the current instant.
    c.shiftMonth(5);
    // After shiftMonth(5) (tick 3) this is tick 4. It returns to November and selects the clock's
    // exact current instant, not the start of the day as a tap does.
    c.jumpToToday();
    EXPECT_EQ(c.monthKey(), "2026-11-01");
    EXPECT_EQ(device.navigator->selectedDate(), device.fake.clock.current);
    // Again while the current month shows: the month stays, one more tick.
    c.jumpToToday();
    EXPECT_EQ(c.monthKey(), "2026-11-01");
    EXPECT_EQ(c.selectionTick(), 5);
}

TEST_F(CalendarControllerTest, WeekdayHeaderIsMondayFirstInBothLanguages)
{
    // English symbols are checked in full. Vietnamese is checked only by count and by its ends,
    // Monday ("Th 2") first and Sunday ("CN") last.
    EXPECT_EQ(CalendarController::weekdaySymbolsFor(AppLanguage::en),
              QStringList({"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
    const QStringList vi = CalendarController::weekdaySymbolsFor(AppLanguage::vi);
    ASSERT_EQ(vi.size(), 7);
    EXPECT_EQ(vi.first(), "Th 2");
    EXPECT_EQ(vi.last(), "CN");
}

TEST_F(CalendarControllerTest, StatsRowsShowTheProfileAndTheNextPeriod)
{
    Journal journal;
    // With an empty journal and no forecast there are three rows. They show the profile's 28-day
    // cycle and 5-day period, and the "none" text for the next period.
    QVariantList rows = CalendarController::statsRowsFor(journal, std::nullopt, AppLanguage::en);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toMap().value("id"), "cycle");
    EXPECT_EQ(rows[0].toMap().value("indexLabel"), "01.");
    EXPECT_EQ(rows[0].toMap().value("value"), QStringLiteral("28 days"));
    EXPECT_EQ(rows[1].toMap().value("value"), QStringLiteral("5 days"));
    EXPECT_EQ(rows[2].toMap().value("value"), localized(QStringLiteral("calendar.stats.none"), AppLanguage::en));

    // An uncertain forecast reads the same as a certain one: the first predicted day.
    journal.profile.cycleLength = 31;
    Forecast forecast;
    forecast.uncertain = true;
    forecast.period = {QDateTime(QDate(2026, 12, 2), QTime(12, 0)), QDateTime(QDate(2026, 12, 6), QTime(12, 0))};
    // An uncertain forecast for 2–6 December reads as next_approx with its first day, "Dec 2" in
    // English and "2 thg 12" in Vietnamese. The cycle row follows the profile's new 31.
    rows = CalendarController::statsRowsFor(journal, forecast, AppLanguage::en);
    EXPECT_EQ(rows[0].toMap().value("value"), QStringLiteral("31 days"));
    EXPECT_EQ(rows[2].toMap().value("value"),
              localizedFormat(QStringLiteral("calendar.stats.next_approx"), AppLanguage::en, QStringLiteral("Dec 2")));
    EXPECT_EQ(CalendarController::nextPeriodText(forecast, AppLanguage::vi),
              localizedFormat(QStringLiteral("calendar.stats.next_approx"), AppLanguage::vi, QStringLiteral("2 thg 12")));
}

TEST_F(CalendarControllerTest, SelectedDayCardSummarisesTheCheckIn)
{
    const QDate day(2026, 11, 18);
    const QString key = dayKey(day);
    const AppLanguage en = AppLanguage::en;
    const QString dot = QStringLiteral(" \u00B7 ");
    struct Case {
        const char *name;
        DailyEntry entry;
        bool stored;
        bool hasCheckin;
        QString summary;
        QString note;
    };
    // Entries are {tags, flow, note}. The summary joins flow then tags with " · ", tags ordered by
    // raw value ("Calm" before "Headache"). Flow "None" adds no text. A whitespace-only note makes
    // no check-in, but alongside a tag it is kept as stored.
    const Case cases[] = {
        {"no entry", {}, false, false, {}, {}},
        {"flow and tags by raw value",
         {{QStringLiteral("Headache"), QStringLiteral("Calm")}, QStringLiteral("Medium"), {}},
         true, true,
         localizedFlow("Medium", en) + dot + localizedTag("Calm", en) + dot + localizedTag("Headache", en), {}},
        {"note only", {{}, QStringLiteral("None"), QStringLiteral("slept well")}, true, true, {}, QStringLiteral("slept well")},
        {"blank note counts as empty", {{}, QStringLiteral("None"), QStringLiteral("   ")}, true, false, {}, {}},
        {"tag keeps a blank note as stored", {{QStringLiteral("Acne")}, QStringLiteral("None"), QStringLiteral("  ")}, true, true,
         localizedTag("Acne", en), QStringLiteral("  ")},
        {"unknown tag shows its raw value", {{QStringLiteral("Zzz custom")}, QStringLiteral("None"), {}}, true, true,
         QStringLiteral("Zzz custom"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        if (c.stored)
            journal.observations[key] = c.entry;
        // The third argument equals the day, so no card here is in the future. Its date is the
        // English long format.
        const SelectedDayCard card = CalendarController::cardFor(journal, day, day, en);
        EXPECT_EQ(card.hasCheckin, c.hasCheckin);
        EXPECT_EQ(card.summary, c.summary);
        EXPECT_EQ(card.note, c.note);
        EXPECT_FALSE(card.isPeriod);
        EXPECT_FALSE(card.isFuture);
        EXPECT_EQ(card.dateText, QStringLiteral("Wednesday, November 18, 2026"));
    }
    // Ordered by raw value, not by the shown texts: "Calm" comes before "Acne"'s text in neither
    // language's order but by its raw name.
    Journal journal;
    journal.periodDays.insert(key);
    journal.observations[key].tags = {QStringLiteral("Tender breasts"), QStringLiteral("Acne")};
    const SelectedDayCard vi = CalendarController::cardFor(journal, day, day, AppLanguage::vi);
    EXPECT_TRUE(vi.isPeriod);
    EXPECT_EQ(vi.summary, localizedTag("Acne", AppLanguage::vi) + dot + localizedTag("Tender breasts", AppLanguage::vi));
    // A day after the third argument reads as a future day.
    EXPECT_TRUE(CalendarController::cardFor(journal, day.addDays(1), day, en).isFuture);
}

TEST_F(CalendarControllerTest, EditButtonsRaiseTheirSheetFlagOnce)
{
    TrackingTestDevice device;
    CalendarController c;
    const vessora::testing::CheckedModels checkedC{c.days(), c.legend()};
    c.setStore(device.store.get());
    c.setNavigator(device.navigator.get());
    int logChanges = 0;
    // Counts showLogChanged to show that the second openDailyLog() sets no flag again.
    QObject::connect(device.navigator.get(), &vessora::core::Navigator::showLogChanged, [&] { ++logChanges; });
    c.openDailyLog();
    c.openDailyLog();
    EXPECT_TRUE(device.navigator->showLog());
    EXPECT_EQ(logChanges, 1);
    // Both opens still raise the selection tick, one each, even though the flag changed only once.
    EXPECT_EQ(c.selectionTick(), 2);
    c.openPeriodEditor();
    EXPECT_TRUE(device.navigator->showPeriod());
}

TEST_F(CalendarControllerTest, LanguageChangeRewritesTexts)
{
    TrackingTestDevice device(QDateTime(QDate(2026, 11, 18), QTime(10, 0)), {}, "en");
    CalendarController c;
    const vessora::testing::CheckedModels checkedC{c.days(), c.legend()};
    c.setStore(device.store.get());
    c.setNavigator(device.navigator.get());
    EXPECT_EQ(c.monthName(), "November");
    EXPECT_EQ(c.selectedDateText(), "Wednesday, November 18, 2026");
    // Only the store's language changes; the controller's month name, year, date text and weekday
    // header follow it without a new setStore.
    device.store->setLanguage(AppLanguage::vi);
    EXPECT_EQ(c.monthName(), "Tháng 11");
    EXPECT_EQ(c.yearText(), "2026");
    EXPECT_EQ(c.selectedDateText(), "Thứ Tư, 18 tháng 11, 2026");
    EXPECT_EQ(c.weekdaySymbols().first(), "Th 2");
}

TEST_F(CalendarControllerTest, TheGridsKeysMoveTheSelectionAndTheKeyboardDayFollows)
{
    TrackingTestDevice device(QDateTime(QDate(2026, 11, 18), QTime(10, 0)));
    CalendarController c;
    const vessora::testing::CheckedModels checkedC{c.days(), c.legend()};
    c.setStore(device.store.get());
    c.setNavigator(device.navigator.get());
    EXPECT_EQ(c.keyboardDay(), "2026-11-18");
    const struct {
        int days, months;
        QDate selected;
        const char *month;
    } steps[] = {
        {1, 0, QDate(2026, 11, 19), "2026-11-01"},
        {7, 0, QDate(2026, 11, 26), "2026-11-01"},
        {7, 0, QDate(2026, 12, 3), "2026-12-01"},  // into the next month, which shows
        {0, -1, QDate(2026, 11, 3), "2026-11-01"},
        {-7, 0, QDate(2026, 10, 27), "2026-10-01"},
        {0, 4, QDate(2027, 2, 27), "2027-02-01"},   // across the year
    };
    // Days step by ±1 or ±7 and months keep the day of month. From the 18th the path is 19 Nov, 26
    // Nov, 3 Dec (the grid pages to December), 3 Nov, 27 Oct, then four months on to 27 Feb 2027.
    // The keyboard day always equals the selection.
    for (const auto &s : steps) {
        SCOPED_TRACE(s.selected.toString(Qt::ISODate).toStdString());
        c.moveSelection(s.days, s.months);
        EXPECT_EQ(device.navigator->selectedDate(), s.selected.startOfDay());
        EXPECT_EQ(c.monthKey(), s.month);
        EXPECT_EQ(c.keyboardDay(), dayKey(s.selected));
        EXPECT_TRUE(cellOf(c, s.selected).isSelected);
    }
    // Paged away from the selection with the month buttons: the keyboard stands on the 1st.
    c.shiftMonth(2);
    // Two pages from February show April. The selection is no longer in the shown month, so the
    // keyboard day rests on 1 April.
    EXPECT_EQ(c.keyboardDay(), "2027-04-01");
}

// Page Up and Page Down take the keyboard's day to the same day of the new month (the month's
// last day where it has no such day) in one move: a stop on a 1st on the way would hand the
// grid's focus to that cell and leave it there.
TEST_F(CalendarControllerTest, AMonthStepMovesTheKeyboardDayOnceToTheSameDay)
{
    // From 31 January 2027, one month on has no 31st and lands on 28 February. From there the day
    // stays 28: 28 March, 28 January, then 28 December 2026.
    TrackingTestDevice device(QDateTime(QDate(2027, 1, 31), QTime(10, 0)));
    CalendarController c;
    c.setStore(device.store.get());
    c.setNavigator(device.navigator.get());
    const struct {
        int months;
        const char *day;
    } steps[] = {{1, "2027-02-28"}, {1, "2027-03-28"}, {-2, "2027-01-28"}, {-1, "2026-12-28"}};
    for (const auto &s : steps) {
        SCOPED_TRACE(s.day);
        QStringList seen;
        // Records every keyboardDayChanged during one step. Each step must emit exactly once, with
        // the final day.
        const auto watch = QObject::connect(&c, &CalendarController::keyboardDayChanged, &c,
                                            [&] { seen << c.keyboardDay(); });
        c.moveSelection(0, s.months);
        QObject::disconnect(watch);
        EXPECT_EQ(seen, QStringList{QString::fromLatin1(s.day)});
        // left(8) keeps "yyyy-MM-" from the day, for example "2027-02-28" gives "2027-02-", and
        // "01" completes the expected month key.
        EXPECT_EQ(c.monthKey(), QString::fromLatin1(s.day).left(8) + "01");
    }
}
