#pragma once

// What the Today cycle card measures for the focused day: the cycle it lies in (the newest one
// that began on or before it), its day in that cycle, the length the ring stands for (the
// cycle's start to the middle of the predicted period, or the profile's cycle length without a
// forecast; never below 18), the arc's progress (full once the predicted period is over, never
// below 0.04), and at most seven fertile dots spread evenly over the fertile range.
//
// Whole days are counted in the device calendar between starts of day.

#include "core/Cycles.h"

#include <QDate>
#include <QList>

#include <optional>
#include <vector>

namespace vessora::tracking::cycle_ring {

inline constexpr qint64 kMinRingLength = 18;
inline constexpr double kMinProgress = 0.04;
inline constexpr int kMaxFertileDots = 7;

struct Metrics {
    qint64 cycleDay = 1;
    qint64 ringLength = kMinRingLength;
    double progress = kMinProgress;
    QList<double> fertileFractions;

    friend bool operator==(const Metrics &, const Metrics &) = default;
};

// The newest cycle (cycles are oldest first) whose start day is on or before the focused day.
std::optional<core::Cycle> focusedCycle(const std::vector<core::Cycle> &cycles, QDate focused);

// The middle day of the predicted period: its first day plus half its span, rounded down.
QDate middleOfPeriod(const core::Forecast &forecast);

// The ring of the focused day in a cycle; `cycleLength` is the profile's.
Metrics metrics(const core::Cycle &cycle, const std::optional<core::Forecast> &forecast, QDate focused,
                qint64 cycleLength);

} // namespace vessora::tracking::cycle_ring
