import QtQuick
import QtQuick.Layouts
import Vessora.Design

// An expandable card section: a header with title, optional subtitle and a chevron; tapping it
// opens or closes the body (the accordion's children). The header's accessibility identifier
// is `identifier`, else the title.
Item {
    id: root
    property string title
    property var subtitle: undefined
    property var identifier: undefined
    property bool expanded: false
    default property alias content: body.data

    Layout.fillWidth: true
    implicitWidth: 320
    implicitHeight: column.implicitHeight + 20

    LUMAEDropShadow {
        anchors.fill: parent
        cornerRadius: 24
        color: LUMAEPalette.alpha(LUMAEPalette.plumFixed, 0.05)
        radius: 10
        offsetY: 4
    }
    Rectangle {
        anchors.fill: parent
        radius: LUMAERadius.xLarge
        color: LUMAEPalette.cardChip
        border.width: 1
        border.color: LUMAEPalette.onAccentSecondary
    }
    Column {
        id: column
        x: 16
        y: 10
        width: root.width - 32
        spacing: 0

        Item {
            id: header
            objectName: LUMAERules.accordionIdentifier(root.title, root.identifier)
            width: parent.width
            height: Math.max(44, texts.implicitHeight)
            activeFocusOnTab: true
            // Read by the accessible item as the expander's expanded state.
            readonly property bool accessibleExpanded: root.expanded
            Accessible.role: Accessible.Button
            Accessible.name: root.title
            Accessible.description: subtitleText.visible ? subtitleText.text : ""
            Accessible.onPressAction: headerPress.clicked(null)

            Column {
                id: texts
                anchors.left: parent.left
                anchors.right: chevron.left
                anchors.rightMargin: LUMAESpacing.small
                anchors.verticalCenter: parent.verticalCenter
                spacing: LUMAESpacing.xxxSmall
                LUMAEText {
                    width: parent.width
                    text: root.title
                    wrapMode: Text.Wrap
                    color: LUMAEPalette.plum
                    font: LUMAEType.smallTitle
                }
                LUMAEText {
                    id: subtitleText
                    visible: LUMAERules.accordionShowsSubtitle(root.subtitle)
                    width: parent.width
                    text: visible ? root.subtitle : ""
                    wrapMode: Text.Wrap
                    color: LUMAEPalette.inkSecondary
                    font: LUMAEType.detail
                }
            }
            LUMAESymbol {
                id: chevron
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.down"
                pointSize: 13
                color: LUMAEPalette.plum
                rotation: LUMAERules.accordionChevronRotation(root.expanded)
                Behavior on rotation {
                    NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
                }
            }
            LUMAESelectionHaptic { trigger: root.expanded }
            LUMAECardPressStyle {
                id: headerPress
                pressedScale: 0.99
                onClicked: root.expanded = !root.expanded
            }
            LUMAEFocusRing {
                cornerRadius: LUMAERadius.control
                pressKeys: true
                onActivated: headerPress.clicked(null)
            }
        }
        Item {
            id: bodyBlock
            width: parent.width
            clip: true
            visible: height > 0
            height: root.expanded ? bodyColumn.implicitHeight : 0
            opacity: root.expanded ? 1 : 0
            Behavior on height {
                enabled: !LUMAEMotion.reduceMotion
                NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
            }
            Behavior on opacity {
                NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
            }
            Column {
                id: bodyColumn
                width: parent.width
                // Slides down from the header while it opens (a fade only under reduce motion).
                y: LUMAEMotion.reduceMotion ? 0 : bodyBlock.height - implicitHeight
                Item { width: 1; height: 8 }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: LUMAEPalette.divider
                }
                Item { width: 1; height: 8 }
                ColumnLayout {
                    id: body
                    width: parent.width
                    spacing: LUMAESpacing.small
                }
            }
        }
    }
}
