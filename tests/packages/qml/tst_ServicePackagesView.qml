import QtQuick
import QtTest
import Vessora.Core
import Vessora.Packages

// The package screen: the all filter's hero and carousel, the counter, dots and hint, a
// category change, and the detail overlay that hides the list.
Item {
    id: testCase
    width: 390
    height: 844

TestCase {
    name: "ServicePackagesView"
    when: windowShown

    Component {
        id: packagesComponent
        ServicePackagesView {
            width: testCase.width
            height: testCase.height
        }
    }

    function makeScreen() {
        const view = createTemporaryObject(packagesComponent, testCase, { store: fixture.makeStore({}) })
        verify(view)
        waitForRendering(view)
        return view
    }
    function tapItem(root, name) {
        const item = findChild(root, name)
        verify(item, name)
        wait(30) // lets the layouts settle after the last change
        mouseClick(item)
        return item
    }

    function test_allFilterShowsHeroAndCarousel() {
        const view = makeScreen()
        compare(view.screenName, "ServicePackages")
        verify(findChild(view, "servicePackage-cycle-hormone-balance"))
        verify(findChild(view, "servicePackagesCarousel"))
        compare(findChild(view, "servicePackagesCarouselCounter").text, "1/3")
        compare(findChild(view, "servicePackagesSwipeHintText").visible, true)
        const carousel = findChild(view, "servicePackagesCarousel")
        const first = findChild(carousel, "servicePackage-essential-gyne-check")
        compare(first.width, 302)
        verify(findChild(carousel, "servicePackage-period-comfort-pelvic"))
        verify(findChild(carousel, "servicePackage-personal-care-consult"))
    }

    function test_dotsPageAndTheLastCardHasNoHint() {
        const view = makeScreen()
        findChild(view, "servicePackagesScreen").contentY = 500
        tapItem(view, "servicePackagesCarouselDot-2")
        compare(view.controller.carouselIndex, 2)
        compare(findChild(view, "servicePackagesCarouselCounter").text, "3/3")
        compare(findChild(view, "servicePackagesSwipeHintText").visible, false)
        const row = findChild(view, "servicePackagesCarousel")
        tryVerify(() => Math.abs(row.contentX - (row.contentWidth - row.width)) < 1)

        tapItem(view, "servicePackagesCarouselDot-1")
        compare(findChild(view, "servicePackagesCarouselCounter").text, "2/3")
        compare(findChild(view, "servicePackagesCarouselDot-1").Accessible.name,
                view.controller.dotLabel(1))
    }

    function test_categoryChangeResetsTheCarousel() {
        const view = makeScreen()
        view.controller.activeCarouselPackageID = "personal-care-consult"
        tapItem(view, "packageFilter-screening")
        tryVerify(() => findChild(view, "servicePackagesCarousel") === null)
        verify(!findChild(view, "servicePackage-cycle-hormone-balance"))
        verify(findChild(view, "servicePackage-essential-gyne-check"))
        tapItem(view, "packageFilter-all")
        tryVerify(() => findChild(view, "servicePackagesCarousel") !== null)
        compare(findChild(view, "servicePackagesCarouselCounter").text, "1/3")
    }

    function test_openingAPackageHidesTheListAndShowsBadges() {
        const view = makeScreen()
        tapItem(view, "servicePackage-cycle-hormone-balance")
        tryVerify(() => findChild(view, "servicePackageDetail") !== null)
        const list = findChild(view, "servicePackagesScreen")
        compare(list.opacity, 0)
        compare(list.enabled, false)
        compare(findChild(view, "servicePackagesNavigationBar").visible, false)
        const detail = findChild(view, "servicePackageDetail")
        compare(findChild(detail, "packageDetailPopularBadge").visible, true)
        compare(findChild(detail, "packageDetailExampleBadge").visible, true)
        verify(findChild(detail, "packages.item.hormone.h1"))
        tapItem(detail, "packageDetailDone")
        tryVerify(() => findChild(view, "servicePackageDetail") === null)
        compare(list.opacity, 1)
        compare(findChild(view, "servicePackagesNavigationBar").visible, true)

        tapItem(view, "packageFilter-screening")
        tapItem(view, "servicePackage-essential-gyne-check")
        tryVerify(() => findChild(view, "servicePackageDetail") !== null)
        compare(findChild(view, "packageDetailPopularBadge").visible, false)
        compare(findChild(view, "packageDetailExampleBadge").visible, true)
    }
}
}
