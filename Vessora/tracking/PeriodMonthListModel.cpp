#include "tracking/PeriodMonthListModel.h"

#include "tracking/TrackingDates.h"

namespace vessora::tracking {

void PeriodMonthListModel::reset(QDate anchorMonth, int first, int last, core::AppLanguage language, QDate today,
                                 const core::DayKeySet *selected)
{
    beginResetModel();
    for (auto &[offset, model] : m_days)
        model->deleteLater();
    m_days.clear();
    m_anchor = QDate(anchorMonth.year(), anchorMonth.month(), 1);
    m_first = first;
    m_last = last;
    m_language = language;
    m_today = today;
    m_selected = selected;
    endResetModel();
}

void PeriodMonthListModel::extend(int first, int last)
{
    if (first < m_first) {
        beginInsertRows({}, 0, m_first - first - 1);
        m_first = first;
        endInsertRows();
    }
    if (last > m_last) {
        beginInsertRows({}, rowCount(), rowCount() + (last - m_last) - 1);
        m_last = last;
        endInsertRows();
    }
}

QDate PeriodMonthListModel::monthAt(int offset) const
{
    return m_anchor.addMonths(offset);
}

PeriodDayModel *PeriodMonthListModel::days(int offset) const
{
    auto found = m_days.find(offset);
    if (found != m_days.end())
        return found->second;
    auto *model = new PeriodDayModel(monthAt(offset), m_language, m_today, const_cast<PeriodMonthListModel *>(this));
    if (m_selected)
        model->update(*m_selected);
    m_days.emplace(offset, model);
    return model;
}

void PeriodMonthListModel::updateKeys(const std::vector<QString> &keys)
{
    if (!m_selected)
        return;
    for (const QString &key : keys) {
        const auto day = core::dayFromDayKey(key);
        if (!day)
            continue;
        const int offset = (day->year() - m_anchor.year()) * 12 + (day->month() - m_anchor.month());
        const auto found = m_days.find(offset);
        if (found != m_days.end())
            found->second->update(*m_selected);
    }
}

int PeriodMonthListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_last - m_first + 1;
}

QVariant PeriodMonthListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int offset = m_first + index.row();
    switch (role) {
    case OffsetRole: return offset;
    case MonthKeyRole: return core::dayKey(monthAt(offset));
    case TitleRole: return monthYearText(monthAt(offset), m_language);
    case DaysRole: return QVariant::fromValue<QObject *>(days(offset));
    default: return {};
    }
}

QHash<int, QByteArray> PeriodMonthListModel::roleNames() const
{
    return {{OffsetRole, "offset"}, {MonthKeyRole, "monthKey"}, {TitleRole, "title"}, {DaysRole, "days"}};
}

} // namespace vessora::tracking

#include "moc_PeriodMonthListModel.cpp"
