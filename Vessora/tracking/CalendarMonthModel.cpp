/*
 * Builds the day cells of a month grid. layoutFor sizes a Monday-first grid of whole weeks.
 * cellsFor then fills every cell after the leading blanks with its date, day key, number text,
 * journal and forecast marks and an accessibility label. All marks come from one CalendarMarks
 * value, and every forecast range test uses one pinned calendar. roles exposes the cell fields to
 * QML.
 */
#include "tracking/CalendarMonthModel.h"

#include "tracking/TrackingDates.h"

namespace vessora::tracking {

using core::AppLanguage;

namespace {

bool contains(const core::DateRange &range, QDate day, const core::Calendar &calendar)
{
    // Inclusive at both ends and compared as calendar days, so the times of day at the range's
    // ends don't matter.
    return calendar.dayOf(range.lower) <= day && day <= calendar.dayOf(range.upper);
}

} // namespace

MonthLayout CalendarMonthModel::layoutFor(QDate monthStart)
{
    const QDate first(monthStart.year(), monthStart.month(), 1);
    MonthLayout layout;
    // For example, a month starting on a Wednesday (day 3) gets 2 blanks.
    layout.leadingBlanks = first.dayOfWeek() - 1; // Monday 1 ... Sunday 7
    // An invalid date reports 0 days; falling back to 30 keeps the grid from being empty.
    layout.daysInMonth = first.daysInMonth() > 0 ? first.daysInMonth() : 30;
    // Rounds up to whole weeks: 2 blanks plus 31 days makes 33, giving 35 cells; a 28-day February
    // starting on Monday gives exactly 28; 6 blanks plus 31 days gives 42.
    layout.cellCount = (layout.leadingBlanks + layout.daysInMonth + 6) / 7 * 7;
    return layout;
}

QList<CalendarCell> CalendarMonthModel::cellsFor(QDate monthStart, const CalendarMarks &marks)
{
    static const core::Journal empty;
    const core::Journal &journal = marks.journal ? *marks.journal : empty;
    // One reading of the device zone for the whole month.
    const core::Calendar calendar = core::Calendar().pinned();
    const QDate first(monthStart.year(), monthStart.month(), 1);
    const MonthLayout layout = layoutFor(first);
    const bool fertileShown = !journal.profile.hormonalContraception && marks.forecast && marks.forecast->fertile;

    // Cells before leadingBlanks stay default-constructed with an invalid date, which is what
    // isBlank reports.
    QList<CalendarCell> cells(layout.cellCount);
    for (int i = layout.leadingBlanks; i < layout.cellCount; ++i) {
        CalendarCell &cell = cells[i];
        const int offset = i - layout.leadingBlanks;
        cell.date = first.addDays(offset);
        cell.key = core::dayKey(cell.date);
        cell.dayText = numberText(cell.date.day(), marks.language);
        // Cells past the last day continue into the next month: with 35 cells, 2 blanks and 31
        // days, cells 33 and 34 hold the 1st and 2nd of the next month.
        cell.inDisplayedMonth = offset < layout.daysInMonth;
        cell.isPeriod = journal.periodDays.contains(cell.key);
        cell.isPredicted = marks.forecast && contains(marks.forecast->period, cell.date, calendar);
        // A fertile mark needs no hormonal contraception and a fertile window in the forecast, as
        // well as the day lying inside that window.
        cell.isFertile = fertileShown && contains(*marks.forecast->fertile, cell.date, calendar);
        cell.isToday = cell.date == marks.today;
        cell.isSelected = cell.date == marks.selected;
        // Any observation entry for the day sets this, even an empty one.
        cell.hasNote = journal.observations.contains(cell.key);

        // The date, then the marks; each text brings its own separator. Fertile days say nothing.
        QString label = fullDateText(cell.date, marks.language);
        if (cell.isPeriod)
            label += core::localized(QStringLiteral(QT_TRID_NOOP("calendar.a11y.logged")), marks.language);
        if (cell.isPredicted)
            label += core::localized(QStringLiteral(QT_TRID_NOOP("calendar.a11y.predicted")), marks.language);
        if (cell.hasNote)
            label += core::localized(QStringLiteral(QT_TRID_NOOP("calendar.a11y.observed")), marks.language);
        cell.accessibilityLabel = label;
    }
    return cells;
}

const core::ListRoles<CalendarCell> &CalendarCell::roles()
{
    static const core::ListRoles<CalendarCell> table{
        {"dateKey", &CalendarCell::key},
        {"dayText", &CalendarCell::dayText},
        {"blank", [](const CalendarCell &cell) { return cell.isBlank(); }},
        {"inDisplayedMonth", &CalendarCell::inDisplayedMonth},
        {"isPeriod", &CalendarCell::isPeriod},
        {"isFertile", &CalendarCell::isFertile},
        {"isPredicted", &CalendarCell::isPredicted},
        {"isToday", &CalendarCell::isToday},
        {"isSelected", &CalendarCell::isSelected},
        {"hasNote", &CalendarCell::hasNote},
        {"accessibilityLabel", &CalendarCell::accessibilityLabel},
    };
    return table;
}

} // namespace vessora::tracking

#include "moc_CalendarMonthModel.cpp"
