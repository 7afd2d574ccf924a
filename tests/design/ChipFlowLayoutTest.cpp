// The chip flow layout's measuring and placing, and the QML item that applies them.
#include "design/LUMAEChipFlowLayout.h"

#include <QQmlParserStatus>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <limits>

using namespace vessora::design;

namespace {

// Returns n copies of one size, 60 by 36 unless given, so the row arithmetic in each test starts
// from equal chips.
QList<QSizeF> chips(int n, double w = 60, double h = 36)
{
    return QList<QSizeF>(n, QSizeF(w, h));
}

} // namespace

TEST(ChipFlowLayout, FiveChipsInTwoHundredPointsMakeRowsOfThreeAndTwo)
{
    const auto sizes = chips(5);
    // Three chips take 60 + 8 + 60 + 8 + 60 = 196, which fits in 200. A fourth would need 264, so
    // it wraps. The height is two rows: 36 + 8 + 36 = 80. The reported width is the proposal of
    // 200, not the 196 the chips use.
    EXPECT_EQ(flow::sizeThatFits(sizes, 200.0, 8, 8), QSizeF(200, 80));
    const auto points = flow::placements(sizes, QRectF(0, 0, 200, 80), 8, 8);
    // Each x steps by 68 (a 60 chip plus 8 of spacing). The second row starts at y 44 (36 + 8).
    const QList<QPointF> expected{{0, 0}, {68, 0}, {136, 0}, {0, 44}, {68, 44}};
    EXPECT_EQ(points, expected);
}

TEST(ChipFlowLayout, AChipEndingExactlyAtTheEdgeStaysOnTheRow)
{
    // 196 is exactly 3 × 60 + 2 × 8, so the row holds all three. One point less sends the third
    // chip down, which makes the height 80.
    EXPECT_EQ(flow::sizeThatFits(chips(3), 196.0, 8, 8).height(), 36);
    EXPECT_EQ(flow::sizeThatFits(chips(3), 195.0, 8, 8).height(), 80);
    // Placements are offset by the rect's origin of (10, 20). The third chip lands at x 10 + 136 =
    // 146. In 195 points it wraps instead, to x 10 and y 20 + 44 = 64. The rect's zero height
    // plays no part.
    EXPECT_EQ(flow::placements(chips(3), QRectF(10, 20, 196, 0), 8, 8).last(), QPointF(146, 20));
    EXPECT_EQ(flow::placements(chips(3), QRectF(10, 20, 195, 0), 8, 8).last(), QPointF(10, 64));
}

TEST(ChipFlowLayout, WithoutAWidthEverythingFormsOneRow)
{
    // An absent width and an infinite one act the same: all five chips go in one row, 5 × 60 + 4 ×
    // 8 = 332 wide.
    EXPECT_EQ(flow::sizeThatFits(chips(5), std::nullopt, 8, 8), QSizeF(332, 36));
    EXPECT_EQ(flow::sizeThatFits(chips(5), std::numeric_limits<double>::infinity(), 8, 8), QSizeF(332, 36));
}

TEST(ChipFlowLayout, AChipWiderThanTheProposalOverflowsOnTheFirstRow)
{
    const QList<QSizeF> sizes{{250, 36}, {60, 36}};
    // The 250-wide chip still opens the first row rather than being pushed down. The width stays
    // at the proposal of 200, and the next chip wraps to y 44.
    EXPECT_EQ(flow::sizeThatFits(sizes, 200.0, 8, 8), QSizeF(200, 80));
    EXPECT_EQ(flow::placements(sizes, QRectF(0, 0, 200, 0), 8, 8), (QList<QPointF>{{0, 0}, {0, 44}}));
    // With no proposal the width is the overflowing chip's own 250.
    EXPECT_EQ(flow::sizeThatFits({{250, 36}}, std::nullopt, 8, 8), QSizeF(250, 36));
}

TEST(ChipFlowLayout, NoChildrenTakeNoHeight)
{
    // No sizes give zero height. The width is 0 without a proposal and the proposal itself with
    // one.
    EXPECT_EQ(flow::sizeThatFits({}, std::nullopt, 8, 8), QSizeF(0, 0));
    EXPECT_EQ(flow::sizeThatFits({}, 120.0, 8, 8), QSizeF(120, 0));
}

TEST(ChipFlowLayout, ARowIsAsTallAsItsTallestChipAndChipsSitAtItsTop)
{
    const QList<QSizeF> sizes{{60, 36}, {60, 44}, {60, 36}, {60, 36}};
    // The first row is 44 tall because of its tallest chip, and the second is 36, so the height is
    // 44 + 8 + 36 = 88.
    EXPECT_EQ(flow::sizeThatFits(sizes, 200.0, 8, 8), QSizeF(200, 44 + 8 + 36));
    const auto points = flow::placements(sizes, QRectF(0, 0, 200, 0), 8, 8);
    // The 36-high chip in the 44-high row keeps y 0: chips align to the row's top, not its centre.
    EXPECT_EQ(points[0].y(), 0);
    // The fourth chip wraps to y 44 + 8 = 52, below the tallest chip of the first row.
    EXPECT_EQ(points[3], QPointF(0, 52));
}

TEST(ChipFlowLayout, ItemPlacesItsChildrenAndReportsItsHeight)
{
    LUMAEChipFlowLayout layout;
    layout.setHorizontalSpacing(8);
    layout.setVerticalSpacing(8);
    QList<QQuickItem *> children;
    for (int i = 0; i < 5; ++i) {
        auto *child = new QQuickItem(&layout);
        child->setParentItem(&layout);
        child->setImplicitWidth(60);
        child->setImplicitHeight(36);
        children.append(child);
    }
    // This child is 500 by 500 but not visible. The expected 332 and 80 below show that it takes
    // no part in the measuring.
    auto *hidden = new QQuickItem(&layout);
    hidden->setParentItem(&layout);
    hidden->setImplicitWidth(500);
    hidden->setImplicitHeight(500);
    hidden->setVisible(false);
    layout.setWidth(200);
    // Without a window no polish pass runs: completing the item lays it out.
    static_cast<QQmlParserStatus *>(&layout)->componentComplete();
    // The implicit width is the one-row width of 332, measured without a proposal. The implicit
    // height follows the item's set width of 200, which gives 80.
    EXPECT_EQ(layout.implicitWidth(), 332);
    EXPECT_EQ(layout.implicitHeight(), 80);
    EXPECT_EQ(layout.heightForWidth(200), 80);
    EXPECT_EQ(children[3]->position(), QPointF(0, 44));
    EXPECT_EQ(children[4]->position(), QPointF(68, 44));
    // Each child is sized to its implicit 60 by 36 as well as moved.
    EXPECT_EQ(children[4]->size(), QSizeF(60, 36));
}
