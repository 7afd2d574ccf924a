/*
 * Builds one month's grid for the period-day editor. It starts with blank leading rows, so the
 * first day falls under its weekday column for the language's first day of the week, then adds one
 * row per day. Each day row holds its key, number text, selection, whether it is after today and a
 * spoken label. The constructor builds the rows from the given selection, and update rebuilds them
 * from a new one with the same month, language and today.
 */
#include "tracking/PeriodDayModel.h"

#include "tracking/TrackingDates.h"

namespace vessora::tracking {

const core::ListRoles<PeriodDayRow> &PeriodDayRow::roles()
{
    static const core::ListRoles<PeriodDayRow> table{
        {"dateKey", &PeriodDayRow::dateKey},   {"blank", &PeriodDayRow::blank},
        {"dayText", &PeriodDayRow::dayText},   {"selected", &PeriodDayRow::selected},
        {"future", &PeriodDayRow::future},     {"accessibilityLabel", &PeriodDayRow::accessibilityLabel},
    };
    return table;
}

PeriodDayModel::PeriodDayModel(QDate monthStart, core::AppLanguage language, QDate today,
                               const core::DayKeySet *selected, QObject *parent)
    : ListModel(parent)
    , m_month(monthStart.year(), monthStart.month(), 1)
    , m_language(language)
    , m_today(today)
    , m_leading(leadingBlanksFor(m_month, language))
{
    setRows(rowsFor(selected));
}

int PeriodDayModel::leadingBlanksFor(QDate monthStart, core::AppLanguage language)
{
    const QDate first(monthStart.year(), monthStart.month(), 1);
    const int firstWeekday = int(core::localeFor(language).firstDayOfWeek());
    // For example, a month starting on Wednesday (3) with weeks starting on Monday (1) gives 2
    // blanks. With weeks starting on Sunday (7), it gives (3-7+7)%7 = 3.
    return (first.dayOfWeek() - firstWeekday + 7) % 7;
}

QList<PeriodDayRow> PeriodDayModel::rowsFor(const core::DayKeySet *selected) const
{
    // The first m_leading rows are default-constructed and serve as the blanks; the day rows
    // follow.
    QList<PeriodDayRow> rows(m_leading);
    for (int i = 0; i < m_month.daysInMonth(); ++i) {
        const QDate day = m_month.addDays(i);
        PeriodDayRow row;
        row.dateKey = core::dayKey(day);
        row.blank = false;
        row.dayText = numberText(day.day(), m_language);
        // A null selection leaves every day unselected.
        row.selected = selected && selected->contains(row.dateKey);
        // Days after today are flagged from the today given at construction, which update does not
        // change.
        row.future = day > m_today;
        row.accessibilityLabel = core::localizedFormat(
            row.selected ? QString::fromLatin1(QT_TRID_NOOP("period_editor.a11y_selected"))
                         : QString::fromLatin1(QT_TRID_NOOP("period_editor.a11y_not_selected")),
            m_language, fullDateText(day, m_language));
        rows.append(std::move(row));
    }
    return rows;
}

void PeriodDayModel::update(const core::DayKeySet &selected)
{
    setRows(rowsFor(&selected));
}

} // namespace vessora::tracking

#include "moc_PeriodDayModel.cpp"
