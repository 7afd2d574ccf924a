import QtQuick
import QtTest
import Vessora.Design

// The hero card keeps its whole duration on a phone-wide window: long texts wrap, never cut.
Item {
    id: root
    width: 390
    height: 700

    LUMAEPackageHeroCard {
        id: hero
        x: 16
        width: 358
        artwork: "LUMAEPkgCycleHormone"
        category: "Balance"
        popularBadge: "Popular"
        title: "Cycle & hormone balance"
        summary: "Five sessions to understand and steady your cycle."
        price: "From 1,450,000 ₫"
    }

    TestCase {
        name: "PackageCards"
        when: windowShown

        function test_heroDurationIsNeverCut_data() {
            return [
                { tag: "English", duration: "5 sessions · 60 minutes each" },
                { tag: "Vietnamese", duration: "5 buổi · 60 phút mỗi buổi" },
                { tag: "long", duration: "5 sessions · 60 minutes each, weekday mornings only" },
            ]
        }

        function test_heroDurationIsNeverCut(data) {
            hero.duration = data.duration
            const text = findChild(hero, "heroDuration")
            verify(text)
            waitForRendering(hero)
            verify(!text.truncated)
            compare(text.font.pixelSize, 13)
            verify(text.contentWidth <= text.width + 0.5)
            verify(text.contentHeight <= text.height + 0.5)
        }
    }
}
