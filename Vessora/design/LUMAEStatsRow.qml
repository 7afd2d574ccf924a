import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design

// One row of the stats panel: italic serif index and title, and the value on the trailing
// side, whose changes roll in.
Item {
    id: root
    property string indexLabel
    property string title
    property string value

    Layout.fillWidth: true
    implicitHeight: Math.max(index.implicitHeight, titleText.implicitHeight, valueText.implicitHeight) + 20
    implicitWidth: 36 + 10 + titleText.implicitWidth + 18 + valueText.implicitWidth
    // Read as one line, the title and its value; the ordinal in front is decoration.
    Accessible.role: Accessible.StaticText
    Accessible.name: Localization.fill(qsTrId("a11y.value_pair"), [root.title, root.value])

    LUMAEText {
        id: index
        x: 0
        y: 10 + root.baselineTop - index.baselineOffset
        width: 36
        text: root.indexLabel
        color: LUMAEPalette.alpha(LUMAEPalette.onAccent, 0.95)
        // A fixed size: the numeral fills a 36 px column.
        font: LUMAEType.italic(LUMAEType.fixedSerif(23))
    }
    LUMAEText {
        id: titleText
        x: 46
        y: 10 + root.baselineTop - titleText.baselineOffset
        width: Math.max(0, valueText.x - 8 - x)
        text: root.title
        color: LUMAEPalette.statsInk
        font: LUMAEType.italic(LUMAEType.cardTitle)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 15
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    readonly property real baselineTop: Math.max(index.baselineOffset, titleText.baselineOffset, valueText.baselineOffset)
    LUMAEText {
        id: valueText
        x: root.width - width
        y: 10 + root.baselineTop - valueText.baselineOffset
        text: root.value
        color: LUMAEPalette.onAccent
        font: LUMAEType.callout
        Behavior on text {
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { target: valueText; property: "opacity"; to: 0; duration: LUMAEMotion.valueDuration / 2 }
                    NumberAnimation { target: valueShift; property: "y"; to: LUMAEMotion.reduceMotion ? 0 : -6; duration: LUMAEMotion.valueDuration / 2 }
                }
                PropertyAction {}
                PropertyAction { target: valueShift; property: "y"; value: LUMAEMotion.reduceMotion ? 0 : 6 }
                ParallelAnimation {
                    NumberAnimation { target: valueText; property: "opacity"; to: 1; duration: LUMAEMotion.valueDuration / 2; easing: LUMAEMotion.valueEasing }
                    NumberAnimation { target: valueShift; property: "y"; to: 0; duration: LUMAEMotion.valueDuration / 2; easing: LUMAEMotion.valueEasing }
                }
            }
        }
        transform: Translate { id: valueShift }
    }
}
