#pragma once

// Geometry and paging of the package carousel: the card width from the window width, which
// card stands at the row's leading edge for a scroll offset, the offset that brings a card
// there, and the position capsule's values.

#include <QString>
#include <QStringList>

#include <optional>

namespace vessora::packages::carousel {

inline constexpr double kColumnMaxWidth = 680;
inline constexpr double kCardSpacing = 12;
inline constexpr double kEdgeMargin = 20;

// min(W, 680) - 20 - 68, kept between 260 and 328.
double cardWidth(double windowWidth);
// Position of the first id equal to `activeID` (0 when none or unknown).
int activeIndex(const QStringList &ids, const std::optional<QString> &activeID);
// True while cards stand to the right of the active one.
bool hasMoreToRight(int activeIndex, int count);
// Scroll offset that puts card `index` at the row's leading margin.
double offsetForIndex(int index, double cardWidth);
// The card whose leading edge is nearest the leading margin at this offset, within 0..count-1.
// At the end of the row (offset at `maxOffset`) the last card counts as reached, since a row
// wider than its last cards cannot bring them to the leading edge.
int indexAtOffset(double offset, double cardWidth, int count, double maxOffset);
// "active/count", both counted from 1 for the active one.
QString counterText(int activeIndex, int count);

} // namespace vessora::packages::carousel
