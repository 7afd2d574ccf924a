/*
 * Computes the figures of the Today ring. focusedCycle picks the cycle, middleOfPeriod gives the
 * day where the ring ends when there is a forecast, and metrics combines these into the day,
 * length, progress and fertile dots. Each instant is turned into a day through a fresh
 * core::Calendar.
 */
#include "tracking/CycleRingMetrics.h"

#include "core/DayKey.h"

#include <algorithm>

namespace vessora::tracking::cycle_ring {

namespace {

QDate dayOf(const QDateTime &instant)
{
    return core::Calendar().dayOf(instant);
}

} // namespace

std::optional<core::Cycle> focusedCycle(const std::vector<core::Cycle> &cycles, QDate focused)
{
    // Cycles are oldest first, so walking backwards returns the newest cycle that started on or
    // before the focused day. An empty list, or a day before every start, gives nothing.
    for (auto it = cycles.rbegin(); it != cycles.rend(); ++it) {
        if (dayOf(it->start) <= focused)
            return *it;
    }
    return std::nullopt;
}

QDate middleOfPeriod(const core::Forecast &forecast)
{
    const QDate lo = dayOf(forecast.period.lower);
    const QDate hi = dayOf(forecast.period.upper);
    // For example, 10 to 14 March spans 4 days, and 4 / 2 = 2 gives 12 March; 10 to 13 March spans
    // 3, which rounds down to 1 and gives 11 March.
    return lo.addDays(lo.daysTo(hi) / 2);
}

Metrics metrics(const core::Cycle &cycle, const std::optional<core::Forecast> &forecast, QDate focused,
                qint64 cycleLength)
{
    Metrics out;
    const QDate start = dayOf(cycle.start);
    // The start day is day 1. A focused day before the start is clamped to 1.
    out.cycleDay = std::max<qint64>(start.daysTo(focused) + 1, 1);

    const qint64 rawLength = forecast ? start.daysTo(middleOfPeriod(*forecast)) : cycleLength;
    out.ringLength = std::max(rawLength, kMinRingLength);

    const bool periodOver = forecast && focused > dayOf(forecast->period.upper);
    // For example, day 7 of a 28-day ring gives 0.25. Once the predicted period is over the arc is
    // full, and the clamp keeps the fill within 0.04…1.
    const double progress = periodOver ? 1.0 : double(out.cycleDay) / double(out.ringLength);
    out.progress = std::clamp(progress, kMinProgress, 1.0);

    if (forecast && forecast->fertile) {
        // The fertile range is counted in days from the cycle's start and clipped to
        // 1…ringLength−1. When the clipped range is empty, no dots are drawn. For example, days 12
        // to 16 on a 28-day ring give 5 dots from 12/28 to 16/28; a 10-day range gives 7 dots
        // spread over it.
        const qint64 first = std::max<qint64>(start.daysTo(dayOf(forecast->fertile->lower)), 1);
        const qint64 last = std::min<qint64>(start.daysTo(dayOf(forecast->fertile->upper)), out.ringLength - 1);
        const double length = double(out.ringLength);
        if (last == first) {
            out.fertileFractions = {double(first) / length};
        } else if (last > first) {
            const int count = int(std::min<qint64>(last - first + 1, kMaxFertileDots));
            const double from = double(first) / length;
            const double to = double(last) / length;
            for (int i = 0; i < count; ++i)
                out.fertileFractions.append(from + (to - from) * double(i) / double(count - 1));
        }
    }
    return out;
}

} // namespace vessora::tracking::cycle_ring
