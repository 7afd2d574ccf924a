/*
 * Builds the month rows of the period editor, each owning a day model created as a child of this
 * list. reset replaces every row and schedules the old day models for deletion. extend only adds
 * rows outside the current offsets. updateKeys maps a changed day to its month offset and has that
 * month's day model re-read the shared tick set.
 */
#include "tracking/PeriodMonthListModel.h"

#include "tracking/TrackingDates.h"

namespace vessora::tracking {

const core::ListRoles<PeriodMonthRow> &PeriodMonthRow::roles()
{
    static const core::ListRoles<PeriodMonthRow> table{
        {"offset", &PeriodMonthRow::offset},
        {"monthKey", &PeriodMonthRow::monthKey},
        {"title", &PeriodMonthRow::title},
        {"days", &PeriodMonthRow::days},
    };
    return table;
}

void PeriodMonthListModel::reset(QDate anchorMonth, int first, int last, core::AppLanguage language, QDate today,
                                 const core::DayKeySet *selected)
{
    const QList<PeriodMonthRow> previous = rows();
    // With the anchor on day 1, every monthAt result and every row key falls on a month's 1st.
    m_anchor = QDate(anchorMonth.year(), anchorMonth.month(), 1);
    m_first = first;
    m_last = last;
    m_language = language;
    m_today = today;
    m_selected = selected;
    QList<PeriodMonthRow> next;
    for (int offset = first; offset <= last; ++offset)
        next.append(makeRow(offset));
    setRows(std::move(next));
    // The old months go once the view has let them go.
    for (const PeriodMonthRow &row : previous)
        row.days->deleteLater();
}

void PeriodMonthListModel::extend(int first, int last)
{
    QList<PeriodMonthRow> next;
    for (int offset = first; offset < m_first; ++offset)
        next.append(makeRow(offset));
    next.append(rows());
    for (int offset = m_last + 1; offset <= last; ++offset)
        next.append(makeRow(offset));
    // A first beyond m_first or a last before m_last adds nothing, so the range never narrows
    // here.
    m_first = std::min(first, m_first);
    m_last = std::max(last, m_last);
    setRows(std::move(next));
}

PeriodMonthRow PeriodMonthListModel::makeRow(int offset)
{
    const QDate month = monthAt(offset);
    auto *days = new PeriodDayModel(month, m_language, m_today, m_selected, this);
    return {offset, core::dayKey(month), monthYearText(month, m_language), days};
}

QDate PeriodMonthListModel::monthAt(int offset) const
{
    return m_anchor.addMonths(offset);
}

PeriodDayModel *PeriodMonthListModel::days(int offset) const
{
    for (const PeriodMonthRow &row : rows()) {
        if (row.offset == offset)
            return row.days;
    }
    return nullptr;
}

void PeriodMonthListModel::updateKeys(const std::vector<QString> &keys)
{
    // Before the first reset there is no tick set to re-read.
    if (!m_selected)
        return;
    for (const QString &key : keys) {
        const auto day = core::dayFromDayKey(key);
        if (!day)
            continue;
        // For example, anchor March 2024 and a day in January 2025 give (2025 − 2024) × 12 + (1 −
        // 3) = 10. A month that is not shown has no model and is skipped.
        const int offset = (day->year() - m_anchor.year()) * 12 + (day->month() - m_anchor.month());
        if (PeriodDayModel *model = days(offset))
            model->update(*m_selected);
    }
}

} // namespace vessora::tracking

#include "moc_PeriodMonthListModel.cpp"
