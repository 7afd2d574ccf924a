import QtQuick
import QtQuick.Layouts
import Vessora.Design
import Vessora.Packages

// One answer of a quiz question: a round or square mark, the answer's text, and the selected
// look (mauve fill, plum outline, a stronger shadow). A tap, or Space while it has the keyboard,
// runs `clicked`; Return and Enter go on to the screen's main action.
Item {
    id: card
    property string text
    property bool selected: false
    property bool multipleChoice: false
    signal clicked()

    Layout.fillWidth: true
    implicitWidth: 320
    implicitHeight: Math.max(50, label.implicitHeight + 2 * LUMAESpacing.mediumLarge)
    activeFocusOnTab: true

    Accessible.role: multipleChoice ? Accessible.CheckBox : Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.selected: selected
    Accessible.onPressAction: card.clicked()
    Accessible.onToggleAction: card.clicked()

    Item {
        id: face
        anchors.fill: parent
        LUMAEDropShadow {
            anchors.fill: parent
            cornerRadius: LUMAERadius.xLarge
            color: card.selected ? LUMAEPalette.accentShadowStrong : LUMAEPalette.accentShadow
            radius: card.selected ? 14 : 10
            offsetY: 4
        }
        Rectangle {
            anchors.fill: parent
            radius: LUMAERadius.xLarge
            color: card.selected ? LUMAEPalette.tintFill : LUMAEPalette.cardTranslucent
            border.width: card.selected ? 1.5 : 0
            border.color: LUMAEPalette.accentStrokeBold
            // The answer's selection eases in (briefly under reduce motion).
            Behavior on color {
                ColorAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing }
            }
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: LUMAESpacing.large
            anchors.rightMargin: LUMAESpacing.large
            spacing: LUMAESpacing.medium
            LUMAESymbol {
                name: card.multipleChoice ? (card.selected ? "checkmark.square.fill" : "square")
                                          : (card.selected ? "largecircle.fill.circle" : "circle")
                pointSize: 17
                color: card.selected ? LUMAEPalette.plumFixed : LUMAEPalette.copperGlyph
            }
            LUMAEText {
                id: label
                Layout.fillWidth: true
                Layout.minimumWidth: 4
                text: card.text
                wrapMode: Text.Wrap
                font: LUMAEType.body
                color: card.selected ? LUMAEPalette.plum : LUMAEPalette.ink
            }
        }
    }
    LUMAECardPressStyle {
        target: face
        pressedScale: 0.985
        onClicked: card.clicked()
    }
    // Space picks the answer; Return goes on to the screen's next step.
    LUMAEFocusRing {
        cornerRadius: LUMAERadius.xLarge
        pressKeys: true
        returnPresses: false
        onActivated: card.clicked()
    }
}
