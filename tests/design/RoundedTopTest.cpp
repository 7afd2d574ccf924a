// The outline a sheet's content is drawn through: rounded at the top corners only, measured from
// the sheet's own top edge, and never outside the item.
#include "design/LUMAERoundedTop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using vessora::design::LUMAERoundedTop;

TEST(RoundedTop, TheOutlineRoundsTheTopCornersOnly)
{
    const QSizeF size(390, 700);
    const QList<QPointF> rim = LUMAERoundedTop::outline(size, 28, 0, 12);
    ASSERT_EQ(rim.size(), 2 + 2 * 13);
    EXPECT_EQ(rim.first(), QPointF(0, 700)); // square at the bottom
    EXPECT_EQ(rim.last(), QPointF(390, 700));
    // The leading corner runs from the side at 28 down to the top at 28 across.
    EXPECT_NEAR(rim[1].x(), 0, 1e-9);
    EXPECT_NEAR(rim[1].y(), 28, 1e-9);
    EXPECT_NEAR(rim[13].x(), 28, 1e-9);
    EXPECT_NEAR(rim[13].y(), 0, 1e-9);
    EXPECT_NEAR(rim[26].x(), 390, 1e-9);
    EXPECT_NEAR(rim[26].y(), 28, 1e-9);
    // Every point of an arc lies on its circle, and the whole rim inside the item.
    for (int i = 1; i <= 13; ++i)
        EXPECT_NEAR(std::hypot(rim[i].x() - 28, rim[i].y() - 28), 28, 1e-9);
    for (const QPointF &p : rim) {
        EXPECT_GE(p.x(), 0);
        EXPECT_LE(p.x(), 390);
        EXPECT_GE(p.y(), 0);
        EXPECT_LE(p.y(), 700);
    }
}

TEST(RoundedTop, CornersAreMeasuredFromTheSheetsTopAboveTheContent)
{
    // Content 8 below the sheet's top (under a grabber): its corners are the sheet's, cut.
    const QList<QPointF> rim = LUMAERoundedTop::outline(QSizeF(200, 300), 28, 8, 12);
    EXPECT_NEAR(rim[1].y(), 20, 1e-9); // the curve reaches the side 20 down, not 28
    EXPECT_TRUE(std::all_of(rim.begin(), rim.end(), [](QPointF p) { return p.y() >= 0; }));
    // A radius larger than the item is held to it.
    const QList<QPointF> small = LUMAERoundedTop::outline(QSizeF(20, 300), 28, 0, 4);
    EXPECT_TRUE(std::all_of(small.begin(), small.end(), [](QPointF p) { return p.x() >= 0 && p.x() <= 20; }));
}
