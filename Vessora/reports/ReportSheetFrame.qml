import QtQuick
import Vessora.Design

// A sheet rising from the bottom edge over a dimmed backdrop, at half height (medium) or nearly
// the full height (large), with a drag indicator and 28 px corners. A tap on the backdrop, a
// downward drag of the indicator or Escape asks to dismiss it; the owner decides.
Item {
    id: frame

    property bool shown: false
    property bool large: false
    // The content's own height, for the medium sheet.
    property real contentHeight: 0
    default property alias content: body.data
    signal dismissRequested()

    anchors.fill: parent
    // Shown while open, and while the panel slides out after closing.
    visible: shown || closing

    // The panel slides when the sheet opens or closes, and follows the window while it is open.
    // A closed sheet's panel keeps to the bottom edge without moving, so neither the window's
    // first layout nor a resize shows a closed sheet or slides it across the window.
    property bool closing: false
    onShownChanged: closing = !shown && panel.y < height

    Rectangle {
        anchors.fill: parent
        color: LUMAEPalette.accentOutline
        opacity: frame.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: LUMAEMotion.fadeDuration; easing: LUMAEMotion.fadeEasing } }
        MouseArea {
            anchors.fill: parent
            enabled: frame.shown
            onClicked: frame.dismissRequested()
        }
    }

    Rectangle {
        id: panel
        objectName: "reportSheetPanel"
        width: parent.width
        height: frame.large ? parent.height - LUMAESpacing.medium
                            : Math.min(parent.height - LUMAESpacing.medium,
                                       Math.max(parent.height * 0.5, frame.contentHeight + LUMAESpacing.large))
        y: frame.shown ? parent.height - height : parent.height
        radius: 28
        color: LUMAEPalette.background
        Behavior on y {
            enabled: frame.shown || frame.closing
            NumberAnimation { duration: LUMAEMotion.sheetDuration; easing: LUMAEMotion.sheetEasing }
        }
        onYChanged: {
            if (frame.closing && y >= frame.height)
                frame.closing = false
        }

        // The panel reaches the bottom edge: its lower corners are square.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius
            color: parent.color
        }
        MouseArea { anchors.fill: parent }

        Item {
            id: body
            anchors.fill: parent
            anchors.topMargin: LUMAESpacing.small
            focus: frame.shown
            Keys.onEscapePressed: frame.dismissRequested()
        }

        Rectangle {
            objectName: "reportSheetDragIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            y: LUMAESpacing.xSmall
            width: 36
            height: 5
            radius: height / 2
            color: LUMAEPalette.outlineBold
            DragHandler {
                target: null
                xAxis.enabled: false
                onActiveChanged: if (!active && centroid.scenePosition.y - centroid.scenePressPosition.y > 40)
                                     frame.dismissRequested()
            }
        }
    }
}
