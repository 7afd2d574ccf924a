// Step bar fraction, package card identifiers, empty-state button, tab bar and kit rules.
#include "design/KitDesignSystem.h"
#include "design/LUMAEEditorialComponents.h"
#include "design/LUMAERules.h"
#include "design/LUMAETabItem.h"

#include <QVariantMap>
#include <gtest/gtest.h>

using namespace vessora::design;

TEST(StepProgressBar, FractionIsClampedBetweenAFifthOfATenthAndOne)
{
    const struct {
        int current, total;
        double fraction;
    } cases[] = {{0, 6, 0.05}, {3, 6, 0.5}, {7, 6, 1.0}, {6, 6, 1.0}, {0, 0, 0.05}, {1, 0, 1.0},
                 {0, 1, 0.05}, {1, 1, 1.0}, {-2, 6, 0.05}, {3, -4, 1.0}};
    // Each case is current / total kept within [0.05, 1]. For example, 3/6 stays 0.5, 7/6 is
    // capped at 1, and -2/6 rises to 0.05. Zero or negative totals give 0.05 when current is 0 and
    // 1 when current is positive.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(stepbar::fraction(c.current, c.total), c.fraction) << c.current << "/" << c.total;
}

TEST(StepProgressBar, FillKeepsAtLeastFourteenPoints)
{
    // The fill is width × fraction with a floor of 14. 300 × 0.05 = 15 is kept. 200 × 0.05 = 10
    // rises to 14. A zero width still gets 14.
    EXPECT_DOUBLE_EQ(stepbar::fillWidth(300, 0.05), 15.0);
    EXPECT_DOUBLE_EQ(stepbar::fillWidth(200, 0.05), 14.0);
    EXPECT_DOUBLE_EQ(stepbar::fillWidth(200, 0.5), 100.0);
    EXPECT_DOUBLE_EQ(stepbar::fillWidth(0, 1.0), 14.0);
}

TEST(PackageCards, MatchedIdentifiersUseTheIdUnchangedOrTheFallback)
{
    // A present id is appended unchanged, case and underscore included. An absent one gives way to
    // the fallback. An empty but present id gives the prefix alone, not the fallback.
    EXPECT_EQ(editorial::matchedIdentifier("pkg-art-", QStringLiteral("Hormone_01"), "hero"), QStringLiteral("pkg-art-Hormone_01"));
    EXPECT_EQ(editorial::matchedIdentifier("pkg-title-", std::nullopt, "card"), QStringLiteral("pkg-title-card"));
    EXPECT_EQ(editorial::matchedIdentifier("pkg-art-", QString(), "hero"), QStringLiteral("pkg-art-"));
    // Matched geometry is on only when an id is present.
    EXPECT_FALSE(editorial::matchedGeometryEnabled(std::nullopt));
    EXPECT_TRUE(editorial::matchedGeometryEnabled(QStringLiteral("x")));

    LUMAERules rules;
    // From QML, an invalid QVariant counts as an absent id, so the fallback "hero" is used. A null
    // id disables matching.
    EXPECT_EQ(rules.matchedIdentifier("pkg-art-", QVariant(), "hero"), QStringLiteral("pkg-art-hero"));
    EXPECT_FALSE(rules.matchedEnabled(QVariant::fromValue(nullptr)));
}

TEST(EmptyState, ButtonNeedsBothTitleAndAction)
{
    // The button shows only when a title is present and the action flag is true. Either one
    // missing hides it.
    EXPECT_FALSE(editorial::emptyStateShowsAction(QStringLiteral("Book"), false));
    EXPECT_FALSE(editorial::emptyStateShowsAction(std::nullopt, true));
    EXPECT_TRUE(editorial::emptyStateShowsAction(QStringLiteral("Book"), true));
}

TEST(TabBar, IdentifiersAreThePrefixAndTheDecimalId)
{
    EXPECT_EQ(tabbar::tabIdentifier(0), QStringLiteral("lumaeTab-0"));
    EXPECT_EQ(tabbar::tabIdentifier(3), QStringLiteral("lumaeTab-3"));
    // A negative id keeps its minus sign, so the result has two hyphens in a row.
    EXPECT_EQ(tabbar::tabIdentifier(-2), QStringLiteral("lumaeTab--2"));
}

