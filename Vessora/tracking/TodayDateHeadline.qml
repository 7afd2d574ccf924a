import QtQuick
import Vessora.Core
import Vessora.Design
import Vessora.Tracking

// The date row: the focused day as a large serif headline ("Sunday, March 15") and, while the
// screen is not on today, a button back to today (the headline does the same then).
Item {
    id: root
    required property TodayController controller
    readonly property int language: controller.context ? controller.context.language : AppLanguage.Vi

    implicitHeight: Math.max(headline.implicitHeight, todayButton.visible ? todayButton.implicitHeight : 0)

    // The row's curve for the today button coming and going and for the headline's change of
    // day: the row spring, or the short ease-out under reduce motion.
    readonly property int rowDuration: LUMAEMotion.selectionDuration
    readonly property var rowEasing: LUMAEMotion.selectionEasing
    // The room the today button takes from the headline; it opens and closes with the button.
    property real buttonRoom: controller.showsTodayButton ? todayButton.implicitWidth + LUMAESpacing.xxSmall : 0
    Behavior on buttonRoom { NumberAnimation { id: roomChange; duration: root.rowDuration; easing: root.rowEasing } }
    // True while the row follows the today button's coming or going.
    readonly property bool rowTransitionRunning: roomChange.running || buttonFade.running
    // True while the headline cross-fades to another day.
    readonly property bool headlineTransitionRunning: headlineText.transitionRunning

    Item {
        id: headline
        objectName: "todayDateHeadline"
        anchors.left: parent.left
        width: parent.width - root.buttonRoom
        anchors.verticalCenter: parent.verticalCenter
        implicitHeight: headlineText.implicitHeight

        Accessible.role: Accessible.Heading
        Accessible.name: headlineText.plainText
        Accessible.description: root.controller.showsTodayButton ? Localization.text("today.jump_today_hint", root.language) : ""
        Accessible.onPressAction: if (root.controller.showsTodayButton) root.controller.focusToday()

        TrackingRollingText {
            id: headlineText
            readonly property string plainText: root.controller.weekdayText + ", " + root.controller.dayText
            width: parent.width
            rises: false
            duration: root.rowDuration
            curve: root.rowEasing
            textFormat: Text.StyledText
            text: root.controller.weekdayText + ", <i>" + root.controller.dayText + "</i>"
            color: LUMAEPalette.plum
            font: LUMAEType.heroTitle
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: font.pixelSize * 0.8
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.controller.showsTodayButton
            onClicked: root.controller.focusToday()
        }
    }

    Item {
        id: todayButton
        objectName: "todayJumpToTodayButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: opacity > 0
        opacity: root.controller.showsTodayButton ? 1 : 0
        scale: root.controller.showsTodayButton || LUMAEMotion.reduceMotion ? 1 : 0.92
        Behavior on opacity { NumberAnimation { id: buttonFade; duration: root.rowDuration; easing: root.rowEasing } }
        Behavior on scale { NumberAnimation { duration: root.rowDuration; easing: root.rowEasing } }
        implicitWidth: label.implicitWidth + 2 * LUMAESpacing.medium
        implicitHeight: label.implicitHeight + 2 * LUMAESpacing.xSmall
        width: implicitWidth
        height: implicitHeight
        activeFocusOnTab: root.controller.showsTodayButton

        Accessible.role: Accessible.Button
        Accessible.name: label.text
        Accessible.onPressAction: root.controller.focusToday()

        Rectangle {
            id: capsule
            anchors.fill: parent
            radius: height / 2
            color: LUMAEPalette.cardSheer
            border.width: 1
            border.color: LUMAEPalette.fieldOutline
            LUMAEText {
                id: label
                anchors.centerIn: parent
                text: Localization.text("calendar.today_btn", root.language)
                color: LUMAEPalette.plum
                font: LUMAEType.weighted(LUMAEType.footnote, Font.DemiBold)
            }
        }
        LUMAECardPressStyle {
            target: capsule
            pressedScale: 0.985
            enabled: root.controller.showsTodayButton
            onClicked: root.controller.focusToday()
        }
        LUMAEFocusRing {
            cornerRadius: todayButton.height / 2
            pressKeys: true
            // The button leaves once pressed: the keyboard goes on to the week first.
            onActivated: {
                todayButton.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                root.controller.focusToday()
            }
        }
    }
}
