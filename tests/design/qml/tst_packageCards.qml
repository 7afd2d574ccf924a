import QtQuick
import QtTest
import Vessora.Design

// The hero card keeps its whole duration on a phone-wide window: long texts wrap, never cut,
// and between the duration's phrases rather than inside one.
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

    // The featured card of the packages screen on a phone, with its Vietnamese price.
    LUMAEPackageHeroCard {
        id: featured
        x: 20
        y: 360
        width: 350
        artwork: "LUMAEPkgCycleHormone"
        category: "Cân bằng"
        popularBadge: "Được chọn nhiều"
        title: "Cân bằng chu kỳ & nội tiết"
        summary: "Liệu trình 5 buổi giúp bạn hiểu và ổn định nhịp chu kỳ."
        duration: "5 buổi · 60 phút mỗi buổi"
        price: "Từ 1.450.000 ₫"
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
            frames.waitFor(hero)
            verify(!text.truncated)
            compare(text.font.pixelSize, 13)
            verify(text.contentWidth <= text.width + 0.5)
            verify(text.contentHeight <= text.height + 0.5)
        }

        // Too long for one line beside the price, the duration breaks between its phrases
        // ("5 buổi ·" over "60 phút mỗi buổi"), never inside one, so no word sits alone.
        function test_theDurationKeepsItsPhrasesTogether() {
            const text = findChild(featured, "heroDuration")
            frames.waitFor(featured)
            verify(text.lineCount > 1, "fits on one line: the case does not arise")
            compare(text.text.split("\n"), ["5 buổi ·", "60 phút mỗi buổi"])
            compare(text.lineCount, 2)
            verify(text.contentWidth <= text.width + 0.5)
        }
    }
}
