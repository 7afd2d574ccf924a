import QtQuick
import QtQuick.Layouts
import Vessora.Design
import Vessora.Tracking

// The calendar's card of the selected day: its date (with the period mark on a logged day),
// the day's check-in or a line saying there is none, and the buttons that open the daily log
// and the period editor, both disabled for a day after today.
Item {
    id: card
    objectName: "calendarDayCard"

    required property CalendarController controller

    implicitHeight: column.implicitHeight + 2 * LUMAESpacing.large

    LUMAEDropShadow {
        anchors.fill: parent
        cornerRadius: LUMAERadius.xLarge
        color: LUMAEPalette.accentWash
        radius: 12
        offsetY: 5
    }
    Rectangle {
        anchors.fill: parent
        radius: LUMAERadius.xLarge
        color: LUMAEPalette.cardVeiled
        border.width: 1
        border.color: LUMAEPalette.cardRim
    }

    ColumnLayout {
        id: column
        x: LUMAESpacing.large
        y: LUMAESpacing.large
        width: card.width - 2 * LUMAESpacing.large
        spacing: LUMAESpacing.medium

        // The date, and on a logged period day the mark beside it, centred on the date's lines.
        // Positioned rather than laid out: a layout keeps the height a wrapping title had at a
        // width it passed through, and the mark, centred on that, ran down over the lines below.
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(dayTitle.implicitHeight, periodMark.visible ? periodMark.implicitHeight : 0)
            LUMAEText {
                id: dayTitle
                objectName: "calendarDayTitle"
                anchors.left: parent.left
                anchors.right: periodMark.visible ? periodMark.left : parent.right
                anchors.rightMargin: periodMark.visible ? LUMAESpacing.small : 0
                anchors.verticalCenter: parent.verticalCenter
                text: card.controller.selectedDateText
                font: LUMAEType.cardTitle
                color: LUMAEPalette.plum
                wrapMode: Text.WordWrap
            }
            Row {
                id: periodMark
                objectName: "calendarPeriodLogged"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: card.controller.selectedIsPeriod
                spacing: LUMAESpacing.xxSmall
                LUMAESymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "drop.fill"
                    pointSize: 11
                    color: LUMAEPalette.plum
                }
                LUMAEText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("calendar.period_logged")
                    font: LUMAEType.eyebrow
                    color: LUMAEPalette.plum
                }
            }
        }

        // The day's flow and tags, and the note as typed: a word wider than the card breaks where
        // the line ends.
        LUMAEText {
            objectName: "calendarCheckinSummary"
            Layout.fillWidth: true
            visible: card.controller.hasCheckin && text.length > 0
            text: card.controller.checkinSummary
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: LUMAEType.weighted(LUMAEType.footnote, Font.Medium)
            color: LUMAEPalette.ink
        }
        LUMAEText {
            objectName: "calendarCheckinNote"
            Layout.fillWidth: true
            visible: card.controller.hasCheckin && text.length > 0
            text: card.controller.checkinNote
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: LUMAEType.footnote
            color: LUMAEPalette.inkNote
        }
        // A note too long for the card ends in an ellipsis; the whole note is in the daily log.
        LUMAETextButton {
            objectName: "calendarShowWholeNote"
            visible: card.controller.hasCheckin && card.controller.checkinNoteCut
            text: qsTrId("common.show_whole_note")
            font: LUMAEType.weighted(LUMAEType.footnote, Font.Medium)
            onClicked: card.controller.openDailyLog()
        }
        LUMAEText {
            objectName: "calendarNoCheckin"
            Layout.fillWidth: true
            visible: !card.controller.hasCheckin
            text: qsTrId("calendar.no_checkin")
            wrapMode: Text.WordWrap
            font: LUMAEType.footnote
            color: LUMAEPalette.inkQuiet
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: LUMAESpacing.smallMedium
            readonly property bool future: card.controller.selectedIsFuture

            component EditButton: Item {
                id: button
                property alias text: label.text
                property alias font: label.font
                property alias textColor: label.color
                property color fill
                signal tapped()
                Layout.fillWidth: true
                Layout.preferredWidth: 1 // equal widths
                implicitHeight: Math.max(44, label.implicitHeight + 2 * LUMAESpacing.small)
                opacity: 1
                activeFocusOnTab: enabled
                Accessible.role: Accessible.Button
                Accessible.name: label.text
                Accessible.onPressAction: if (enabled) tapped()
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: button.fill
                }
                LUMAEText {
                    id: label
                    anchors.fill: parent
                    anchors.leftMargin: LUMAESpacing.small
                    anchors.rightMargin: LUMAESpacing.small
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                LUMAECardPressStyle {
                    pressedScale: 0.985
                    enabled: button.enabled
                    onClicked: button.tapped()
                }
                LUMAEFocusRing {
                    cornerRadius: button.height / 2
                    pressKeys: true
                    onActivated: button.tapped()
                }
            }

            EditButton {
                objectName: "calendarEditDailyLog"
                enabled: !parent.future
                text: qsTrId("calendar.edit_daily_log")
                font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                textColor: LUMAEPalette.onAccent
                fill: parent.future ? LUMAEPalette.accentDisabled : LUMAEPalette.plumFixed
                onTapped: card.controller.openDailyLog()
            }
            EditButton {
                objectName: "calendarEditPeriodDates"
                enabled: !parent.future
                text: qsTrId("calendar.edit_period_dates")
                font: LUMAEType.smallTitle
                textColor: parent.future ? LUMAEPalette.plumDisabled : LUMAEPalette.plum
                fill: LUMAEPalette.tintSubtle
                onTapped: card.controller.openPeriodEditor()
            }
        }
    }
}
