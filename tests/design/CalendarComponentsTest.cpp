// The day cell's fill, rings and accessibility value for every combination of its flags, and
// the week-day tile's colours.
#include "design/LUMAECalendarComponents.h"
#include "design/LUMAEDatePickerModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vessora::design;

namespace {

// The ring each row expects on top of the cell; expectedTop turns it into the library's
// DayCellTopRing.
enum class Top { none, today, selection };

// One table row: the six input flags, then the expected outputs. fillRole and fillOpacity are
// compared together as a ColorRole. The accessibility value is a comma-joined list of tokens,
// where "" means the cell has none.
struct DayCase {
    bool period, fertile, predicted, today, selected, note;
    const char *fillRole;
    double fillOpacity;
    bool predictedRing, innerTodayRing;
    Top top;
    const char *accessibility;
};

// Every combination of period, fertile, predicted, today, selected and note, in the month.
const DayCase kCases[] = {
    {false, false, false, false, false, false, "blush", 0.78, false, false, Top::none, ""},
    {false, false, false, false, false, true, "blush", 0.78, false, false, Top::none, "note"},
    {false, false, false, false, true, false, "blush", 0.78, false, false, Top::selection, ""},
    {false, false, false, false, true, true, "blush", 0.78, false, false, Top::selection, "note"},
    {false, false, false, true, false, false, "card", 0.92, false, false, Top::today, "today-copper-ring"},
    {false, false, false, true, false, true, "card", 0.92, false, false, Top::today, "today-copper-ring,note"},
    {false, false, false, true, true, false, "card", 0.92, false, false, Top::today, "today-copper-ring"},
    {false, false, false, true, true, true, "card", 0.92, false, false, Top::today, "today-copper-ring,note"},
    {false, false, true, false, false, false, "card", 0.6, true, false, Top::none, "predicted"},
    {false, false, true, false, false, true, "card", 0.6, true, false, Top::none, "predicted,note"},
    {false, false, true, false, true, false, "card", 0.6, true, false, Top::selection, "predicted"},
    {false, false, true, false, true, true, "card", 0.6, true, false, Top::selection, "predicted,note"},
    {false, false, true, true, false, false, "card", 0.92, false, false, Top::today, "today-copper-ring,predicted"},
    {false, false, true, true, false, true, "card", 0.92, false, false, Top::today, "today-copper-ring,predicted,note"},
    {false, false, true, true, true, false, "card", 0.92, false, false, Top::today, "today-copper-ring,predicted"},
    {false, false, true, true, true, true, "card", 0.92, false, false, Top::today, "today-copper-ring,predicted,note"},
    {false, true, false, false, false, false, "fertileFill", 1.0, false, false, Top::none, "fertile"},
    {false, true, false, false, false, true, "fertileFill", 1.0, false, false, Top::none, "fertile,note"},
    {false, true, false, false, true, false, "fertileFill", 1.0, false, false, Top::selection, "fertile"},
    {false, true, false, false, true, true, "fertileFill", 1.0, false, false, Top::selection, "fertile,note"},
    {false, true, false, true, false, false, "card", 0.92, false, false, Top::today, "today-copper-ring,fertile"},
    {false, true, false, true, false, true, "card", 0.92, false, false, Top::today, "today-copper-ring,fertile,note"},
    {false, true, false, true, true, false, "card", 0.92, false, false, Top::today, "today-copper-ring,fertile"},
    {false, true, false, true, true, true, "card", 0.92, false, false, Top::today, "today-copper-ring,fertile,note"},
    {false, true, true, false, false, false, "fertileFill", 1.0, true, false, Top::none, "fertile,predicted"},
    {false, true, true, false, false, true, "fertileFill", 1.0, true, false, Top::none, "fertile,predicted,note"},
    {false, true, true, false, true, false, "fertileFill", 1.0, true, false, Top::selection, "fertile,predicted"},
    {false, true, true, false, true, true, "fertileFill", 1.0, true, false, Top::selection, "fertile,predicted,note"},
    {false, true, true, true, false, false, "card", 0.92, false, false, Top::today, "today-copper-ring,fertile,predicted"},
    {false, true, true, true, false, true, "card", 0.92, false, false, Top::today, "today-copper-ring,fertile,predicted,note"},
    {false, true, true, true, true, false, "card", 0.92, false, false, Top::today, "today-copper-ring,fertile,predicted"},
    {false, true, true, true, true, true, "card", 0.92, false, false, Top::today, "today-copper-ring,fertile,predicted,note"},
    {true, false, false, false, false, false, "brandPlum", 1.0, false, false, Top::none, "period-plum-fill"},
    {true, false, false, false, false, true, "brandPlum", 1.0, false, false, Top::none, "period-plum-fill,note"},
    {true, false, false, false, true, false, "brandPlum", 1.0, false, false, Top::selection, "period-plum-fill"},
    {true, false, false, false, true, true, "brandPlum", 1.0, false, false, Top::selection, "period-plum-fill,note"},
    {true, false, false, true, false, false, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill"},
    {true, false, false, true, false, true, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill,note"},
    {true, false, false, true, true, false, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill"},
    {true, false, false, true, true, true, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill,note"},
    {true, false, true, false, false, false, "brandPlum", 1.0, false, false, Top::none, "period-plum-fill"},
    {true, false, true, false, false, true, "brandPlum", 1.0, false, false, Top::none, "period-plum-fill,note"},
    {true, false, true, false, true, false, "brandPlum", 1.0, false, false, Top::selection, "period-plum-fill"},
    {true, false, true, false, true, true, "brandPlum", 1.0, false, false, Top::selection, "period-plum-fill,note"},
    {true, false, true, true, false, false, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill"},
    {true, false, true, true, false, true, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill,note"},
    {true, false, true, true, true, false, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill"},
    {true, false, true, true, true, true, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill,note"},
    {true, true, false, false, false, false, "brandPlum", 1.0, false, false, Top::none, "period-plum-fill"},
    {true, true, false, false, false, true, "brandPlum", 1.0, false, false, Top::none, "period-plum-fill,note"},
    {true, true, false, false, true, false, "brandPlum", 1.0, false, false, Top::selection, "period-plum-fill"},
    {true, true, false, false, true, true, "brandPlum", 1.0, false, false, Top::selection, "period-plum-fill,note"},
    {true, true, false, true, false, false, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill"},
    {true, true, false, true, false, true, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill,note"},
    {true, true, false, true, true, false, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill"},
    {true, true, false, true, true, true, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill,note"},
    {true, true, true, false, false, false, "brandPlum", 1.0, false, false, Top::none, "period-plum-fill"},
    {true, true, true, false, false, true, "brandPlum", 1.0, false, false, Top::none, "period-plum-fill,note"},
    {true, true, true, false, true, false, "brandPlum", 1.0, false, false, Top::selection, "period-plum-fill"},
    {true, true, true, false, true, true, "brandPlum", 1.0, false, false, Top::selection, "period-plum-fill,note"},
    {true, true, true, true, false, false, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill"},
    {true, true, true, true, false, true, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill,note"},
    {true, true, true, true, true, false, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill"},
    {true, true, true, true, true, true, "brandPlum", 1.0, false, true, Top::today, "today-copper-ring,period-plum-fill,note"},
};

// Top::none breaks out of the switch to the final return, so every path returns a value even
// though the switch lists all three enumerators.
DayCellTopRing expectedTop(Top top)
{
    switch (top) {
    case Top::today:
        return DayCellTopRing::todayCopper;
    case Top::selection:
        return DayCellTopRing::selectionPlum;
    case Top::none:
        break;
    }
    return DayCellTopRing::none;
}

} // namespace

// Runs the 64-row table through every daycell query. The first DayCellFlags field is set true for
// all rows, so each case is a day inside the shown month.
TEST(DayCellTest, EveryFlagCombinationGivesItsFillRingsAndAccessibilityValue)
{
    // 64 is 2^6, one row per combination of the six flags; the assert fails if a row is added or
    // dropped.
    ASSERT_EQ(std::size(kCases), 64u);
    for (const DayCase &c : kCases) {
        // Field order, borne out by the named cases below: in-month, period, fertile, predicted,
        // today, selected, note.
        const DayCellFlags f{true, c.period, c.fertile, c.predicted, c.today, c.selected, c.note};
        // The label names every flag of the row, so a failing expectation shows which combination
        // broke.
        const QString label = QStringLiteral("P%1 F%2 Pr%3 T%4 S%5 N%6")
                                  .arg(c.period).arg(c.fertile).arg(c.predicted).arg(c.today).arg(c.selected).arg(c.note);
        SCOPED_TRACE(label.toStdString());
        // Fill precedence in the table: period gives brandPlum 1.0 whatever else is set. Otherwise
        // today gives card 0.92, then fertile gives fertileFill 1.0, then predicted gives card
        // 0.6, and a plain day is blush 0.78. For example, P0 F1 Pr1 T1 is card 0.92 because today
        // outranks fertile.
        EXPECT_EQ(daycell::fill(f), (ColorRole{QString::fromLatin1(c.fillRole), c.fillOpacity}));
        // The dashed predicted ring shows only when predicted is set and neither period nor today
        // is. So P0 F1 Pr1 T0 keeps it, while P0 F0 Pr1 T1 and P1 Pr1 both lose it.
        EXPECT_EQ(daycell::showsPredictedRing(f), c.predictedRing);
        // The inner today ring appears only when a period day is also today: the 8 rows with P1
        // T1, whatever the other flags.
        EXPECT_EQ(daycell::showsInnerTodayRing(f), c.innerTodayRing);
        // Today outranks selection for the top ring. The plum selection ring appears only on a
        // selected day that is not today, and a day with neither shows no top ring.
        EXPECT_EQ(daycell::topRing(f), expectedTop(c.top));
        // Token order is today-copper-ring, then period-plum-fill or fertile, then predicted, then
        // note. Period hides the fertile and predicted tokens. Today hides the predicted ring but
        // not its token, so T1 F1 Pr1 N1 reads "today-copper-ring,fertile,predicted,note".
        EXPECT_EQ(daycell::accessibilityValue(f), QString::fromLatin1(c.accessibility));
    }
}

TEST(DayCellTest, NamedCombinationsReadAsThePictureDescribes)
{
    // Period, fertile and predicted at once: plum, no dashed ring, never "fertile"/"predicted".
    DayCellFlags all{true, true, true, true, false, false, false};
    EXPECT_EQ(daycell::fill(all).role, QStringLiteral("brandPlum"));
    EXPECT_FALSE(daycell::showsPredictedRing(all));
    EXPECT_EQ(daycell::accessibilityValue(all), QStringLiteral("period-plum-fill"));

    // Fertile and predicted without period: the fertile fill keeps the dashed ring, and both
    // tokens are read out.
    DayCellFlags fertilePredicted{true, false, true, true, false, false, false};
    EXPECT_EQ(daycell::fill(fertilePredicted).role, QStringLiteral("fertileFill"));
    EXPECT_TRUE(daycell::showsPredictedRing(fertilePredicted));
    EXPECT_EQ(daycell::accessibilityValue(fertilePredicted), QStringLiteral("fertile,predicted"));

    // A period day that is today draws white text at full opacity in medium weight, with the inner
    // today ring.
    DayCellFlags todayPeriod{true, true, false, false, true, false, false};
    EXPECT_EQ(daycell::accessibilityValue(todayPeriod), QStringLiteral("today-copper-ring,period-plum-fill"));
    EXPECT_EQ(daycell::textColor(todayPeriod), (ColorRole{QStringLiteral("white"), 1.0}));
    EXPECT_TRUE(daycell::textIsMedium(todayPeriod));
    EXPECT_TRUE(daycell::showsInnerTodayRing(todayPeriod));

    // A default-constructed DayCellFlags gives a null QString for the accessibility value,
    // matching the table's "" rows.
    DayCellFlags plain;
    EXPECT_EQ(daycell::accessibilityValue(plain), QString());
}

// When a day is both today and selected, the top ring stays copper. todayRingScale grows it to
// 1.03 with the second argument false and keeps 1.0 with it true. An unselected today stays at
// 1.0.
TEST(DayCellTest, TodaySelectedGrowsItsCopperRingInsteadOfThePlumOne)
{
    DayCellFlags f{true, false, false, false, true, true, false};
    EXPECT_EQ(daycell::topRing(f), DayCellTopRing::todayCopper);
    EXPECT_DOUBLE_EQ(daycell::todayRingScale(f, false), 1.03);
    EXPECT_DOUBLE_EQ(daycell::todayRingScale(f, true), 1.0);
    f.isSelected = false;
    EXPECT_DOUBLE_EQ(daycell::todayRingScale(f, false), 1.0);
}

// A day outside the month gets a faint blush 0.35 fill and ink 0.42 text. Being predicted or
// fertile brings the text back to ink at 1.0. In contrast, today inside the month draws plum text.
TEST(DayCellTest, DaysOutsideTheMonthAreFaintUnlessMarked)
{
    DayCellFlags outside{false, false, false, false, false, false, false};
    EXPECT_EQ(daycell::fill(outside), (ColorRole{QStringLiteral("blush"), 0.35}));
    EXPECT_EQ(daycell::textColor(outside), (ColorRole{QStringLiteral("ink"), 0.42}));
    outside.isPredicted = true;
    EXPECT_EQ(daycell::textColor(outside), (ColorRole{QStringLiteral("ink"), 1.0}));
    outside.isPredicted = false;
    outside.isFertile = true;
    EXPECT_EQ(daycell::textColor(outside), (ColorRole{QStringLiteral("ink"), 1.0}));
    DayCellFlags today{true, false, false, false, true, false, false};
    EXPECT_EQ(daycell::textColor(today), (ColorRole{QStringLiteral("plum"), 1.0}));
}

// A note lifts the day number by 3 (offset -3.0) and adds a dot. The dot is copper, or roseCopper
// on a period day; a day without a note has neither the offset nor the dot.
TEST(DayCellTest, NoteMovesTheNumberUpAndAddsACopperOrRoseCopperDot)
{
    DayCellFlags f;
    EXPECT_DOUBLE_EQ(daycell::textOffsetY(f), 0.0);
    EXPECT_FALSE(daycell::noteDot(f).has_value());
    f.hasNote = true;
    EXPECT_DOUBLE_EQ(daycell::textOffsetY(f), -3.0);
    EXPECT_EQ(daycell::noteDot(f)->role, QStringLiteral("copper"));
    f.isPeriod = true;
    EXPECT_EQ(daycell::noteDot(f)->role, QStringLiteral("roseCopper"));
}

// Setting a flag to the value it already holds emits nothing: setIsPeriod(false) gives 0 signals.
// Two real changes emit exactly 2. The derived properties then follow the period-plus-today rules
// from the table.
TEST(DayCellTest, StyleObjectNotifiesOnlyWhenAFlagChanges)
{
    LUMAEDayCellStyle style;
    QSignalSpy spy(&style, &LUMAEDayCellStyle::changed);
    style.setIsPeriod(false);
    EXPECT_EQ(spy.count(), 0);
    style.setIsPeriod(true);
    style.setIsToday(true);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(style.fillRole(), QStringLiteral("brandPlum"));
    EXPECT_TRUE(style.innerTodayRing());
    EXPECT_TRUE(style.todayRing());
    EXPECT_FALSE(style.selectionRing());
    EXPECT_EQ(style.accessibilityValue(), QStringLiteral("today-copper-ring,period-plum-fill"));
}

TEST(WeekDayTileTest, SelectedIsPlumWhateverDisabledSays)
{
    EXPECT_EQ(weektile::foreground(true, true), (ColorRole{QStringLiteral("white"), 1.0}));
    EXPECT_EQ(weektile::background(true, true), (ColorRole{QStringLiteral("brandPlum"), 1.0}));
    EXPECT_EQ(weektile::foreground(false, true), (ColorRole{QStringLiteral("ink"), 0.9}));
    EXPECT_EQ(weektile::background(false, true), (ColorRole{QStringLiteral("card"), 0.94}));
    EXPECT_EQ(weektile::foreground(false, false), (ColorRole{QStringLiteral("ink"), 1.0}));
    EXPECT_EQ(weektile::background(false, false), (ColorRole{QStringLiteral("card"), 0.92}));
    EXPECT_FALSE(weektile::showsOutline(true));
    EXPECT_DOUBLE_EQ(weektile::shadowOpacity(true), 0.24);
    EXPECT_DOUBLE_EQ(weektile::shadowOpacity(false), 0.0);
}

// Rows follow from the month's first column plus its length. February 2027 opens on a Monday and
// has 28 days, so a Monday-first grid fills exactly 4 rows. A whole leading week is then padded in
// (weeksBefore 1). A Sunday-first grid starts it in column 2 instead: 29 cells, 5 rows, nothing
// before.
TEST(DatePickerWeekRows, AMonthTakesOnlyTheWeekRowsItsDaysFill)
{
    // weeksBefore: the grid opens with a whole week of the month before when the month starts
    // on the first weekday.
    const struct {
        QDate month;
        Qt::DayOfWeek firstDay;
        int rows;
        int weeksBefore;
    } cases[] = {
        {QDate(2027, 2, 1), Qt::Monday, 4, 1},  // 28 days from a Monday
        {QDate(2027, 2, 1), Qt::Sunday, 5, 0},
        {QDate(2026, 3, 1), Qt::Monday, 6, 0},  // 31 days from a Sunday
        {QDate(2026, 3, 1), Qt::Sunday, 5, 1},
        {QDate(2026, 12, 1), Qt::Monday, 5, 0},
        {QDate(2024, 2, 1), Qt::Monday, 5, 0},  // a leap February from a Thursday
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.month.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.firstDay));
        EXPECT_EQ(LUMAEDatePickerModel::weekRows(c.month, c.firstDay), c.rows);
        EXPECT_EQ(LUMAEDatePickerModel::weeksBefore(c.month, c.firstDay), c.weeksBefore);
        // The rows shown plus the padded week must never exceed the grid's six weeks.
        EXPECT_LE(c.weeksBefore + c.rows, 6); // the month fits the grid's six weeks
    }

    // The model counts in the weeks of its language: Monday first in Vietnamese, Sunday in English.
    LUMAEDatePickerModel model;
    model.setLanguage(vessora::core::AppLanguage::vi);
    model.setSelectedDay(QStringLiteral("2026-03-16"));
    EXPECT_EQ(model.shownWeekRows(), 6);
    // The spy is attached after the first language and day are set, so it counts only the switch
    // to English: exactly one shownWeekRowsChanged.
    QSignalSpy rowsChanged(&model, &LUMAEDatePickerModel::shownWeekRowsChanged);
    EXPECT_EQ(model.shownWeeksBefore(), 0);
    model.setLanguage(vessora::core::AppLanguage::en);
    EXPECT_EQ(model.shownWeekRows(), 5);
    EXPECT_EQ(model.shownWeeksBefore(), 1);
    EXPECT_EQ(rowsChanged.count(), 1);
}

// keyboardDay takes a preferred day, a selected day, a year and a month, and a minimum and
// maximum. The month is counted from 0 here: month 2 shows March and month 3 shows April.
TEST(DatePickerKeyboard, TheKeyboardStandsOnTheChosenDayOrTheMonthsFirstDayInRange)
{
    LUMAEDatePickerModel model;
    const struct {
        const char *preferred, *selected;
        int year, month;
        const char *minimum, *maximum, *expected;
    } cases[] = {
        {"", "2026-03-16", 2026, 2, "", "", "2026-03-16"},                       // the chosen day
        {"2026-03-20", "2026-03-16", 2026, 2, "", "", "2026-03-20"},             // where the arrows left it
        {"2026-02-20", "2026-03-16", 2026, 3, "", "", "2026-04-01"},             // neither shows: the 1st
        {"", "", 2026, 2, "2026-03-11", "", "2026-03-11"},                       // the first day in range
        {"2026-03-05", "", 2026, 2, "2026-03-11", "", "2026-03-11"},             // a day out of range
        {"", "2026-03-16", 2026, 2, "", "2026-03-10", "2026-03-01"},
        {"", "", 2026, 2, "2026-04-02", "", ""},                                  // nothing to pick
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.preferred) + " / " + c.selected + " in " + std::to_string(c.month));
        EXPECT_EQ(model.keyboardDay(QString::fromLatin1(c.preferred), QString::fromLatin1(c.selected), c.year, c.month,
                                    QString::fromLatin1(c.minimum), QString::fromLatin1(c.maximum)),
                  QString::fromLatin1(c.expected));
    }
}

// movedDay shifts a day by days or months and then clamps the result to 2026-03-11 through
// 2026-06-15. A month step keeps the day of month where the target month allows: 03-31 becomes
// 04-30. Unparseable input gives "".
TEST(DatePickerKeyboard, ArrowsAndPageKeysMoveByDaysWeeksAndMonthsWithinTheRange)
{
    LUMAEDatePickerModel model;
    model.setMinimumDay(QStringLiteral("2026-03-11"));
    model.setMaximumDay(QStringLiteral("2026-06-15"));
    const struct {
        const char *from;
        int days, months;
        const char *expected;
    } cases[] = {
        {"2026-03-31", 1, 0, "2026-04-01"},
        {"2026-04-01", -1, 0, "2026-03-31"},
        {"2026-03-20", -7, 0, "2026-03-13"},
        {"2026-03-13", -7, 0, "2026-03-11"},  // held at the first day in range
        {"2026-03-31", 0, 1, "2026-04-30"},  // a month on keeps the day where it can
        {"2026-05-20", 0, 1, "2026-06-15"},  // held at the last day in range
        {"not a day", 1, 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " by " + std::to_string(c.days) + "/" + std::to_string(c.months));
        EXPECT_EQ(model.movedDay(QString::fromLatin1(c.from), c.days, c.months), QString::fromLatin1(c.expected));
    }

    // The month of a day comes on screen, as far as the range allows.
    model.setSelectedDay(QStringLiteral("2026-03-20"));
    model.showMonthOf(QStringLiteral("2026-05-02"));
    EXPECT_EQ(model.shownMonth(), 4);
    model.showMonthOf(QStringLiteral("2026-09-02"));
    EXPECT_EQ(model.shownMonth(), 5);
}
