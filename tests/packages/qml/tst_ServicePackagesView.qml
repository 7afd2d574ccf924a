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
        frames.waitFor(view)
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

    function test_aCardReachedByTabBecomesTheActiveOne() {
        const view = makeScreen()
        const carousel = findChild(view, "servicePackagesCarousel")
        const last = findChild(carousel, "servicePackage-personal-care-consult")
        last.children[0].item.forceActiveFocus(Qt.TabFocusReason)
        compare(view.controller.carouselIndex, 2)
        compare(findChild(view, "servicePackagesCarouselCounter").text, "3/3")
        compare(findChild(view, "servicePackagesCarouselDot-2").Accessible.selected, true)
        const first = findChild(carousel, "servicePackage-essential-gyne-check")
        first.children[0].item.forceActiveFocus(Qt.BacktabFocusReason)
        compare(findChild(view, "servicePackagesCarouselCounter").text, "1/3")
        tryVerify(() => carousel.contentX < 1)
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
        // It stops taking touches at once and fades out under the overlay.
        compare(list.enabled, false)
        tryCompare(list, "opacity", 0)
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

    // Opening flies the artwork and the title in from the card; closing flies them back and
    // fades the overlay out before it goes. Under reduce motion both only fade, briefly.
    function test_overlayFliesInAndOutOfTheCard_data() {
        return [
            { tag: "motion", reduceMotion: false, flies: true, duration: 0 },
            { tag: "reduce motion", reduceMotion: true, flies: false, duration: 120 },
        ]
    }
    function test_overlayFliesInAndOutOfTheCard(data) {
        fixture.setReduceMotion(data.reduceMotion)
        try {
            const view = makeScreen()
            const card = findChild(view, "servicePackage-cycle-hormone-balance")
            wait(600) // the cards' entrance has settled
            tapItem(view, "servicePackage-cycle-hormone-balance")
            let detail = null
            tryVerify(() => (detail = findChild(view, "servicePackageDetail")) !== null)
            const open = findChild(detail, "packageDetailOpenTransition")
            tryVerify(() => detail.opened)
            const art = findChild(detail, "packageDetailArtworkFlight")
            const title = findChild(detail, "packageDetailTitleFlight")
            compare(art.canFly, data.flies)
            compare(title.canFly, data.flies)
            if (data.flies) {
                // The artwork starts exactly over the card's banner.
                const hero = findChild(detail, "packageDetailHero")
                const cardArt = findChild(card, "packageCardArtwork")
                const fromInView = cardArt.mapToItem(view, 0, 0)
                // Where the hero stands without its flight.
                const heroInView = hero.parent.mapToItem(view, hero.x, hero.y)
                fuzzyCompare(art.from.x + heroInView.x, fromInView.x, 1)
                fuzzyCompare(art.from.y + heroInView.y, fromInView.y, 1)
                fuzzyCompare(art.from.width, cardArt.width, 1)
            } else {
                compare(open.animations[0].duration, data.duration)
            }
            tryVerify(() => !open.running && detail.opacity === 1 && detail.flight === 1)

            tapItem(detail, "packageDetailDone")
            // The screen lets the package go at once and fades back in under the leaving
            // overlay, which stays for its transition.
            compare(view.controller.overlayOpen, false)
            const screen = findChild(view, "servicePackagesScreen")
            verify(screen.opacity < 1)
            verify(findChild(view, "servicePackageDetail") === detail)
            verify(detail.closing)
            const close = findChild(detail, "packageDetailCloseTransition")
            verify(close.running)
            if (data.flies)
                verify(art.canFly)
            tryVerify(() => findChild(view, "servicePackageDetail") === null)
            tryCompare(screen, "opacity", 1)
        } finally {
            fixture.setReduceMotion(false)
        }
    }

    // The category change and the carousel's move to a dot's card run on their springs, and on
    // the short ease-out under reduce motion.
    function test_categoryAndDotAnimationsFollowReduceMotion() {
        const view = makeScreen()
        const fade = findChild(view, "servicePackagesCategoryAnimation")
        const scroll = findChild(view, "servicePackagesCarouselScroll")
        verify(fade.duration > 200)
        verify(scroll.duration > 200)
        fixture.setReduceMotion(true)
        try {
            compare(fade.duration, 120)
            compare(scroll.duration, 120)
            findChild(view, "servicePackagesScreen").contentY = 500
            tapItem(view, "servicePackagesCarouselDot-1")
            verify(scroll.running)
            const row = findChild(view, "servicePackagesCarousel")
            tryVerify(() => !scroll.running && row.contentX > 0)
        } finally {
            fixture.setReduceMotion(false)
        }
    }
}
}
