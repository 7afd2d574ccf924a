// The package screen's state: the filter, featured and other packages, the carousel's
// position, the detail overlay and the screen name.
#include "core/AppStore.h"
#include "packages/ServicePackagesController.h"
#include "support/CheckedModels.h"
#include "support/FakePlatform.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vessora::packages;
using vessora::core::AppLanguage;
using vessora::core::AppStore;
using vessora::testing::FakePlatform;

namespace {

// Each test gets a fake platform with Vietnamese chosen, an AppStore built on it, and a controller
// bound to that store. Members are destroyed in reverse order, so the controller goes before the
// store it points at.
class ServicePackagesControllerTest : public ::testing::Test {
protected:
    ServicePackagesControllerTest()
    {
        // The language is set before the store is built, so the first texts are Vietnamese. The
        // language test then switches to English and expects every text to change.
        fake.preferences.setValue(QStringLiteral("app-language"), QStringLiteral("vi"));
        // The facilities must be taken before the store is built from them; the declaration order
        // of the members matches this.
        facilities = fake.platform();
        store = std::make_unique<AppStore>(facilities);
        screen.setStore(store.get());
    }
    // Returns the identifiers of the chip rows marked selected. The tests expect exactly one at a
    // time.
    QStringList selectedChips() const
    {
        QStringList out;
        for (const TextRow &r : screen.chips()->rows())
            if (r.selected)
                out.append(r.identifier);
        return out;
    }

    FakePlatform fake;
    vessora::platform::Platform facilities;
    std::unique_ptr<AppStore> store;
    ServicePackagesController screen;
    // Built from the controller's chips, featured and others models, so it must be declared after
    // the controller.
    const vessora::testing::CheckedModels checkedScreen{screen.chips(), screen.featured(), screen.others()};
};

} // namespace

TEST_F(ServicePackagesControllerTest, AllFilterShowsThePopularHeroAndACarouselOfThree)
{
    // Appearing with no chip chosen means the all filter. The popular package goes to the featured
    // hero, the other three form the carousel in catalogue order, and the first card is active.
    screen.appear();
    EXPECT_EQ(screen.screenName(), "ServicePackages");
    EXPECT_EQ(screen.featured()->ids(), QStringList({"cycle-hormone-balance"}));
    EXPECT_TRUE(screen.featured()->rows().first().popular);
    EXPECT_EQ(screen.others()->ids(),
              QStringList({"essential-gyne-check", "period-comfort-pelvic", "personal-care-consult"}));
    EXPECT_TRUE(screen.showsCarousel());
    EXPECT_EQ(screen.activeCarouselPackageID(), "essential-gyne-check");
    EXPECT_EQ(screen.carouselCounter(), "1/3");
    EXPECT_TRUE(screen.carouselMoreToRight());
    EXPECT_EQ(selectedChips(), QStringList({"packageFilter-all"}));
    // Row identifiers are "servicePackage-" followed by the package id.
    EXPECT_EQ(screen.others()->rows().first().identifier, "servicePackage-essential-gyne-check");
}

TEST_F(ServicePackagesControllerTest, EachCategoryShowsItsPackages)
{
    // Each raw category and its expected split. The popular package is featured only under its own
    // category, balance, and there it has no others beside it.
    const struct {
        const char *raw;
        QStringList featured;
        QStringList others;
    } table[] = {
        {"balance", {"cycle-hormone-balance"}, {}},
        {"screening", {}, {"essential-gyne-check"}},
        {"recovery", {}, {"period-comfort-pelvic"}},
        {"consultation", {}, {"personal-care-consult"}},
    };
    for (const auto &row : table) {
        screen.selectCategory(QLatin1String(row.raw));
        EXPECT_EQ(screen.selectedCategory(), row.raw);
        EXPECT_EQ(screen.featured()->ids(), row.featured) << row.raw;
        EXPECT_EQ(screen.others()->ids(), row.others) << row.raw;
        // Every single category has at most one other package, so none of them shows the carousel.
        // The single-other layout shows exactly when there is one.
        EXPECT_FALSE(screen.showsCarousel()) << row.raw;
        EXPECT_EQ(screen.showsSingleOther(), row.others.size() == 1) << row.raw;
        // The chip's identifier is "packageFilter-" followed by the raw category.
        EXPECT_EQ(selectedChips(), QStringList({QStringLiteral("packageFilter-") + row.raw}));
    }
}

// A notch of the sideways wheel moves the carousel a card; it stops at its first and last cards.
TEST_F(ServicePackagesControllerTest, CarouselStepsACardAtATimeAndStopsAtItsEnds)
{
    // Steps clamp to the first and last cards. Five steps forward from the first card end on the
    // third, not past it.
    const struct {
        const char *from;
        int steps;
        const char *to;
    } table[] = {
        {"essential-gyne-check", 1, "period-comfort-pelvic"},
        {"period-comfort-pelvic", 1, "personal-care-consult"},
        {"personal-care-consult", 1, "personal-care-consult"},
        {"personal-care-consult", -1, "period-comfort-pelvic"},
        {"essential-gyne-check", -1, "essential-gyne-check"},
        {"essential-gyne-check", 5, "personal-care-consult"},
        {"personal-care-consult", -5, "essential-gyne-check"},
    };
    screen.appear();
    ASSERT_EQ(screen.others()->ids(),
              QStringList({"essential-gyne-check", "period-comfort-pelvic", "personal-care-consult"}));
    for (const auto &row : table) {
        // Each row sets its own starting card, so no row depends on where the previous one left
        // off.
        screen.setActiveCarouselPackageID(QLatin1String(row.from));
        screen.stepCarousel(row.steps);
        EXPECT_EQ(screen.activeCarouselPackageID(), row.to) << row.from << " " << row.steps;
    }
}

