#include "tracking/WeekStripModel.h"

#include "core/DayKey.h"
#include "tracking/TodayDateText.h"
#include "tracking/WeekPaging.h"

namespace vessora::tracking {

WeekStripModel::WeekStripModel(QObject *parent) : QAbstractListModel(parent)
{
    m_pages.resize(week_paging::kPageCount);
}

int WeekStripModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_pages.size());
}

QVariant WeekStripModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    switch (role) {
    case OffsetRole:
        return index.row() + week_paging::kFirstOffset;
    case DaysRole:
        return m_pages[std::size_t(index.row())];
    default:
        return {};
    }
}

QHash<int, QByteArray> WeekStripModel::roleNames() const
{
    return {{OffsetRole, "offset"}, {DaysRole, "days"}};
}

int WeekStripModel::rowOf(int offset)
{
    return offset - week_paging::kFirstOffset;
}

QVariantList WeekStripModel::days(int offset) const
{
    const int row = rowOf(offset);
    if (row < 0 || row >= int(m_pages.size()))
        return {};
    return m_pages[std::size_t(row)];
}

QVariantMap WeekStripModel::tile(QDate day, const Inputs &inputs)
{
    const QString key = core::dayKey(day);
    return {
        {QStringLiteral("key"), key},
        {QStringLiteral("identifier"), QStringLiteral("todayWeekDay-") + key},
        {QStringLiteral("weekday"), today_text::shortWeekday(day, inputs.language)},
        {QStringLiteral("dayNumber"), today_text::dayNumber(day, inputs.language)},
        {QStringLiteral("spokenLabel"),
         core::localizedFormat(QStringLiteral("today.log_date_a11y"), inputs.language,
                               today_text::spokenDate(day, inputs.language))},
        {QStringLiteral("isSelected"), day == inputs.focused},
        {QStringLiteral("isDisabled"), day > inputs.today},
        {QStringLiteral("hasPeriodDot"), inputs.periodDays && inputs.periodDays->count(key) > 0},
        {QStringLiteral("date"), core::Calendar().startOfDay(day)},
    };
}

void WeekStripModel::update(const Inputs &inputs)
{
    const QDate start = week_paging::weekStart(inputs.today);
    for (int row = 0; row < int(m_pages.size()); ++row) {
        const QDate first = week_paging::pageStart(start, row + week_paging::kFirstOffset);
        QVariantList page;
        for (int i = 0; i < 7; ++i)
            page.append(tile(first.addDays(i), inputs));
        if (page == m_pages[std::size_t(row)])
            continue;
        m_pages[std::size_t(row)] = std::move(page);
        const QModelIndex at = index(row);
        emit dataChanged(at, at, {DaysRole});
    }
}

} // namespace vessora::tracking

#include "moc_WeekStripModel.cpp"
