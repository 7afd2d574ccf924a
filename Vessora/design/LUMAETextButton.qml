import QtQuick
import Vessora.Design

// A plain text action in the accent on no background, its text fading while pressed: a sheet's
// Cancel, an inline link, a settings card's text action.
LUMAEButton {
    id: control
    property color color: LUMAEPalette.plum
    property int horizontalAlignment: Text.AlignLeft
    property int wrapMode: Text.NoWrap
    property int elide: Text.ElideNone
    // The opacity of the text while pressed.
    property real pressedOpacity: 0.5

    font: LUMAEType.body
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    contentItem: LUMAEText {
        text: control.text
        font: control.font
        color: control.color
        horizontalAlignment: control.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        wrapMode: control.wrapMode
        elide: control.elide
        opacity: control.down ? control.pressedOpacity : 1
    }
    background: Item {}
}
