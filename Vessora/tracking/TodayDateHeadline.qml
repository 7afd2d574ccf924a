import QtQuick
import Vessora.Core
import Vessora.Design
import Vessora.Tracking

// The date row: the focused day as a large serif headline ("Sunday, March 15") and, while the
// screen is not on today, a button back to today (the headline does the same then).
Item {
    id: root
    required property TodayController controller
    readonly property string language: controller.localeName

    implicitHeight: Math.max(headline.implicitHeight, todayButton.visible ? todayButton.implicitHeight : 0)

    Item {
        id: headline
        objectName: "todayDateHeadline"
        anchors.left: parent.left
        anchors.right: todayButton.visible ? todayButton.left : parent.right
        anchors.rightMargin: LUMAESpacing.xxSmall
        anchors.verticalCenter: parent.verticalCenter
        implicitHeight: headlineText.implicitHeight

        Accessible.role: Accessible.Heading
        Accessible.name: headlineText.plainText
        Accessible.description: root.controller.showsTodayButton ? Localization.text("today.jump_today_hint", root.language) : ""
        Accessible.onPressAction: if (root.controller.showsTodayButton) root.controller.focusToday()

        Text {
            id: headlineText
            readonly property string plainText: root.controller.weekdayText + ", " + root.controller.dayText
            width: parent.width
            textFormat: Text.StyledText
            text: root.controller.weekdayText + ", <i>" + root.controller.dayText + "</i>"
            color: LUMAEPalette.plum
            font: LUMAEType.fixedSerif(24, Font.Normal)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: font.pixelSize * 0.8
            elide: Text.ElideRight
            maximumLineCount: 1
            Behavior on text {
                enabled: !LUMAEMotion.reduceMotion
                SequentialAnimation {
                    NumberAnimation { target: headlineText; property: "opacity"; to: 0; duration: LUMAEMotion.selectionDuration / 2 }
                    PropertyAction {}
                    NumberAnimation { target: headlineText; property: "opacity"; to: 1; duration: LUMAEMotion.selectionDuration / 2 }
                }
            }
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
        Behavior on opacity { NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing } }
        Behavior on scale { NumberAnimation { duration: LUMAEMotion.selectionDuration; easing: LUMAEMotion.selectionEasing } }
        implicitWidth: label.implicitWidth + 2 * LUMAESpacing.medium
        implicitHeight: label.implicitHeight + 2 * LUMAESpacing.xSmall
        width: implicitWidth
        height: implicitHeight

        Accessible.role: Accessible.Button
        Accessible.name: label.text
        Accessible.onPressAction: root.controller.focusToday()

        Rectangle {
            id: capsule
            anchors.fill: parent
            radius: height / 2
            color: LUMAEPalette.alpha(LUMAEPalette.card, 0.88)
            border.width: 1
            border.color: LUMAEPalette.alpha(LUMAEPalette.mauve, 0.45)
            Text {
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
    }
}
