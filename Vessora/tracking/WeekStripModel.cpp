/*
 * Holds one row per week page, 65 rows from offset −52 to 12, each with seven day tiles as variant
 * maps for QML. The constructor creates every row with an empty day list; update rebuilds every
 * page and tile from the inputs' today, focused day, language and period days in one setRows call;
 * days reads one page's tiles by offset.
 */
#include "tracking/WeekStripModel.h"

#include "core/DayKey.h"
#include "tracking/TodayDateText.h"
#include "tracking/WeekPaging.h"

namespace vessora::tracking {

const core::ListRoles<WeekStripPage> &WeekStripPage::roles()
{
    static const core::ListRoles<WeekStripPage> table{
        {"offset", &WeekStripPage::offset},
        {"days", &WeekStripPage::days},
    };
    return table;
}

WeekStripModel::WeekStripModel(QObject *parent) : ListModel(parent)
{
    QList<WeekStripPage> pages;
    for (int row = 0; row < week_paging::kPageCount; ++row)
        pages.append(WeekStripPage{row + week_paging::kFirstOffset, {}});
    setRows(std::move(pages));
}

int WeekStripModel::rowOf(int offset)
{
    // Offsets map to rows by subtracting the first offset: offset −52 is row 0, offset 0 is row
    // 52.
    return offset - week_paging::kFirstOffset;
}

QVariantList WeekStripModel::days(int offset) const
{
    const int row = rowOf(offset);
    // Offsets outside the strip give an empty list instead of reading a row that is not there.
    if (row < 0 || row >= count())
        return {};
    return at(row).days;
}

QVariantMap WeekStripModel::tile(QDate day, const Inputs &inputs)
{
    const QString key = core::dayKey(day);
    // Tiles after today are disabled; the period dot needs periodDays present and holding the
    // day's key, so a missing set marks no dots.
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
    // Pages count from the Monday of today's week, so offset 0 is the current week.
    const QDate start = week_paging::weekStart(inputs.today);
    QList<WeekStripPage> pages;
    for (int row = 0; row < week_paging::kPageCount; ++row) {
        const int offset = row + week_paging::kFirstOffset;
        const QDate first = week_paging::pageStart(start, offset);
        QVariantList page;
        for (int i = 0; i < 7; ++i)
            page.append(tile(first.addDays(i), inputs));
        pages.append(WeekStripPage{offset, std::move(page)});
    }
    setRows(std::move(pages));
}

} // namespace vessora::tracking

#include "moc_WeekStripModel.cpp"
