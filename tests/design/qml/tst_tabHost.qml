import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design

// The tab host both shells use: one fresh page per tab change, the new one fading in over the
// old one for the motion token's length, the old one gone once faded; nothing while inactive.
Item {
    id: scene
    width: 390
    height: 600

    Component {
        id: pageA
        Rectangle { objectName: "pageA" }
    }
    Component {
        id: pageB
        Rectangle { objectName: "pageB" }
    }
    Component {
        id: pageLast
        Rectangle { objectName: "pageLast" }
    }
    Component {
        id: hostComponent
        LUMAETabHost {
            anchors.fill: parent
            pages: [pageA, pageB, pageLast]
        }
    }

    TestCase {
        name: "LUMAETabHost"
        when: windowShown

        function cleanup() { Appearance.reduceMotion = false }

        function names(host) {
            const out = []
            for (let i = 0; i < host.children.length; ++i)
                out.push(host.children[i].objectName)
            return out.sort()
        }

        function test_theFirstPageShowsAtOnce() {
            const host = createTemporaryObject(hostComponent, scene)
            compare(names(host), ["pageA"])
            compare(host.current.opacity, 1)
            compare(host.current.width, host.width)
        }

        function test_aChangeCrossFadesToAFreshPageForTheTokensLength_data() {
            return [
                { tag: "full motion", reduce: false, duration: 200 },
                { tag: "reduce motion", reduce: true, duration: 80 },
            ]
        }
        function test_aChangeCrossFadesToAFreshPageForTheTokensLength(data) {
            Appearance.reduceMotion = data.reduce
            compare(LUMAEMotion.tabFadeDuration, data.duration)
            const host = createTemporaryObject(hostComponent, scene)
            const first = host.current
            host.currentIndex = 1
            const second = host.current
            compare(second.objectName, "pageB")
            compare(second.opacity, 0)
            compare(first.opacity, 1)
            compare(names(host), ["pageA", "pageB"])
            tryCompare(second, "opacity", 1)
            tryVerify(() => host.children.length === 1, data.duration + 1000)
            compare(names(host), ["pageB"])

            // Back to the first tab: a new page, not the old one.
            host.currentIndex = 0
            verify(host.current !== first)
            tryVerify(() => host.children.length === 1, data.duration + 1000)
            compare(names(host), ["pageA"])
        }

        function test_aQuickSecondChangeDropsThePageStillLeaving() {
            const host = createTemporaryObject(hostComponent, scene)
            host.currentIndex = 1
            host.currentIndex = 2
            wait(0) // the dropped page goes with the next deferred delete
            tryVerify(() => names(host).indexOf("pageA") < 0)
            compare(host.current.objectName, "pageLast")
            tryVerify(() => host.children.length === 1, 1200)
        }

        function test_anIndexOutsideTheListShowsTheLastPage_data() {
            return [{ tag: "beyond", index: 7 }, { tag: "negative", index: -1 }]
        }
        function test_anIndexOutsideTheListShowsTheLastPage(data) {
            const host = createTemporaryObject(hostComponent, scene, { currentIndex: data.index })
            compare(host.current.objectName, "pageLast")
        }

        function test_inactiveItShowsNothingAndComesBackWithoutAFade() {
            const host = createTemporaryObject(hostComponent, scene, { active: false })
            compare(host.children.length, 0)
            compare(host.current, null)
            host.currentIndex = 1
            compare(host.children.length, 0)
            host.active = true
            compare(names(host), ["pageB"])
            compare(host.current.opacity, 1)
            host.active = false
            compare(host.current, null)
            tryVerify(() => host.children.length === 0)
        }
    }
}
