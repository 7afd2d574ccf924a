#pragma once

#include "core/DayKey.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vessora::core {

// One derived cycle: a run of consecutive bleeding days starting at `start`, and the whole days
// to the next cycle's start (absent for the newest cycle). Never stored.
struct Cycle {
    QDateTime start;              // 12:00 of the first bleeding day
    qint64 bleedDays = 1;         // consecutive bleeding days from start, at least 1
    std::optional<qint64> length; // days to the next cycle's start

    // The cycle's identity: the day key of its start.
    QString id(const Calendar &calendar = Calendar()) const { return dayKey(start, calendar); }

    friend bool operator==(const Cycle &, const Cycle &) = default;
};

// A closed range of instants; every forecast bound is 12:00 of its day.
struct DateRange {
    QDateTime lower;
    QDateTime upper;

    friend bool operator==(const DateRange &, const DateRange &) = default;
};

// The next-period forecast.
struct Forecast {
    DateRange period;                   // days in which the next period is expected to begin
    std::optional<DateRange> fertile;   // absent under hormonal contraception
    std::optional<DateRange> ovulation; // absent under hormonal contraception
    bool uncertain = false;             // too few or irregular cycles, or the irregular focus
    qint64 sampleCount = 0;             // measured cycle lengths used (0 to 12)

    friend bool operator==(const Forecast &, const Forecast &) = default;
};

namespace forecast {
inline constexpr qint64 minMeasuredLength = 18;
inline constexpr qint64 maxMeasuredLength = 90;
inline constexpr qint64 lookBackDays = 366;
inline constexpr qsizetype sampleLimit = 12;
inline constexpr qsizetype minRegularSamples = 3;
inline constexpr qint64 maxRegularSpread = 7;
inline constexpr qint64 minRegularMedian = 21;
inline constexpr qint64 maxRegularMedian = 35;
inline constexpr qint64 regularMinMargin = 2;
inline constexpr qint64 uncertainMinMargin = 5;
inline constexpr qint64 ovulationOffset = 14;
inline constexpr qint64 fertileLead = 5;
inline constexpr auto irregularFocus = u"Monitor irregular cycles";
} // namespace forecast

} // namespace vessora::core
