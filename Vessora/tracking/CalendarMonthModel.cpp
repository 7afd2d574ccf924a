#include "tracking/CalendarMonthModel.h"

#include "tracking/TrackingDates.h"

namespace vessora::tracking {

using core::AppLanguage;

namespace {

bool contains(const core::DateRange &range, QDate day, const core::Calendar &calendar)
{
    return calendar.dayOf(range.lower) <= day && day <= calendar.dayOf(range.upper);
}

} // namespace

MonthLayout CalendarMonthModel::layoutFor(QDate monthStart)
{
    const QDate first(monthStart.year(), monthStart.month(), 1);
    MonthLayout layout;
    layout.leadingBlanks = first.dayOfWeek() - 1; // Monday 1 ... Sunday 7
    layout.daysInMonth = first.daysInMonth() > 0 ? first.daysInMonth() : 30;
    layout.cellCount = (layout.leadingBlanks + layout.daysInMonth + 6) / 7 * 7;
    return layout;
}

std::vector<CalendarCell> CalendarMonthModel::cellsFor(QDate monthStart, const CalendarMarks &marks)
{
    static const core::Journal empty;
    const core::Journal &journal = marks.journal ? *marks.journal : empty;
    // One reading of the device zone for the whole month.
    const core::Calendar calendar = core::Calendar().pinned();
    const QDate first(monthStart.year(), monthStart.month(), 1);
    const MonthLayout layout = layoutFor(first);
    const bool fertileShown = !journal.profile.hormonalContraception && marks.forecast && marks.forecast->fertile;

    std::vector<CalendarCell> cells(std::size_t(layout.cellCount));
    for (int i = layout.leadingBlanks; i < layout.cellCount; ++i) {
        CalendarCell &cell = cells[std::size_t(i)];
        const int offset = i - layout.leadingBlanks;
        cell.date = first.addDays(offset);
        cell.key = core::dayKey(cell.date);
        cell.dayText = numberText(cell.date.day(), marks.language);
        cell.inDisplayedMonth = offset < layout.daysInMonth;
        cell.isPeriod = journal.periodDays.contains(cell.key);
        cell.isPredicted = marks.forecast && contains(marks.forecast->period, cell.date, calendar);
        cell.isFertile = fertileShown && contains(*marks.forecast->fertile, cell.date, calendar);
        cell.isToday = cell.date == marks.today;
        cell.isSelected = cell.date == marks.selected;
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

void CalendarMonthModel::setCells(std::vector<CalendarCell> cells)
{
    const bool sameDays = cells.size() == m_cells.size()
                          && std::equal(cells.begin(), cells.end(), m_cells.begin(),
                                        [](const CalendarCell &a, const CalendarCell &b) { return a.date == b.date; });
    if (!sameDays) {
        const bool countChanges = cells.size() != m_cells.size();
        beginResetModel();
        m_cells = std::move(cells);
        endResetModel();
        if (countChanges)
            emit countChanged();
        return;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == m_cells[i])
            continue;
        m_cells[i] = std::move(cells[i]);
        const QModelIndex at = index(int(i));
        emit dataChanged(at, at);
    }
}

int CalendarMonthModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CalendarMonthModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const CalendarCell &cell = m_cells[std::size_t(index.row())];
    switch (role) {
    case DateKeyRole: return cell.key;
    case DayTextRole: return cell.dayText;
    case BlankRole: return cell.isBlank();
    case InDisplayedMonthRole: return cell.inDisplayedMonth;
    case IsPeriodRole: return cell.isPeriod;
    case IsFertileRole: return cell.isFertile;
    case IsPredictedRole: return cell.isPredicted;
    case IsTodayRole: return cell.isToday;
    case IsSelectedRole: return cell.isSelected;
    case HasNoteRole: return cell.hasNote;
    case AccessibilityLabelRole: return cell.accessibilityLabel;
    default: return {};
    }
}

QHash<int, QByteArray> CalendarMonthModel::roleNames() const
{
    return {
        {DateKeyRole, "dateKey"},
        {DayTextRole, "dayText"},
        {BlankRole, "blank"},
        {InDisplayedMonthRole, "inDisplayedMonth"},
        {IsPeriodRole, "isPeriod"},
        {IsFertileRole, "isFertile"},
        {IsPredictedRole, "isPredicted"},
        {IsTodayRole, "isToday"},
        {IsSelectedRole, "isSelected"},
        {HasNoteRole, "hasNote"},
        {AccessibilityLabelRole, "accessibilityLabel"},
    };
}

} // namespace vessora::tracking

#include "moc_CalendarMonthModel.cpp"
