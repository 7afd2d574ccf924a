/*
 * Pure date arithmetic for the week strip: Monday-based week starts, page starts seven days apart
 * per offset, the page a day falls on, clamped steps, and where the focus moves after paging.
 */
#include "tracking/WeekPaging.h"

#include <algorithm>

namespace vessora::tracking::week_paging {

int positionInWeek(QDate day)
{
    return day.dayOfWeek() - 1;
}

QDate weekStart(QDate today)
{
    return today.addDays(-positionInWeek(today));
}

QDate pageStart(QDate weekStart, int offset)
{
    return weekStart.addDays(7 * qint64(offset));
}

int offsetOf(QDate day, QDate weekStart)
{
    const qint64 days = weekStart.daysTo(day);
    // Floor division, so days before the week start land on earlier pages: −1 day gives −1, −7
    // gives −1, −8 gives −2.
    return int(days >= 0 ? days / 7 : -((-days + 6) / 7));
}

std::optional<int> shiftTarget(int offset, int step)
{
    const int target = std::clamp(offset + step, kFirstOffset, kLastOffset);
    if (target == offset)
        return std::nullopt;
    return target;
}

std::optional<QDate> refocusAfterPaging(int offset, QDate weekStart, QDate today, QDate focused)
{
    const QDate start = pageStart(weekStart, offset);
    const QDate end = start.addDays(6);
    if (focused >= start && focused <= end && focused <= today)
        return std::nullopt;
    if (start > today)
        return std::nullopt;
    const QDate sameWeekday = start.addDays(positionInWeek(focused));
    // The same weekday on the new page, capped at today: on a Wednesday, paging back to the
    // current week from a focused Friday gives Wednesday.
    return today < sameWeekday ? today : sameWeekday;
}

} // namespace vessora::tracking::week_paging