TEST(TabBar, GlyphFallsBackFromIconToSymbols)
{
    // The item starts with a custom icon, no unselected symbol and the selected symbol
    // "house.fill".
    LUMAETabItem item{0, QStringLiteral("Today"), QStringLiteral("lumae-tab-today"), std::nullopt, QStringLiteral("house.fill")};
    // When selected, the selected symbol is used at size 20 with the first flag false. When not
    // selected, the custom icon wins at size 21 with the first flag true. The last flag follows
    // the selection.
    EXPECT_EQ(tabbar::glyph(item, true), (TabGlyph{false, QStringLiteral("house.fill"), 20, true}));
    EXPECT_EQ(tabbar::glyph(item, false), (TabGlyph{true, QStringLiteral("lumae-tab-today"), 21, false}));
    item.icon.reset();
    item.unselectedSymbol = QStringLiteral("house");
    // Without an icon, the unselected symbol is drawn at 19. Without that too, the selected symbol
    // stands in, still at 19.
    EXPECT_EQ(tabbar::glyph(item, false), (TabGlyph{false, QStringLiteral("house"), 19, false}));
    item.unselectedSymbol.reset();
    EXPECT_EQ(tabbar::glyph(item, false), (TabGlyph{false, QStringLiteral("house.fill"), 19, false}));
}

TEST(TabBar, TappingTheSelectedTabChangesNothing)
{
    // Tapping the tab already selected yields nothing to apply. Any other tap yields the tapped
    // id.
    EXPECT_EQ(tabbar::selectionAfterTap(1, 1), std::nullopt);
    EXPECT_EQ(tabbar::selectionAfterTap(1, 3), 3);
    LUMAERules rules;
    // QML gets an invalid QVariant for "no change" and an int otherwise.
    EXPECT_FALSE(rules.tabSelectionAfterTap(2, 2).isValid());
    EXPECT_EQ(rules.tabSelectionAfterTap(2, 0).toInt(), 0);
}

TEST(TabBar, ItemsDifferWhenOnlyTheUnselectedSymbolDiffers)
{
    // Map a has no "unselectedSymbol" key, and b adds one. Its null "icon" becomes an empty
    // optional.
    const QVariantMap a{{"id", 1}, {"title", "Cal"}, {"icon", QVariant()}, {"selectedSymbol", "calendar"}};
    QVariantMap b = a;
    b.insert("unselectedSymbol", "calendar");
    EXPECT_EQ(LUMAETabItem::fromVariant(a), LUMAETabItem::fromVariant(a));
    // Equality takes the unselected symbol into account, so adding only that key makes the items
    // differ.
    EXPECT_NE(LUMAETabItem::fromVariant(a), LUMAETabItem::fromVariant(b));
    EXPECT_FALSE(LUMAETabItem::fromVariant(a).icon.has_value());
}

TEST(KitComponents, IdentifiersFallBackToTheTitle)
{
    // The identifier falls back to the title when none is given.
    EXPECT_EQ(kit::accordionIdentifier(QStringLiteral("More"), std::nullopt), QStringLiteral("More"));
    EXPECT_EQ(kit::accordionIdentifier(QStringLiteral("More"), QStringLiteral("logMoreOptionsAccordion")),
              QStringLiteral("logMoreOptionsAccordion"));
    // The subtitle shows only when it is present and not empty.
    EXPECT_FALSE(kit::accordionShowsSubtitle(QString()));
    EXPECT_FALSE(kit::accordionShowsSubtitle(std::nullopt));
    EXPECT_TRUE(kit::accordionShowsSubtitle(QStringLiteral("Details")));
    // The chevron turns 180 degrees for true and rests at 0 for false.
    EXPECT_DOUBLE_EQ(kit::accordionChevronRotation(true), 180.0);
    EXPECT_DOUBLE_EQ(kit::accordionChevronRotation(false), 0.0);
    EXPECT_EQ(kit::filterChipIdentifier(QStringLiteral("All"), std::nullopt), QStringLiteral("All"));
    EXPECT_EQ(kit::filterChipIdentifier(QStringLiteral("All"), QStringLiteral("packageFilter-all")),
              QStringLiteral("packageFilter-all"));
}

TEST(ChipToggle, CustomIconWinsOverTheSymbol)
{
    LUMAERules rules;
    // The kind is a string for QML: "icon" whenever an icon is given, even alongside a symbol;
    // "symbol" when only a symbol is given; "none" when neither is.
    EXPECT_EQ(rules.chipGlyphKind(QStringLiteral("lumae-icon-smile"), QStringLiteral("heart")), QStringLiteral("icon"));
    EXPECT_EQ(rules.chipGlyphKind(QVariant(), QStringLiteral("heart")), QStringLiteral("symbol"));
    EXPECT_EQ(rules.chipGlyphKind(QVariant(), QVariant()), QStringLiteral("none"));
}
