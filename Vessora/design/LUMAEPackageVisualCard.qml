import QtQuick
import QtQuick.Layouts
import Vessora.Design

// The compact card of a service package: an 88-point artwork beside category, title and
// summary, then a hairline and the duration and price row. With equalHeight it fills the
// height it is given and keeps the row at its bottom. A tap gives a light impact and runs
// `action`.
Item {
    id: root
    property string artwork
    property string category
    property string title
    property string summary
    property string duration
    property string price
    property LUMAEMatchedNamespace matchedNamespace: null
    property var matchedID: undefined
    property bool isMatchedSource: true
    property bool equalHeight: false
    property int tapHapticTick: 0
    signal action()

    readonly property string matchedArtworkID: LUMAERules.matchedIdentifier("pkg-art-", matchedID, "card")
    readonly property string matchedTitleID: LUMAERules.matchedIdentifier("pkg-title-", matchedID, "card")
    readonly property bool matchedEnabled: LUMAERules.matchedEnabled(matchedID)
    // The artwork and the title, which a detail view flies in from and back to.
    LUMAEMatchedElement {
        matchedNamespace: root.matchedNamespace
        identity: root.matchedArtworkID
        item: artworkFrame
        enabled: root.matchedEnabled
    }
    LUMAEMatchedElement {
        matchedNamespace: root.matchedNamespace
        identity: root.matchedTitleID
        item: titleText
        enabled: root.matchedEnabled
    }

    Layout.fillWidth: true
    Layout.fillHeight: equalHeight
    implicitWidth: 340
    implicitHeight: column.implicitHeight + 28

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: press.clicked(null)

    Item {
        id: card
        anchors.fill: parent
        LUMAEDropShadow {
            anchors.fill: parent
            cornerRadius: 24
            color: LUMAEPalette.accentTint
            radius: 16
            offsetY: 6
        }
        Rectangle {
            anchors.fill: parent
            radius: LUMAERadius.xLarge
            color: LUMAEPalette.cardRaised
        }
        ColumnLayout {
            id: column
            x: 14
            y: 14
            width: parent.width - 28
            height: root.equalHeight ? parent.height - 28 : implicitHeight
            spacing: LUMAESpacing.medium
            RowLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: LUMAESpacing.mediumLarge
                Item {
                    id: artworkFrame
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: 88
                    implicitHeight: 88
                    LUMAEArtwork {
                        anchors.fill: parent
                        name: root.artwork
                        cornerRadius: 14
                    }
                    LUMAEShape {
                        anchors.fill: parent
                        cornerRadius: 14
                        strokeColor: LUMAEPalette.copperOutline
                        strokeWidth: 0.8
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 5
                    LUMAEText {
                        Layout.fillWidth: true
                        text: root.category
                        wrapMode: Text.Wrap
                        color: LUMAEPalette.copper
                        font: LUMAEType.eyebrow
                    }
                    LUMAEText {
                        id: titleText
                        Layout.fillWidth: true
                        text: root.title
                        wrapMode: Text.Wrap
                        color: LUMAEPalette.plum
                        font: LUMAEType.cardTitle
                    }
                    LUMAEText {
                        Layout.fillWidth: true
                        text: root.summary
                        wrapMode: Text.Wrap
                        maximumLineCount: root.equalHeight ? 4 : 3
                        elide: Text.ElideRight
                        color: LUMAEPalette.inkDetail
                        font: LUMAEType.detail
                    }
                }
            }
            Item {
                visible: root.equalHeight
                Layout.fillHeight: true
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 0.8
                color: LUMAEPalette.divider
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: LUMAESpacing.small
                LUMAESymbol {
                    name: "clock"
                    pointSize: 13
                    color: LUMAEPalette.inkSecondary
                }
                LUMAEText {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 4
                    text: root.duration
                    color: LUMAEPalette.inkSecondary
                    font: LUMAEType.detail
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                LUMAEText {
                    text: root.price
                    color: LUMAEPalette.plum
                    font: LUMAEType.labelStrong
                    maximumLineCount: 1
                }
                LUMAEIcon {
                    name: "lumae-icon-chevron-right"
                    size: 13
                    color: LUMAEPalette.mauve
                }
            }
        }
    }
    LUMAELightHaptic { trigger: root.tapHapticTick }
    LUMAECardPressStyle {
        id: press
        target: card
        pressedScale: 0.985
        onClicked: {
            root.tapHapticTick += 1
            root.action()
        }
    }
    LUMAEFocusRing {
        cornerRadius: LUMAERadius.xLarge
        pressKeys: true
        onActivated: press.clicked(null)
    }
}
