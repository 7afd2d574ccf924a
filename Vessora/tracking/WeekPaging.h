#pragma once

// The rules of the Today week strip: Monday-first weeks whatever the locale, 65 pages from 52
// weeks back to 12 weeks ahead of the current week, one-week steps that stop at either end,
// and where the focus goes after the strip moves to another page (the same weekday of the new
// week, never past today, and nowhere when the new week lies wholly after today).

#include <QDate>

#include <optional>

namespace vessora::tracking::week_paging {

inline constexpr int kFirstOffset = -52;
inline constexpr int kLastOffset = 12;
inline constexpr int kPageCount = kLastOffset - kFirstOffset + 1;

// Monday = 0 … Sunday = 6.
int positionInWeek(QDate day);
// The Monday of the week holding `today`.
QDate weekStart(QDate today);
// The Monday of page `offset`.
QDate pageStart(QDate weekStart, int offset);
// The page holding `day` (unclamped).
int offsetOf(QDate day, QDate weekStart);

// The page a one-week step leads to, or nothing at either end.
std::optional<int> shiftTarget(int offset, int step);

// The new focused day after the strip moved to page `offset`, or nothing when the focus stays:
// it already lies on the page (and not after today), or the page starts after today.
std::optional<QDate> refocusAfterPaging(int offset, QDate weekStart, QDate today, QDate focused);

} // namespace vessora::tracking::week_paging
