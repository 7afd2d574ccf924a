// The week strip's rules: Monday-first weeks, one-week steps within −52 … 12, and where the
// focus goes after a change of page.
#include "tracking/WeekPaging.h"

#include <gtest/gtest.h>

using namespace vessora::tracking::week_paging;

// weekStart maps any day to the Monday on or before it. 65 pages are the 52 weeks behind, the
// current week and the 12 ahead.
TEST(WeekPaging, weeksStartOnMonday)
{
    EXPECT_EQ(weekStart(QDate(2026, 3, 15)), QDate(2026, 3, 9)) << "a Sunday is the last day of its week";
    EXPECT_EQ(weekStart(QDate(2026, 3, 9)), QDate(2026, 3, 9)) << "a Monday starts its own week";
    EXPECT_EQ(weekStart(QDate(2026, 1, 1)), QDate(2025, 12, 29)) << "across a year";
    EXPECT_EQ(kPageCount, 65);
}

// shiftTarget gives offset plus step while the result stays within −52 … 12, and std::nullopt past
// either end: 12 + 1 and −52 − 1 have no page.
TEST(WeekPaging, stepsStopAtEitherEnd)
{
    struct Case {
        int offset, step;
        std::optional<int> target;
    };
    const Case cases[] = {
        {0, 1, 1}, {0, -1, -1}, {-3, -1, -4}, {12, 1, std::nullopt}, {-52, -1, std::nullopt}, {11, 1, 12},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shiftTarget(c.offset, c.step), c.target) << c.offset << " " << c.step;
}

// The focus moves to the same weekday on the new page and is clamped to today when that day lies
// ahead. std::nullopt means the focus stays, either because it already lies on the page or because
// the whole page is after today. Far end: 52 weeks before Wednesday 2026-03-11 is Wednesday
// 2025-03-12.
TEST(WeekPaging, refocusAfterPagingKeepsTheWeekdayNeverPastToday)
{
    // Its week starts on Monday 2026-03-09, the start every case pages from.
    const QDate today(2026, 3, 11); // a Wednesday
    const QDate start = weekStart(today);
    struct Case {
        const char *what;
        int offset;
        QDate focused;
        std::optional<QDate> expected;
    };
    const Case cases[] = {
        {"Wednesday, one week back", -1, QDate(2026, 3, 11), QDate(2026, 3, 4)},
        {"last Friday back to this week: Friday is still ahead", 0, QDate(2026, 3, 6), today},
        {"Sunday two weeks back", -2, QDate(2026, 3, 8), QDate(2026, 3, 1)},
        {"a week wholly after today keeps the focus", 1, QDate(2026, 3, 10), std::nullopt},
        {"the focus already lies on the page", 0, QDate(2026, 3, 10), std::nullopt},
        {"the far end of the strip", -52, today, QDate(2025, 3, 12)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(refocusAfterPaging(c.offset, start, today, c.focused), c.expected) << c.what;
}
