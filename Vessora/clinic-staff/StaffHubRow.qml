import QtQuick
import QtQuick.Layouts
import Vessora.Design

// One row of a staff hub: a symbol on a mauve disc, the screen's title and a one-line count,
// and a chevron, on the card surface. A tap, or Space or Return while it has the keyboard, runs
// `clicked`.
Item {
    id: row
    property string symbol
    property string title
    property string subtitle
    signal clicked()

    Layout.fillWidth: true
    implicitHeight: content.implicitHeight + 2 * LUMAESpacing.large
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: subtitle
    Accessible.onPressAction: row.clicked()

    LUMAECardSurface {
        id: card
        anchors.fill: parent
        cornerRadius: LUMAERadius.xLarge
        padding: LUMAESpacing.large
        RowLayout {
            id: content
            Layout.fillWidth: true
            spacing: LUMAESpacing.medium
            Rectangle {
                implicitWidth: 44
                implicitHeight: 44
                radius: 22
                color: LUMAEPalette.tintSoft
                LUMAESymbol {
                    anchors.centerIn: parent
                    name: row.symbol
                    pointSize: 18
                    color: LUMAEPalette.copper
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: LUMAESpacing.xxxSmall
                LUMAEText {
                    Layout.fillWidth: true
                    text: row.title
                    wrapMode: Text.Wrap
                    font: LUMAEType.rowTitle
                    color: LUMAEPalette.plum
                }
                LUMAEText {
                    Layout.fillWidth: true
                    text: row.subtitle
                    wrapMode: Text.Wrap
                    font: LUMAEType.detail
                    color: LUMAEPalette.inkSecondary
                }
            }
            LUMAESymbol {
                name: "chevron.right"
                pointSize: 12
                color: LUMAEPalette.mauve
            }
        }
    }
    LUMAECardPressStyle {
        target: card
        pressedScale: 0.985
        onClicked: row.clicked()
    }
    LUMAEFocusRing {
        cornerRadius: LUMAERadius.xLarge
        pressKeys: true
        onActivated: row.clicked()
    }
}
