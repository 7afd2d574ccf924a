// Cycle walk and next-period forecast of a journal.
//
// Both work on calendar days (Julian day numbers) and only turn days into instants for their
// results, so whole-day counts never depend on the length of a day across a DST change. Each call
// reads the device zone once and converts every day in it.

#include "core/Journal.h"

#include <algorithm>

namespace vessora::core {

namespace {

struct DayCycle {
    qint64 start;     // Julian day of the first bleeding day
    qint64 bleedDays;
    std::optional<qint64> length;
};

// The period days that parse, as Julian days, earliest first; with `lastDay` only those on or
// before it.
std::vector<qint64> sortedPeriodDays(const DayKeySet &keys, std::optional<qint64> lastDay = std::nullopt)
{
    std::vector<qint64> days;
    days.reserve(keys.size());
    for (const QString &key : keys) {
        if (const auto day = dayFromDayKey(key)) {
            const qint64 julian = day->toJulianDay();
            if (!lastDay || julian <= *lastDay)
                days.push_back(julian);
        }
    }
    std::sort(days.begin(), days.end());
    return days;
}

// A run of consecutive days continues a cycle's bleed; any other day starts the next cycle.
std::vector<DayCycle> walk(const std::vector<qint64> &days)
{
    std::vector<DayCycle> cycles;
    for (const qint64 day : days) {
        if (!cycles.empty()) {
            DayCycle &last = cycles.back();
            const qint64 gap = day - last.start;
            if (gap == last.bleedDays) {
                last.bleedDays = gap + 1;
                continue;
            }
            last.length = gap;
        }
        cycles.push_back(DayCycle{day, 1, std::nullopt});
    }
    return cycles;
}

QDateTime noonOf(qint64 julianDay, const Calendar &calendar)
{
    return calendar.at(QDate::fromJulianDay(julianDay), QTime(12, 0));
}

} // namespace

std::vector<Cycle> Journal::cycles(const Calendar &deviceOrZone) const
{
    const Calendar calendar = deviceOrZone.pinned();
    const std::vector<DayCycle> dayCycles = walk(sortedPeriodDays(periodDays));
    std::vector<Cycle> result;
    result.reserve(dayCycles.size());
    for (const DayCycle &c : dayCycles)
        result.push_back(Cycle{noonOf(c.start, calendar), c.bleedDays, c.length});
    return result;
}

std::optional<Forecast> Journal::forecast(const QDateTime &now, const Calendar &deviceOrZone) const
{
    using namespace forecast;
    const Calendar calendar = deviceOrZone.pinned();

    const qint64 today = calendar.dayOf(now).toJulianDay();
    const std::vector<DayCycle> dayCycles = walk(sortedPeriodDays(periodDays, today));
    if (dayCycles.empty())
        return std::nullopt;
    const DayCycle &anchor = dayCycles.back();

    // Usable lengths, oldest first; only the most recent ones are kept.
    std::vector<qint64> lengths;
    for (const DayCycle &c : dayCycles) {
        if (!c.length || today - c.start >= lookBackDays)
            continue;
        if (*c.length < minMeasuredLength || *c.length > maxMeasuredLength)
            continue;
        if (excludedStarts.contains(dayKey(QDate::fromJulianDay(c.start))))
            continue;
        lengths.push_back(*c.length);
    }
    if (qsizetype(lengths.size()) > sampleLimit)
        lengths.erase(lengths.begin(), lengths.end() - sampleLimit);
    std::sort(lengths.begin(), lengths.end());

    const qsizetype n = qsizetype(lengths.size());
    const qint64 shortest = n > 0 ? lengths.front() : profile.cycleLength;
    const qint64 median = n > 0 ? lengths[size_t(n / 2)] : profile.cycleLength;
    const qint64 longest = n > 0 ? lengths.back() : profile.cycleLength;
    const qint64 spread = longest - shortest;

    const bool regular = n >= minRegularSamples && spread <= maxRegularSpread && median >= minRegularMedian
        && median <= maxRegularMedian && profile.focus != irregularFocus;
    const qint64 margin = std::max(regular ? regularMinMargin : uncertainMinMargin, (spread + 1) / 2);

    const qint64 predicted = anchor.start + median;
    const auto range = [&](qint64 from, qint64 to) {
        return DateRange{noonOf(from, calendar), noonOf(to, calendar)};
    };

    Forecast result;
    result.period = range(predicted - margin, predicted + margin);
    if (!profile.hormonalContraception) {
        const qint64 ovulation = predicted - ovulationOffset;
        result.fertile = range(ovulation - (fertileLead + margin), ovulation + (margin + 1));
        result.ovulation = range(predicted - margin - ovulationOffset, predicted + margin - ovulationOffset);
    }
    result.uncertain = !regular;
    result.sampleCount = n;
    return result;
}

} // namespace vessora::core
