/*
 * Pure rules for the editorial pieces: matched-geometry identifiers, when the empty state's button
 * shows, and the step bar's fill. None of it keeps state.
 */
#include "design/LUMAEEditorialComponents.h"

#include <algorithm>

namespace vessora::design {

namespace editorial {

QString matchedIdentifier(const QString &prefix, const std::optional<QString> &matchedID, const QString &fallback)
{
    return prefix + (matchedID ? *matchedID : fallback);
}

bool matchedGeometryEnabled(const std::optional<QString> &matchedID)
{
    return matchedID.has_value();
}

bool emptyStateShowsAction(const std::optional<QString> &actionTitle, bool hasAction)
{
    return actionTitle.has_value() && hasAction;
}

} // namespace editorial

namespace stepbar {

double fraction(int currentStep, int totalSteps)
{
    // Example: step 0 of 4 gives 0, raised to 0.05 so the bar never reads empty. Step 5 of 4 gives
    // 1.25, cut to 1. A totalSteps of 0 divides by 1.
    const double value = double(currentStep) / double(std::max(totalSteps, 1));
    return std::clamp(value, 0.05, 1.0);
}

double fillWidth(double barWidth, double fraction)
{
    return std::max(barWidth * fraction, 14.0);
}

} // namespace stepbar

} // namespace vessora::design
