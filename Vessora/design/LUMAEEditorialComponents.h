#pragma once

// Rules of the editorial pieces: the package cards' matched-geometry identifiers, the empty
// state's action button and the step progress bar.

#include <QString>

#include <optional>

namespace vessora::design {

namespace editorial {
// prefix + identifier when one is given ("pkg-art-" + "hormone"), else prefix + fallback
// ("pkg-art-hero"). The identifier is used unchanged.
QString matchedIdentifier(const QString &prefix, const std::optional<QString> &matchedID, const QString &fallback);
// The hand-off is enabled only when an identifier is given.
bool matchedGeometryEnabled(const std::optional<QString> &matchedID);
// The empty-state card shows its button only when it has both a title and an action.
bool emptyStateShowsAction(const std::optional<QString> &actionTitle, bool hasAction);
} // namespace editorial

namespace stepbar {
// currentStep / max(totalSteps, 1), limited to 0.05 ... 1.
double fraction(int currentStep, int totalSteps);
// The fill's width in a bar of the given width: at least 14 points.
double fillWidth(double barWidth, double fraction);
inline constexpr double kHeight = 6;
} // namespace stepbar

} // namespace vessora::design
