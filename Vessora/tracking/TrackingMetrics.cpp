/*
 * Turns the text scale into three sizes by scaling a base size and bounding it; a scale of 1.5
 * gives a wordmark of 40 (45 capped), a ring of 260 (324 capped) and a day number of 52 (66
 * capped).
 */
#include "tracking/TrackingMetrics.h"

#include <algorithm>

namespace vessora::tracking {

double TrackingMetrics::wordmarkHeight(double textScale)
{
    return std::clamp(30 * textScale, 26.0, 40.0);
}

double TrackingMetrics::ringSize(double textScale)
{
    return std::clamp(216 * textScale, 212.0, 260.0);
}

double TrackingMetrics::dayNumberSize(double textScale)
{
    return std::min(44 * textScale, 52.0);
}

} // namespace vessora::tracking

#include "moc_TrackingMetrics.cpp"
