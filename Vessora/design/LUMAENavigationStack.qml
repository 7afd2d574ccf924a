import QtQuick
import QtQuick.Controls.Basic
import Vessora.Design

// A navigation stack of the app's tabs and screens: `show` pushes a screen, which takes the
// keyboard (Tab goes on to its first control); `back` pops the top screen and hands the keyboard
// to the control that opened it, with the focus ring when the keyboard had opened it (a card
// opened by a click gets the focus without the ring). Escape goes back from any pushed screen
// unless something in it takes Escape first (an overlay of its own, a sheet over the window).
// A pushed screen's `closeRequested` goes back, and so does its back button, which asks `back` of
// the stack it stands on (`StackView.view`).
StackView {
    id: stack

    // Pushes `screen` built with `properties`; answers the new screen, or null.
    function show(screen: Component, properties: var): Item {
        if (!screen)
            return null
        openers.enter()
        const item = stack.push(screen, properties ? properties : {})
        if (!item) {
            openers.leave()
            return null
        }
        item.forceActiveFocus()
        if (item.closeRequested)
            item.closeRequested.connect(() => {
                if (stack.currentItem === item)
                    stack.back()
            })
        return item
    }

    // Pops the top screen; false when only the first screen is left.
    function back(): bool {
        if (stack.depth <= 1)
            return false
        stack.pop()
        openers.leave()
        return true
    }

    Keys.onEscapePressed: event => { event.accepted = stack.back() }
    // Tab from the shown screen itself (it holds the keyboard as it comes, but is no stop of its
    // own) goes on from it: to its first control, or back from it; Qt Quick would start from the
    // first stop of the whole window instead.
    Keys.onTabPressed: event => { event.accepted = stack.tabFromFocus(!(event.modifiers & Qt.ShiftModifier)) }
    Keys.onBacktabPressed: event => { event.accepted = stack.tabFromFocus(false) }
    function tabFromFocus(forward: bool): bool {
        const from = stack.Window.activeFocusItem
        const next = from ? from.nextItemInFocusChain(forward) : null
        if (!next || next === from)
            return false
        next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        return true
    }

    LUMAEFocusReturn {
        id: openers
        scope: stack
    }
}