TEST_F(ServicePackagesControllerTest, CarouselPagesAndACategoryChangeStartsItAgain)
{
    screen.appear();
    // A 390 window gives cards of 302, so index 1 sits at 314, and 580 is the scroll maximum for
    // three cards.
    const double w = screen.cardWidth(390);
    // An offset at the maximum lands on the last card, and the counter then reads "3/3".
    screen.carouselScrolled(580, w, 580);
    EXPECT_EQ(screen.activeCarouselPackageID(), "personal-care-consult");
    EXPECT_EQ(screen.carouselCounter(), "3/3");
    EXPECT_FALSE(screen.carouselMoreToRight());

    // Setting the id directly, as a dot tap does, also moves the index and the offset that the
    // view scrolls to.
    screen.setActiveCarouselPackageID("period-comfort-pelvic"); // a dot tap
    EXPECT_EQ(screen.carouselIndex(), 1);
    EXPECT_DOUBLE_EQ(screen.carouselOffset(w), w + 12);

    // Appearing again does not reset the carousel to its first card.
    screen.appear(); // a set position stays
    EXPECT_EQ(screen.activeCarouselPackageID(), "period-comfort-pelvic");

    // The spy shows that choosing the chip already in effect (the empty category, all) emits
    // nothing and keeps the active card.
    QSignalSpy category(&screen, &ServicePackagesController::selectedCategoryChanged);
    screen.selectCategory(""); // the chip already selected
    EXPECT_EQ(category.count(), 0);
    EXPECT_EQ(screen.activeCarouselPackageID(), "period-comfort-pelvic");

    // Recovery's only other card is the active one, so the id stays. Balance has no others, so the
    // id becomes empty. Back on all, the empty id falls to the first card, and the counter reads
    // "1/3".
    screen.selectCategory("recovery");
    EXPECT_EQ(screen.activeCarouselPackageID(), "period-comfort-pelvic");
    screen.selectCategory("balance");
    EXPECT_EQ(screen.activeCarouselPackageID(), "");
    screen.selectCategory("");
    EXPECT_EQ(screen.activeCarouselPackageID(), "essential-gyne-check");
    EXPECT_EQ(screen.carouselCounter(), "1/3");

    // An id that is not among the carousel's packages reads as index 0.
    screen.setActiveCarouselPackageID("cycle-hormone-balance"); // not among the others
    EXPECT_EQ(screen.carouselIndex(), 0);
}

TEST_F(ServicePackagesControllerTest, OpeningAPackageFillsTheOverlayWithItsBadges)
{
    // The popular flag and the artwork expected for each opened package.
    const struct {
        const char *id;
        bool popular;
        const char *artwork;
    } table[] = {{"cycle-hormone-balance", true, "LUMAEPkgCycleHormone"},
                 {"essential-gyne-check", false, "LUMAEPkgGynecology"}};
    for (const auto &row : table) {
        screen.openPackage(row.id);
        EXPECT_TRUE(screen.overlayOpen());
        EXPECT_EQ(screen.activePackageID(), row.id);
        const ServicePackageDetail *d = screen.detail();
        EXPECT_EQ(d->showsPopularBadge(), row.popular) << row.id;
        // The example badge shows for every package in the table, popular or not.
        EXPECT_TRUE(d->showsExampleBadge());
        EXPECT_EQ(d->artwork(), row.artwork);
        EXPECT_EQ(d->highlights()->rowCount(), 3);
        EXPECT_FALSE(d->title().isEmpty());
        screen.closePackage();
        EXPECT_FALSE(screen.overlayOpen());
        EXPECT_EQ(screen.activePackageID(), "");
        // The detail pointer is taken before closing. The detail keeps its package id after close,
        // so a closing overlay can still show its content while activePackageID is already empty.
        EXPECT_EQ(d->packageId(), row.id) << "the leaving overlay still shows its package";
    }
    // An unknown id leaves the overlay closed.
    screen.openPackage("no-such-package");
    EXPECT_FALSE(screen.overlayOpen());
}

TEST_F(ServicePackagesControllerTest, LanguageChangeRedrawsCardsChipsAndDetail)
{
    // The package is opened first so the detail already holds a title when the language changes.
    screen.openPackage("cycle-hormone-balance");
    const QString title = screen.detail()->title();
    const QString card = screen.others()->rows().first().title;
    const QString chip = screen.chips()->rows().first().text;
    // Changing the store's language must redraw the open detail, the cards and the chips without
    // any call on the controller.
    store->setLanguage(AppLanguage::en);
    EXPECT_NE(screen.detail()->title(), title);
    EXPECT_NE(screen.others()->rows().first().title, card);
    EXPECT_NE(screen.chips()->rows().first().text, chip);
    // The dot label uses one-based numbering: dot 1 is read as 2 of 3.
    EXPECT_EQ(screen.dotLabel(1), vessora::core::localizedFormat(QStringLiteral("packages.carousel.a11y_dot"),
                                                                 AppLanguage::en, 2, 3));
}
