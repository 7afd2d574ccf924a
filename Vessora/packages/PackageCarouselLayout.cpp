/*
 * Pure arithmetic with no state: the controller passes measured widths and offsets in and gets
 * card widths, offsets, indices and the counter back.
 */
#include "packages/PackageCarouselLayout.h"

#include <algorithm>
#include <cmath>

namespace vessora::packages::carousel {

double cardWidth(double windowWidth)
{
    const double column = std::min(windowWidth, kColumnMaxWidth);
    // A 1000 px window gives a 680 column, 680 - 88 = 592, capped at 328; a 320 px window gives
    // 232, raised to 260.
    return std::min(std::max(column - 20 - 68, 260.0), 328.0);
}

int activeIndex(const QStringList &ids, const std::optional<QString> &activeID)
{
    if (!activeID)
        return 0;
    const int index = int(ids.indexOf(*activeID));
    return index < 0 ? 0 : index;
}

bool hasMoreToRight(int activeIndex, int count)
{
    return activeIndex < count - 1;
}

double offsetForIndex(int index, double cardWidth)
{
    return std::max(index, 0) * (cardWidth + kCardSpacing);
}

int indexAtOffset(double offset, double cardWidth, int count, double maxOffset)
{
    if (count <= 0)
        return 0;
    if (maxOffset > 0 && offset >= maxOffset - 0.5)
        return count - 1;
    const double pitch = cardWidth + kCardSpacing;
    // Rounding picks the nearest card: width 300 makes a pitch of 312, so offset 500 gives 1.6 and
    // card 2.
    const int index = pitch > 0 ? int(std::lround(offset / pitch)) : 0;
    return std::clamp(index, 0, count - 1);
}

QString counterText(int activeIndex, int count)
{
    return QStringLiteral("%1/%2").arg(activeIndex + 1).arg(count);
}

} // namespace vessora::packages::carousel
