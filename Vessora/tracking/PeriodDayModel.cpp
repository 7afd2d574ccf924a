#include "tracking/PeriodDayModel.h"

#include "tracking/TrackingDates.h"

namespace vessora::tracking {

PeriodDayModel::PeriodDayModel(QDate monthStart, core::AppLanguage language, QDate today, QObject *parent)
    : QAbstractListModel(parent)
    , m_month(monthStart.year(), monthStart.month(), 1)
    , m_language(language)
    , m_today(today)
    , m_leading(leadingBlanksFor(m_month, language))
    , m_selected(std::size_t(m_month.daysInMonth()), false)
{
}

int PeriodDayModel::leadingBlanksFor(QDate monthStart, core::AppLanguage language)
{
    const QDate first(monthStart.year(), monthStart.month(), 1);
    const int firstWeekday = int(core::localeFor(language).firstDayOfWeek());
    return (first.dayOfWeek() - firstWeekday + 7) % 7;
}

void PeriodDayModel::update(const core::DayKeySet &selected)
{
    for (std::size_t i = 0; i < m_selected.size(); ++i) {
        const bool ticked = selected.contains(core::dayKey(m_month.addDays(qint64(i))));
        if (ticked == m_selected[i])
            continue;
        m_selected[i] = ticked;
        const QModelIndex at = index(m_leading + int(i));
        emit dataChanged(at, at, {SelectedRole, AccessibilityLabelRole});
    }
}

int PeriodDayModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_leading + int(m_selected.size());
}

QVariant PeriodDayModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int dayIndex = index.row() - m_leading;
    if (dayIndex < 0)
        return role == BlankRole ? QVariant(true) : (role == SelectedRole || role == FutureRole ? QVariant(false) : QVariant(QString()));
    const QDate day = m_month.addDays(dayIndex);
    const bool selected = m_selected[std::size_t(dayIndex)];
    switch (role) {
    case KeyRole: return core::dayKey(day);
    case BlankRole: return false;
    case DayTextRole: return numberText(day.day(), m_language);
    case SelectedRole: return selected;
    case FutureRole: return day > m_today;
    case AccessibilityLabelRole:
        return core::localizedFormat(selected ? QString::fromLatin1(QT_TRID_NOOP("period_editor.a11y_selected"))
                                              : QString::fromLatin1(QT_TRID_NOOP("period_editor.a11y_not_selected")),
                                     m_language, fullDateText(day, m_language));
    default: return {};
    }
}

QHash<int, QByteArray> PeriodDayModel::roleNames() const
{
    return {{KeyRole, "dateKey"},       {BlankRole, "blank"},   {DayTextRole, "dayText"},
            {SelectedRole, "selected"}, {FutureRole, "future"}, {AccessibilityLabelRole, "accessibilityLabel"}};
}

} // namespace vessora::tracking

#include "moc_PeriodDayModel.cpp"
