// The cycle ring's clamping and dot geometry.
#include "design/LUMAECycleRingCanvas.h"
#include "design/LUMAERules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vessora::design;

TEST(CycleRing, ProgressIsClampedAtBothEnds)
{
    // Values are clamped into [0, 1]. NaN becomes 0, and an absent progress stays absent instead
    // of turning into 0.
    EXPECT_EQ(ring::clampedProgress(1.4), 1.0);
    EXPECT_EQ(ring::clampedProgress(-0.2), 0.0);
    EXPECT_EQ(ring::clampedProgress(0.0), 0.0);
    EXPECT_EQ(ring::clampedProgress(0.38), 0.38);
    EXPECT_EQ(ring::clampedProgress(std::nan("")), 0.0);
    EXPECT_EQ(ring::clampedProgress(std::nullopt), std::nullopt);

    LUMAERules rules;
    // Through the rules object, an undefined and a null QVariant both come back invalid, so QML
    // sees "no progress" rather than 0.
    EXPECT_FALSE(rules.clampedProgress(QVariant()).isValid());
    EXPECT_FALSE(rules.clampedProgress(QVariant::fromValue(nullptr)).isValid());
    EXPECT_DOUBLE_EQ(rules.clampedProgress(1.4).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(rules.clampedProgress(-0.2).toDouble(), 0.0);
}

TEST(CycleRing, FertileDotsRunClockwiseFromTheTop)
{
    // With a size of 204 the centre is (102, 102), and the dots sit on the edges of the 204
    // square.
    const double size = 204;
    const auto near = [](QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9; };
    // Fraction 0 is the top centre and 0.25 the right edge. With screen y pointing down, that
    // order runs clockwise.
    EXPECT_TRUE(near(ring::fertileDotCenter(size, 0), QPointF(102, 0)));
    EXPECT_TRUE(near(ring::fertileDotCenter(size, 0.25), QPointF(204, 102)));
    EXPECT_TRUE(near(ring::fertileDotCenter(size, 0.5), QPointF(102, 204)));
    // 0.44 sits just right of the bottom centre, 0.59 just left of it; fractions are not clamped.
    EXPECT_GT(ring::fertileDotCenter(size, 0.44).x(), 102);
    EXPECT_LT(ring::fertileDotCenter(size, 0.59).x(), 102);
    // A fraction of 1.25 lands where 0.25 does: whole turns wrap around.
    EXPECT_TRUE(near(ring::fertileDotCenter(size, 1.25), ring::fertileDotCenter(size, 0.25)));
}

TEST(CycleRing, GradientSpansAtLeastEighteenDegrees)
{
    // 0.01 of a turn is 3.6 degrees, which is raised to the 18-degree floor. Half a turn stays at
    // 180. The marker turns a full 360 at progress 1.
    EXPECT_DOUBLE_EQ(ring::gradientSpanDegrees(0.01), 18.0);
    EXPECT_DOUBLE_EQ(ring::gradientSpanDegrees(0.5), 180.0);
    EXPECT_DOUBLE_EQ(ring::markerRotationDegrees(1.0), 360.0);
}
