import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Vessora.Design

// The app's one modal sheet. While `shown` is true it rises from the bottom edge over a dimmed
// window, in one of four presentations: the large sheet (nearly the window's height), the
// medium sheet (half the window, taller when its content needs it, with `contentHeight`), a
// card that fits its content (`contentHeight`) inset by `edgeInset`, or a full-screen cover.
// Under reduce motion it fades in and out in place instead of sliding.
//
// Escape closes the topmost sheet at once; a press outside it or a downward drag of its top
// edge closes a sheet too (not the cover, which only Escape and its own controls close). Any
// of these emits `dismissed`, for the owner to lower its flag; lowering `shown` closes it as
// well. The sheet takes the keyboard focus when it opens (`initialFocusItem`, else its first
// control, unless a control inside it took the focus while it rose), keeps Tab and every other
// key from the page behind it, and hands the focus back to `opener` (by default whatever held it
// when the sheet opened) as it starts to close. Screen readers meet it as a dialog named by `title`.
//
// The content is either written inside the sheet, or built anew for every opening from
// `content` with `contentProperties` as they are at that moment (`shownItem` while shown). Built
// content may offer a `closeRequested` signal, which closes the sheet; content that holds
// unsaved edits (its `holdsEdits` is true, with a `requestClose()` and an `asking` flag while a
// question of its own is up) is asked instead of being closed by Escape, a press outside or a
// drag, and closes the sheet itself through `closeRequested` when it may.
Dialog {
    id: sheet

    enum Presentation { Large, Medium, Fit, Cover }

    property bool shown: false
    property int presentation: LUMAESheet.Large
    // The medium sheet and the fitted card take the popup's `contentHeight` (the content's
    // own height) as the height their content needs.
    // Space kept free at the sides and below a fitted card.
    property real edgeInset: 0
    // Every sheet rising from the bottom edge has the same rounded top corners; its content is
    // kept inside them.
    property real cornerRadius: LUMAERadius.sheet
    property bool dragIndicator: false
    property color scrimColor: LUMAEPalette.accentOutline
    property Component content: null
    property var contentProperties: ({})
    // The item that takes the focus when the sheet opens; when null, the built content's own
    // `initialFocusItem` if it names one, else its first control.
    property Item initialFocusItem: null
    // The item the focus goes back to when the sheet closes; when null, the item that held
    // the focus as the sheet opened.
    property Item opener: null

    // The content built for the current opening, or null.
    property Item shownItem: null
    // Whether the shown content holds unsaved edits and decides itself how it closes.
    property bool guarded: false
    // Whether the content has a popup of its own open over the sheet (its question, a menu),
    // which takes Escape and the presses outside it itself.
    property bool contentBusy: false
    readonly property bool cover: presentation === LUMAESheet.Cover
    signal dismissed()
    // Escape, a press outside or a drag while the content holds edits.
    signal closeAsked()

    // The item that held the focus when the sheet opened, and whether the keyboard had put it there.
    LUMAEFocusReturn { id: focusBefore }
    // The content's requestClose while it is guarded, connected to closeAsked.
    property var askToClose: null
    // Whether the press the overlay last reported fell inside the sheet.
    property bool pressedInside: false

    // Whether the sheet is rising or going down (or, under reduce motion, fading in or out).
    property bool moving: false

    parent: T.Overlay.overlay
    // The cover fills the window: nothing behind it can be reached anyway. A modal cover would
    // keep the wheel from a sheet raised over it, which the window's overlay may list after it.
    // While it moves, the page that shows above it is shielded by `coverShield` instead.
    modal: !cover
    dim: !cover
    focus: true
    closePolicy: guarded ? T.Popup.NoAutoClose
                         : cover ? T.Popup.CloseOnEscape : T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    header: null
    footer: null
    padding: 0
    topPadding: dragIndicator ? LUMAESpacing.small : 0
    x: cover ? 0 : edgeInset
    y: restingY
    width: parent ? parent.width - 2 * x : 0
    height: {
        if (!parent)
            return 0
        switch (presentation) {
        case LUMAESheet.Cover:
            return parent.height
        // Whole pixels: the content is drawn through the rounded top, and text between pixels
        // comes out blurred.
        case LUMAESheet.Medium:
            return Math.round(Math.min(parent.height - LUMAESpacing.medium,
                                       Math.max(parent.height * 0.5, contentHeight + LUMAESpacing.large)))
        case LUMAESheet.Fit:
            return Math.round(Math.min(parent.height - edgeInset, contentHeight))
        default:
            return Math.round(parent.height * 0.94)
        }
    }

    T.Overlay.modal: Rectangle {
        // The scrim stays just under its sheet when the sheet's level changes (Qt sets the
        // level only as the scrim is made).
        z: sheet.z
        color: sheet.scrimColor
        Behavior on opacity { NumberAnimation { duration: LUMAEMotion.fadeDuration; easing: LUMAEMotion.fadeEasing } }
    }

    background: Rectangle {
        color: LUMAEPalette.background
        radius: sheet.cover ? 0 : sheet.cornerRadius
        // A sheet reaches the bottom edge: its lower corners are square.
        Rectangle {
            visible: sheet.edgeInset === 0
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius
            color: parent.color
        }
    }

    // While the cover rises or goes down, the page shows above it: the presses there are the
    // cover's, as the other sheets' are. A shield under the cover takes them rather than the
    // cover turning modal for the while, which would also let Tab out of it once it turned back.
    // The wheel goes on to what lies under the pointer. The shield is in the overlay only while
    // it is needed: an overlay with any item in it takes the window's presses itself.
    MouseArea {
        id: coverShield
        parent: sheet.cover && sheet.moving ? sheet.parent : null
        anchors.fill: parent
        z: sheet.z - 0.5
        acceptedButtons: Qt.AllButtons
    }

    Item {
        id: holder
        anchors.fill: parent
    }
    // Content that paints up to its top edge (a bar, a full-bleed background) is cut to the
    // sheet's rounded top corners: while the sheet shows, its picture is drawn through the
    // sheet's shape instead of the content itself, which still takes every press and key. The
    // software scene graph cannot draw that shape: there the content keeps its square corners.
    readonly property bool roundsContent: sheet.visible && !sheet.cover && sheet.background !== null
                                          && sheet.cornerRadius > 0 && holder.GraphicsInfo.api !== GraphicsInfo.Software
    // The content's picture, kept up to date but shown only through the shape below (an
    // invisible source would stop updating, so it sits in an empty clip instead).
    Item {
        width: 0
        height: 0
        clip: true
        ShaderEffectSource {
            id: holderPicture
            width: holder.width
            height: holder.height
            sourceItem: sheet.roundsContent ? holder : null
            hideSource: true
        }
    }
    LUMAERoundedTop {
        anchors.fill: holder
        visible: sheet.roundsContent
        source: holderPicture
        cornerRadius: sheet.cornerRadius
        topInset: sheet.topPadding
    }

    // The grabber, and the strip along the top edge that a downward drag closes the sheet by.
    // It lies over the content and takes only drags: taps pass on to the content below.
    Item {
        visible: !sheet.cover
        y: -sheet.topPadding
        width: parent.width
        height: LUMAESpacing.xLarge
        z: 2
        Rectangle {
            objectName: "sheetDragIndicator"
            visible: sheet.dragIndicator
            anchors.horizontalCenter: parent.horizontalCenter
            y: LUMAESpacing.xSmall
            width: 36
            height: 5
            radius: height / 2
            color: LUMAEPalette.outlineBold
        }
        DragHandler {
            target: null
            xAxis.enabled: false
            onActiveChanged: if (!active && centroid.scenePosition.y - centroid.scenePressPosition.y > 40)
                                 sheet.dismissByUser()
        }
    }

    // --- Closing --------------------------------------------------------------------------------
    // A drag, or Escape and a press outside while the content holds edits.
    function dismissByUser() {
        if (!sheet.opened)
            return
        if (sheet.guarded) {
            if (!sheet.contentBusy)
                sheet.closeAsked()
        } else {
            sheet.close()
        }
    }
    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: sheet.guarded && sheet.opened
        onActivated: sheet.dismissByUser()
    }
    // The overlay reports every press while a popup shows, inside the sheet or not, before the
    // press reaches the sheet's items; the watcher on top of the content sees the ones inside
    // (and passes them on), so the press is judged once it has been delivered.
    T.Overlay.onPressed: {
        if (!sheet.guarded || !sheet.opened || sheet.contentBusy || sheet.cover)
            return
        sheet.pressedInside = false
        pressJudge.restart()
    }
    Timer {
        id: pressJudge
        interval: 0
        onTriggered: {
            if (!sheet.pressedInside)
                sheet.dismissByUser()
            sheet.pressedInside = false
        }
    }
    Item {
        anchors.fill: parent
        z: 1
        PointHandler {
            acceptedButtons: Qt.AllButtons
            onActiveChanged: if (active) sheet.pressedInside = true
        }
    }

    // --- Motion ---------------------------------------------------------------------------------
    // Both ends are spelled out: a transition of a popup has no state change to take an end
    // from, and the exit leaves `y` below the window, where an enter without a `to` would
    // leave the next opening (a dimmed window and no sheet).
    readonly property real restingY: parent ? Math.round(parent.height - height - (cover ? 0 : edgeInset)) : 0
    readonly property real hiddenY: LUMAEMotion.reduceMotion ? restingY : (parent ? parent.height : 0)
    enter: Transition {
        NumberAnimation { property: "y"; from: sheet.hiddenY; to: sheet.restingY; duration: LUMAEMotion.sheetDuration; easing: LUMAEMotion.sheetEasing }
        NumberAnimation { property: "opacity"; from: LUMAEMotion.reduceMotion ? 0 : 1; to: 1; duration: LUMAEMotion.sheetDuration; easing: LUMAEMotion.sheetEasing }
    }
    exit: Transition {
        NumberAnimation { property: "y"; from: sheet.restingY; to: sheet.hiddenY; duration: LUMAEMotion.sheetDuration; easing: LUMAEMotion.sheetEasing }
        NumberAnimation { property: "opacity"; from: 1; to: LUMAEMotion.reduceMotion ? 0 : 1; duration: LUMAEMotion.sheetDuration; easing: LUMAEMotion.sheetEasing }
    }

    // Whether `item` lies inside the sheet.
    function holds(item: Item): bool {
        for (let p = item; p; p = p.parent) {
            if (p === sheet.contentItem)
                return true
        }
        return false
    }

    // --- Opening and closing --------------------------------------------------------------------
    onShownChanged: sync()
    onContentChanged: sync()
    // A sheet raised before its item reaches a window opens once it is there.
    onParentChanged: sync()
    Component.onCompleted: sync()

    function sync() {
        if (!parent)
            return
        if (shown && !opened && !visible)
            open()
        else if (!shown && visible)
            close()
    }

    onAboutToShow: {
        sheet.moving = true
        focusBefore.remember()
        // The control that had the keyboard when the sheet last closed keeps its place in the
        // sheet's focus scope, and would take the keyboard back as the sheet opens, as if it had
        // been reached while the sheet rose: the sheet's own content item holds that place now,
        // so each opening lands where the first did.
        sheet.contentItem.focus = true
        const item = sheet.content ? sheet.content.createObject(holder, sheet.contentProperties) : null
        if (!item)
            return
        item.anchors.fill = holder
        sheet.shownItem = item
        if (item.closeRequested)
            item.closeRequested.connect(sheet.close)
        if (item.holdsEdits !== undefined && item.requestClose) {
            sheet.askToClose = item.requestClose
            sheet.closeAsked.connect(sheet.askToClose)
            sheet.guarded = Qt.binding(() => item.holdsEdits)
            sheet.contentBusy = Qt.binding(() => item.asking === true)
        }
    }
    onOpened: {
        sheet.moving = false
        // Risen, the sheet follows the window's size again.
        sheet.y = Qt.binding(() => sheet.restingY)
        // A control the user already reached while the sheet rose (a click in a text box, say)
        // keeps the keyboard: what is being typed must not land on another control. So does a
        // heading the content landed the keyboard on (a result that took its questions' place
        // while the sheet still rose on a slow machine): only a deliberate landing puts it there.
        const current = sheet.contentItem.Window.activeFocusItem
        if (current && (current.activeFocusOnTab || LUMAEScreenFocus.readsAsHeading(current)) && sheet.holds(current))
            return
        let first = sheet.initialFocusItem
        // Built content may name the control that takes the keyboard first.
        if (!first && sheet.shownItem && sheet.shownItem.initialFocusItem)
            first = sheet.shownItem.initialFocusItem
        if (!first || !first.visible || !first.enabled) {
            first = sheet.contentItem.nextItemInFocusChain(true)
            if (!sheet.holds(first))
                first = null
        }
        if (first)
            first.forceActiveFocus()
        else
            sheet.contentItem.forceActiveFocus()
    }
    onClosed: {
        moving = false
        guarded = false
        contentBusy = false
        if (askToClose)
            closeAsked.disconnect(askToClose)
        askToClose = null
        shownItem = null
        for (let i = holder.children.length - 1; i >= 0; --i)
            holder.children[i].destroy()
        handBack()
        // Raised again while it was closing: it opens again.
        if (shown)
            Qt.callLater(sheet.sync)
    }
    // The keyboard goes back to the opener as the sheet starts to close, not once it has gone:
    // none of its controls holds it while it slides away (a question over it that closes it
    // would hand the keyboard back into the sheet on its way out). Once closed, it is handed
    // back again, for an opener that could not take it yet.
    function handBack() {
        if (sheet.opener) {
            if (sheet.opener.visible && sheet.opener.enabled)
                sheet.opener.forceActiveFocus()
        } else {
            focusBefore.restore()
        }
    }
    // Told as the sheet starts to close, so that the owner's flag follows at once.
    onAboutToHide: {
        sheet.moving = true
        if (shown)
            dismissed()
        handBack()
    }
}
