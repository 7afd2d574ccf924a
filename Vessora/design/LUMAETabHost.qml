import QtQuick
import Vessora.Design

// The page area of a tabbed shell. It shows a page built from `pages[currentIndex]` (the last
// component for any index outside the list) and builds a fresh one on every change of the index:
// the new page fades in over the old one, which fades out and goes, so whatever was opened
// inside the old tab goes with it. While `active` is false it shows and builds nothing; turning
// it on shows the current tab at once, without a fade. The pages are its only children.
//
//     LUMAETabHost {
//         pages: [firstTab, secondTab]
//         currentIndex: controller.tab
//     }
Item {
    id: host

    // One Component per tab id.
    property list<Component> pages
    property int currentIndex: 0
    property bool active: true
    // The page shown now (null while inactive).
    readonly property Item current: pageState.current

    QtObject {
        id: pageState
        property Item current: null
    }

    function componentFor(index: int): Component {
        if (host.pages.length === 0)
            return null
        return host.pages[index >= 0 && index < host.pages.length ? index : host.pages.length - 1]
    }

    function show(animated: bool) {
        const old = pageState.current
        const component = host.componentFor(host.currentIndex)
        const item = component ? component.createObject(host) : null
        if (item) {
            item.anchors.fill = host
            item.opacity = animated ? 0 : 1
        }
        pageState.current = item
        if (animated) {
            fadeIn.target = item
            fadeIn.restart()
        }
        if (old) {
            if (animated) {
                host.dropLeaving()
                fadeOut.target = old
                fadeOut.restart()
            } else {
                old.destroy()
            }
        }
    }
    function clear() {
        host.dropLeaving()
        if (pageState.current)
            pageState.current.destroy()
        pageState.current = null
    }
    // The page still fading out from the change before goes at once.
    function dropLeaving() {
        fadeOut.stop()
        if (fadeOut.target)
            fadeOut.target.destroy()
        fadeOut.target = null
    }

    NumberAnimation {
        id: fadeIn
        property: "opacity"
        to: 1
        duration: LUMAEMotion.tabFadeDuration
        easing: LUMAEMotion.tabFadeEasing
    }
    NumberAnimation {
        id: fadeOut
        property: "opacity"
        to: 0
        duration: LUMAEMotion.tabFadeDuration
        easing: LUMAEMotion.tabFadeEasing
        onFinished: {
            if (target)
                target.destroy()
            target = null
        }
    }

    onCurrentIndexChanged: {
        if (host.active)
            host.show(true)
    }
    onActiveChanged: {
        if (host.active)
            host.show(false)
        else
            host.clear()
    }
    Component.onCompleted: {
        if (host.active)
            host.show(false)
    }
}
