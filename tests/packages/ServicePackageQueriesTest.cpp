// Catalogue queries (by ids, by category, popular first), package artwork, and the carousel's
// card widths and paging.
#include "packages/PackageCarouselLayout.h"
#include "packages/ServicePackageQueries.h"

#include <gtest/gtest.h>

using namespace vessora::packages;

namespace {

// Collects the ids in list order, so each expectation can compare plain string lists; an empty
// list gives an empty QStringList.
QStringList idsOf(const QList<ServicePackage> &packages)
{
    QStringList out;
    for (const ServicePackage &p : packages)
        out.append(p.id);
    return out;
}

} // namespace

TEST(ServicePackageQueries, WithIDsKeepsTheListsOrderAndSkipsUnknownIds)
{
    // The result follows the order of the requested ids, not the catalogue's, so
    // cycle-hormone-balance comes before essential-gyne-check. An id that matches no package is
    // dropped without failing the call.
    EXPECT_EQ(idsOf(packagesWithIDs({"cycle-hormone-balance", "no-such-package", "essential-gyne-check"})),
              QStringList({"cycle-hormone-balance", "essential-gyne-check"}));
    // Duplicates are kept: asking for the same id twice yields that package twice.
    EXPECT_EQ(idsOf(packagesWithIDs({"period-comfort-pelvic", "period-comfort-pelvic"})),
              QStringList({"period-comfort-pelvic", "period-comfort-pelvic"}));
    EXPECT_TRUE(packagesWithIDs({}).isEmpty());
}

TEST(ServicePackageQueries, CategoryFilterAndPopularFirstOrder)
{
    const QStringList catalogue = {"essential-gyne-check", "cycle-hormone-balance", "period-comfort-pelvic",
                                   "personal-care-consult"};
    // A missing category means no filter, and the whole catalogue comes back in catalogue order.
    EXPECT_EQ(idsOf(packagesInCategory(std::nullopt)), catalogue);
    EXPECT_EQ(idsOf(packagesInCategory(ServicePackageCategory::recovery)), QStringList({"period-comfort-pelvic"}));
    // Only cycle-hormone-balance moves ahead; the other three keep their catalogue order behind
    // it.
    EXPECT_EQ(idsOf(sortPackagesPopularFirst(packagesInCategory(std::nullopt))),
              QStringList({"cycle-hormone-balance", "essential-gyne-check", "period-comfort-pelvic",
                           "personal-care-consult"}));

    // Stable within each group: two popular and two plain packages keep their order.
    QList<ServicePackage> mixed = ServicePackage::catalog();
    // The expected order puts personal-care-consult second, so index 3 is that package. With two
    // popular packages, each group keeps its catalogue order.
    mixed[3].isPopular = true;
    EXPECT_EQ(idsOf(sortPackagesPopularFirst(mixed)),
              QStringList({"cycle-hormone-balance", "personal-care-consult", "essential-gyne-check",
                           "period-comfort-pelvic"}));
}

TEST(ServicePackageQueries, ArtworkByPackageId)
{
    EXPECT_EQ(packageArtwork("cycle-hormone-balance"), "LUMAEPkgCycleHormone");
    EXPECT_EQ(packageArtwork("period-comfort-pelvic"), "LUMAEPkgSkinWellness");
    EXPECT_EQ(packageArtwork("personal-care-consult"), "LUMAEPkgPrepregnancy");
    EXPECT_EQ(packageArtwork("essential-gyne-check"), "LUMAEPkgGynecology");
    // Any id without its own artwork falls back to the same asset as essential-gyne-check.
    EXPECT_EQ(packageArtwork("anything-else"), "LUMAEPkgGynecology");
}

TEST(PackageCarousel, CardWidthFollowsTheWindowBetweenItsBounds)
{
    // Each pair is a window width and the expected card width. Inside the bounds the card is the
    // window minus 88, so 390 gives 302 and 400 gives 312. Below 348 the width stays at 260, as
    // 320 shows. From 416 up it stays at 328, as 1024 shows.
    const std::pair<double, double> table[] = {{390, 302}, {375, 287}, {348, 260}, {320, 260},
                                               {416, 328}, {1024, 328}, {400, 312}};
    for (const auto &[window, width] : table)
        EXPECT_DOUBLE_EQ(carousel::cardWidth(window), width) << window;
}

TEST(PackageCarousel, ActiveIndexCounterAndHint)
{
    const QStringList ids = {"a", "b", "c"};
    // No id, or an id that is not in the list ("gone"), falls back to index 0.
    EXPECT_EQ(carousel::activeIndex(ids, std::nullopt), 0);
    EXPECT_EQ(carousel::activeIndex(ids, QStringLiteral("b")), 1);
    EXPECT_EQ(carousel::activeIndex(ids, QStringLiteral("gone")), 0);
    // The counter is one-based: index 0 of 3 reads "1/3".
    EXPECT_EQ(carousel::counterText(0, 3), "1/3");
    EXPECT_EQ(carousel::counterText(2, 3), "3/3");
    // The second argument is the card count. There is more to the right while the index is below
    // count minus one, so index 1 of 2 has none.
    EXPECT_TRUE(carousel::hasMoreToRight(0, 2));
    EXPECT_FALSE(carousel::hasMoreToRight(1, 2));
}

TEST(PackageCarousel, PagingBetweenOffsetsAndCards)
{
    // 390 wide: cards of 302 with 12 between; three cards in a 390 row end at offset 580.
    const double w = 302, max = 580;
    // A card's offset is its index times the card plus the 12 gap: 1 × (302 + 12) = 314.
    EXPECT_DOUBLE_EQ(carousel::offsetForIndex(1, w), 314);
    // Offsets snap to the nearest card. The midpoint between 0 and 314 is 157, so 150 gives 0 and
    // 160 gives 1. 470 is still below 471, the midpoint to 628, so it stays at 1. Scrolling stops
    // at the maximum 580, short of the last card's 628, so offsets near or past that maximum
    // (579.8, 600) give the last card.
    const std::pair<double, int> table[] = {{0, 0}, {150, 0}, {160, 1}, {314, 1}, {470, 1}, {579.8, 2}, {600, 2}};
    for (const auto &[offset, index] : table)
        EXPECT_EQ(carousel::indexAtOffset(offset, w, 3, max), index) << offset;
    // With zero cards the index is 0 rather than a negative or out-of-range value.
    EXPECT_EQ(carousel::indexAtOffset(50, w, 0, max), 0);
}
