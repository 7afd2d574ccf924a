import QtQuick
import Vessora.Core
import Vessora.Design
import Vessora.Tracking

// The check-in card: a header with the button to the full log, up to four quick chips that
// toggle their tag on the focused day, and the day's summary (flow and tags, then the note).
Item {
    id: root
    required property TodayController controller
    readonly property checkInCardContent card: controller.checkInCard

    // A change of day brings the new day's content in and the card to its new size with the
    // card spring (the short ease-out under reduce motion); a tag toggled on the same day only
    // fades the summary.
    readonly property int dayDuration: LUMAEMotion.selectionDuration
    readonly property var dayEasing: LUMAEMotion.selectionEasing
    readonly property bool dayTransitionRunning: dayChange.running

    implicitHeight: column.implicitHeight + 2 * LUMAESpacing.large
    Behavior on implicitHeight {
        enabled: dayChange.running
        NumberAnimation { duration: root.dayDuration; easing: root.dayEasing }
    }
    // The controller announces the new day before the card's new content, so the size change
    // that follows falls inside the running change.
    Connections {
        target: root.controller
        function onFocusedDayChanged() { dayChange.restart() }
    }
    NumberAnimation {
        id: dayChange
        target: column
        property: "opacity"
        from: 0
        to: 1
        duration: root.dayDuration
        easing: root.dayEasing
    }

    LUMAEDropShadow {
        anchors.fill: surface
        cornerRadius: LUMAERadius.xLarge
        color: LUMAEPalette.accentWash
        radius: 14
        offsetY: 6
    }
    Rectangle {
        id: surface
        anchors.fill: parent
        radius: LUMAERadius.xLarge
        color: LUMAEPalette.cardWash
        border.width: 1
        border.color: LUMAEPalette.onAccentSecondary
    }

    Column {
        id: column
        objectName: "todayCheckInContent"
        x: LUMAESpacing.large
        y: LUMAESpacing.large
        width: parent.width - 2 * LUMAESpacing.large
        spacing: LUMAESpacing.mediumLarge

        // Header: title and subtitle, and the full log.
        Item {
            width: parent.width
            height: Math.max(titles.implicitHeight, editButton.y + editButton.implicitHeight)
            Column {
                id: titles
                anchors.left: parent.left
                anchors.right: editButton.left
                anchors.rightMargin: LUMAESpacing.small
                spacing: LUMAESpacing.xxxSmall
                LUMAEText {
                    id: titleText
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: root.card.titleText
                    color: LUMAEPalette.plum
                    font: LUMAEType.serif(LUMAEType.title2)
                }
                LUMAEText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: root.card.subtitleText
                    color: LUMAEPalette.ink
                    font: LUMAEType.italic(LUMAEType.serif(LUMAEType.callout))
                }
            }
            // On the title's first baseline.
            Item {
                id: editButton
                objectName: "todayEditLog"
                anchors.right: parent.right
                y: Math.max(0, titleText.baselineOffset - editText.baselineOffset)
                implicitWidth: editText.implicitWidth
                implicitHeight: editText.implicitHeight
                width: implicitWidth
                height: implicitHeight
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: editText.text
                Accessible.onPressAction: root.controller.openDaySheet(root.controller.focusedDate, Navigator.DailyLog)
                LUMAEText {
                    id: editText
                    text: root.card.editText
                    color: LUMAEPalette.plum
                    font: LUMAEType.weighted(LUMAEType.footnote, Font.Medium)
                }
                LUMAECardPressStyle {
                    target: editText
                    pressedScale: 0.985
                    onClicked: root.controller.openDaySheet(root.controller.focusedDate, Navigator.DailyLog)
                }
                LUMAEFocusRing {
                    pressKeys: true
                    onActivated: root.controller.openDaySheet(root.controller.focusedDate, Navigator.DailyLog)
                }
            }
        }

        // The quick chips, from the leading edge.
        Row {
            objectName: "todayQuickChips"
            spacing: LUMAESpacing.small
            Repeater {
                model: root.controller.quickChips
                delegate: LUMAERoundIconButton {
                    required property string tag
                    required property string identifier
                    required property string stateText
                    required property bool selected
                    // The chip's own title and icon come straight from the row.
                    required title
                    required icon
                    isSelected: selected
                    objectName: identifier
                    width: Math.min(76, (column.width - 3 * LUMAESpacing.small) / 4)
                    circleSize: 58
                    Accessible.description: stateText
                    // A tag the chip ticks on and off for the day: a check box holding its tick,
                    // so the change is told on the chip itself as Space flips it (the bridge
                    // passes on a change of the checked state, not of the selected one).
                    Accessible.role: Accessible.CheckBox
                    Accessible.checkable: true
                    Accessible.checked: selected
                    Accessible.onToggleAction: root.controller.toggleQuickTag(tag)
                    onAction: root.controller.toggleQuickTag(tag)
                }
            }
        }

        // The day's summary, when something is logged.
        Column {
            id: summary
            objectName: "todayDaySummary"
            width: parent.width
            spacing: LUMAESpacing.xSmall
            visible: opacity > 0
            opacity: root.card.hasSummary ? 1 : 0
            // Its own fade is for a tag toggled on the same day; a new day fades the whole card.
            Behavior on opacity {
                enabled: !dayChange.running
                NumberAnimation { duration: LUMAEMotion.selectionDuration }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: LUMAEPalette.dividerStrong
            }
            // The day's flow and tags, and the note as typed: a word wider than the card (a note
            // of letters without spaces) breaks where the line ends.
            LUMAEText {
                objectName: "todaySummaryLine"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.Wrap
                text: root.card.summaryLine
                color: LUMAEPalette.ink
                font: LUMAEType.weighted(LUMAEType.footnote, Font.Medium)
            }
            LUMAEText {
                objectName: "todaySummaryNote"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.Wrap
                text: root.card.noteText
                color: LUMAEPalette.ink
                font: LUMAEType.footnote
            }
            // A note too long for the card ends in an ellipsis; the whole note is in the daily log.
            LUMAETextButton {
                objectName: "todayShowWholeNote"
                visible: root.card.noteCut
                text: root.card.wholeNoteText
                font: LUMAEType.weighted(LUMAEType.footnote, Font.Medium)
                onClicked: root.controller.openDaySheet(root.controller.focusedDate, Navigator.DailyLog)
            }
        }
    }
}
