import QtQuick
import QtQuick.Layouts
import Vessora.Design

// The floating bottom navigation: a translucent dock holding one round button per item. The
// selected tab rises, sits on a plum disc that glides from tab to tab and carries its name in
// a small tooltip above it. `items` is a list of { id, title, icon, unselectedSymbol,
// selectedSymbol }. A tap on another tab writes its id to `selectedID`; keep your own value in
// step with onSelectedIDChanged (and a Binding on selectedID for changes of your own).
Item {
    id: root
    objectName: "lumaeFlushTabBar"
    property var items: []
    property int selectedID: 0
    property bool extendsIntoSafeArea: true

    readonly property int selectedIndex: {
        for (let i = 0; i < items.length; ++i) {
            if (items[i].id === selectedID)
                return i
        }
        return -1
    }
    readonly property bool motionAllowed: !Appearance.reduceMotion
    readonly property bool dark: LUMAEPalette.dark

    Layout.fillWidth: true
    implicitWidth: dock.width + 40
    implicitHeight: dock.height + (extendsIntoSafeArea ? 2 : 0)

    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTrId("a11y.main_tabs")

    LUMAESelectionHaptic { trigger: root.selectedID }

    Item {
        id: dock
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: row.implicitWidth + 28
        height: 48 + 12

        LUMAEDropShadow {
            anchors.fill: parent
            shape: LUMAEShape.Capsule
            color: LUMAEPalette.accentFillStrong
            radius: 22
            offsetY: 10
        }
        LUMAEDropShadow {
            anchors.fill: parent
            shape: LUMAEShape.Capsule
            color: LUMAEPalette.accentWash
            radius: 6
            offsetY: 2
        }
        // The material, then the card-to-mauve wash and the rim.
        LUMAEShape {
            anchors.fill: parent
            shape: LUMAEShape.Capsule
            fillColor: LUMAEPalette.alpha(LUMAEPalette.background, 0.82)
        }
        LUMAEShape {
            anchors.fill: parent
            shape: LUMAEShape.Capsule
            gradientColors: [LUMAEPalette.alpha(LUMAEPalette.card, root.dark ? 0.52 : 0.72),
                             LUMAEPalette.alpha(LUMAEPalette.mauve, root.dark ? 0.24 : 0.16)]
            gradientFrom: Qt.point(0.5, 0)
            gradientTo: Qt.point(0.5, 1)
        }
        LUMAEShape {
            anchors.fill: parent
            shape: LUMAEShape.Capsule
            strokeWidth: 1
            strokeGradientColors: [LUMAEPalette.alpha(LUMAEPalette.onAccent, root.dark ? 0.28 : 0.85),
                                   LUMAEPalette.alpha(LUMAEPalette.copper, 0.34),
                                   LUMAEPalette.alpha(LUMAEPalette.mauve, 0.34)]
        }

        // The active disc, shared by all tabs: it glides to the selected one.
        Item {
            id: activeDisc
            readonly property Item tab: root.selectedIndex >= 0 && tabs.count > root.selectedIndex
                                       ? tabs.itemAt(root.selectedIndex) : null
            visible: tab !== null
            width: 50
            height: 50
            x: tab ? row.x + tab.x + (tab.width - width) / 2 : 0
            y: row.y + (48 - height) / 2 - (root.motionAllowed ? 3 : 0)
            Behavior on x {
                enabled: root.motionAllowed && activeDisc.visible
                NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
            }
            LUMAEDropShadow {
                anchors.fill: parent
                shape: LUMAEShape.Circle
                color: LUMAEPalette.alpha(LUMAEPalette.brandPlum, 0.32)
                radius: 10
                offsetY: 4
            }
            LUMAEShape {
                anchors.fill: parent
                shape: LUMAEShape.Circle
                gradientColors: [LUMAEPalette.brandPlum, LUMAEPalette.plumDeep]
                strokeColor: LUMAEPalette.alpha(LUMAEPalette.roseCopper, 0.65)
                strokeWidth: 1
            }
        }

        Row {
            id: row
            x: 14
            y: 6
            spacing: LUMAESpacing.mediumLarge
            Repeater {
                id: tabs
                model: root.items
                delegate: Item {
                    id: tab
                    required property var modelData
                    readonly property bool selected: modelData.id === root.selectedID
                    readonly property tabGlyph glyph: LUMAERules.tabGlyph(modelData, selected)
                    objectName: LUMAERules.tabIdentifier(modelData.id)
                    width: 48
                    height: 48
                    activeFocusOnTab: true

                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData.title
                    Accessible.selected: selected
                    Accessible.onPressAction: press.clicked(null)

                    Item {
                        id: label
                        width: 48
                        height: 48
                        y: tab.selected && root.motionAllowed ? -3 : 0
                        Behavior on y {
                            NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            width: 42
                            height: 42
                            radius: 21
                            opacity: tab.selected ? 0 : 1
                            color: LUMAEPalette.alpha(LUMAEPalette.blush, root.dark ? 0.55 : 0.92)
                            border.width: 0.7
                            border.color: LUMAEPalette.hairline
                        }
                        Item {
                            anchors.centerIn: parent
                            width: 24
                            height: 24
                            scale: tab.selected && root.motionAllowed ? 1.06 : 1
                            Behavior on scale {
                                NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
                            }
                            LUMAEIcon {
                                visible: tab.glyph.isIcon
                                anchors.centerIn: parent
                                name: visible ? tab.glyph.name : ""
                                size: tab.glyph.size
                                color: tab.selected ? LUMAEPalette.onAccent : LUMAEPalette.inkSubtitle
                            }
                            LUMAESymbol {
                                visible: !tab.glyph.isIcon
                                anchors.centerIn: parent
                                name: visible ? tab.glyph.name : ""
                                pointSize: tab.glyph.size
                                color: tab.selected ? LUMAEPalette.onAccent : LUMAEPalette.inkSubtitle
                            }
                        }
                    }
                    LUMAECardPressStyle {
                        id: press
                        target: label
                        pressedScale: 0.96
                        onClicked: {
                            const next = LUMAERules.tabSelectionAfterTap(root.selectedID, tab.modelData.id)
                            if (next !== undefined)
                                root.selectedID = next
                        }
                    }
                    LUMAEFocusRing {
                        cornerRadius: tab.width / 2
                        pressKeys: true
                        onActivated: press.clicked(null)
                    }
                }
            }
        }

        // The name of the selected tab, floating above the dock.
        Item {
            id: tooltip
            // The selected tab's delegate (its modelData is the tab's item).
            readonly property var tab: activeDisc.tab
            visible: tab !== null
            Accessible.ignored: true
            width: tooltipText.implicitWidth + 20
            height: tooltipText.implicitHeight + 8
            x: tab ? row.x + tab.x + (tab.width - width) / 2 : 0
            y: row.y - (root.motionAllowed ? 3 : 0) - 27
            Behavior on x {
                enabled: root.motionAllowed && tooltip.visible
                NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
            }
            LUMAEDropShadow {
                anchors.fill: parent
                shape: LUMAEShape.Capsule
                color: LUMAEPalette.accentFill
                radius: 8
                offsetY: 3
            }
            LUMAEShape {
                anchors.fill: parent
                shape: LUMAEShape.Capsule
                fillColor: LUMAEPalette.alpha(LUMAEPalette.card, root.dark ? 0.72 : 0.86)
                strokeColor: LUMAEPalette.alpha(LUMAEPalette.copper, 0.36)
                strokeWidth: 0.8
            }
            LUMAEText {
                id: tooltipText
                anchors.centerIn: parent
                text: tooltip.tab ? tooltip.tab.modelData.title : ""
                color: LUMAEPalette.plum
                font: LUMAEType.weighted(LUMAEType.caption2, Font.DemiBold)
                // A new name fades in (and grows from 0.9 when motion is allowed).
                onTextChanged: appearAnim.restart()
                ParallelAnimation {
                    id: appearAnim
                    NumberAnimation { target: tooltip; property: "opacity"; from: 0; to: 1; duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.easeOut }
                    NumberAnimation { target: tooltip; property: "scale"; from: root.motionAllowed ? 0.9 : 1; to: 1; duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
                }
            }
        }
    }
}
