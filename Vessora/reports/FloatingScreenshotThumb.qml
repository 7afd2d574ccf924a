import QtQuick
import Vessora.Design
import Vessora.Reports

// The floating thumbnail: the newest captured shot as a card with up to two older ones fanned
// out behind it, a count badge from two shots on, and a small close button. Each card shows its
// whole shot: a window wider than the card's shape is not cut at its sides.
Item {
    id: thumb

    required property ReportShotsModel shots
    property real cardWidth: 86
    property real cardHeight: 156
    signal tapped()
    signal dismissed()

    implicitWidth: cardWidth
    implicitHeight: cardHeight

    ReportFanModel {
        id: fan
        shots: thumb.shots
        style: "thumbnail"
    }

    LUMAEButton {
        id: thumbButton
        objectName: "screenshotThumbnail"
        anchors.fill: parent
        Accessible.name: qsTrId("report.a11y.thumbnail")
        Accessible.description: String(fan.total)
        onClicked: thumb.tapped()

        Item {
            anchors.fill: parent
            Repeater {
                model: fan
                delegate: Item {
                    id: cardItem
                    required property string source
                    required property real rotation
                    required property real offsetX
                    required property real offsetY
                    required property real outlineOpacity
                    required property bool isFront
                    objectName: isFront ? "thumbFrontCard" : "thumbBackCard"
                    width: thumb.cardWidth
                    height: thumb.cardHeight
                    transform: [
                        Rotation {
                            origin.x: cardItem.width / 2
                            origin.y: cardItem.height
                            angle: cardItem.rotation
                        },
                        Translate { x: cardItem.offsetX; y: cardItem.offsetY }
                    ]
                    LUMAEDropShadow {
                        anchors.fill: parent
                        cornerRadius: LUMAERadius.button
                        color: cardItem.isFront ? LUMAEPalette.orangeShadowStrong : LUMAEPalette.stackShade
                        radius: cardItem.isFront ? 12 : 8
                        offsetY: cardItem.isFront ? 6 : 4
                    }
                    ReportShotCard {
                        anchors.fill: parent
                        source: cardItem.source
                        // A shot of a window of any shape shows whole, its edges included.
                        whole: true
                        cornerRadius: LUMAERadius.button
                        outlineOpacity: cardItem.outlineOpacity
                        outlineWidth: cardItem.isFront ? 2.2 : 1.75
                    }
                }
            }

            Rectangle {
                objectName: "thumbCountBadge"
                visible: fan.total >= 2
                x: -7
                y: -7
                width: 24
                height: 24
                radius: width / 2
                color: LUMAEPalette.orangeFixed
                border.color: LUMAEPalette.onAccent
                border.width: 2
                LUMAEText {
                    objectName: "thumbCountText"
                    anchors.centerIn: parent
                    text: String(fan.total)
                    font: LUMAEType.weighted(LUMAEType.caption, Font.Bold)
                    color: LUMAEPalette.onAccent
                }
            }
        }
    }

    LUMAEButton {
        objectName: "dismissScreenshotThumb"
        focusRadius: width / 2
        width: 44
        height: 44
        // Over the top trailing corner of the thumbnail: 14 right and 14 up of it.
        x: thumb.cardWidth - width + 14
        y: -14
        Accessible.name: qsTrId("report.a11y.dismiss")
        onClicked: thumb.dismissed()
        Item {
            anchors.fill: parent
            LUMAEDropShadow {
                anchors.fill: closeDisc
                shape: LUMAEShape.Circle
                color: LUMAEPalette.accentFillStrong
                radius: 4
                offsetY: 2
            }
            Rectangle {
                id: closeDisc
                anchors.centerIn: parent
                width: 26
                height: 26
                radius: width / 2
                color: LUMAEPalette.cardFrosted
                border.color: LUMAEPalette.outlineStrong
                border.width: 1
                LUMAESymbol {
                    anchors.centerIn: parent
                    name: "xmark"
                    pointSize: 9
                    color: LUMAEPalette.ink
                }
            }
        }
    }
}
