import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design

// A month-grid date picker: the month's title between steps to the previous and the next
// month, the weekday names in the language's week order, and the month's days. Days travel as
// day keys ("yyyy-MM-dd"). A tap on a day within the range emits `picked(day)`; the picker
// does not change `selectedDay` itself, its owner does. Days of the neighbouring months stay
// blank and take no input; days out of range are dimmed and take no input. Tab reaches the
// month steps and one day of the grid (the chosen day when it shows); the arrows move the
// keyboard a day or a week, Page Up and Page Down a month, each into the month it reaches;
// Space, Return or Enter picks the focused day. `focusDay()` hands the grid the keyboard.
//
//     LUMAEDatePicker {
//         idPrefix: "bookingDay-"            // cells "bookingDay-2026-03-15", steps "bookingDay-nextMonth"
//         language: store.language
//         selectedDay: controller.dayKey
//         minimumDay: controller.todayKey    // optional, like maximumDay
//         onPicked: day => controller.pickDay(day)
//     }
ColumnLayout {
    id: picker
    property string selectedDay
    property string minimumDay
    property string maximumDay
    // An AppLanguage.
    property int language: AppLanguage.Vi
    // objectName prefix: day cells add their day key, the steps "previousMonth" and
    // "nextMonth", the title "title".
    property string idPrefix: "datePicker-"
    readonly property int shownYear: pickerModel.shownYear
    // From 0, as MonthGrid counts.
    readonly property int shownMonth: pickerModel.shownMonth
    signal picked(string day)

    // Moves the month on screen (as far as the range allows).
    function showMonth(by) { pickerModel.showMonth(by) }

    // The day the keyboard stands on, and its cell while one shows it.
    property string cursorDay
    readonly property string keyboardDay: pickerModel.keyboardDay(cursorDay, selectedDay, pickerModel.shownYear,
                                                                  pickerModel.shownMonth, minimumDay, maximumDay)
    property Item cursorCell: null
    // True from an arrow key (or focusDay) until the day it moved to takes the keyboard, and
    // the reason the day takes it for: the arrows' shows the focus ring.
    property bool steering: false
    property int steeringReason: Qt.OtherFocusReason

    // Gives the keyboard to the day it stands on (without the focus ring: an opening by a tap
    // calls this too).
    function focusDay() {
        steer(Qt.OtherFocusReason)
    }
    function steer(reason: int) {
        steering = true
        steeringReason = reason
        if (cursorCell)
            takeFocus(cursorCell)
    }
    function takeFocus(cell: Item) {
        steering = false
        cell.forceActiveFocus(steeringReason)
    }
    // Moves the keyboard from `day` by days and months, showing the month it reaches.
    function move(day: string, days: int, months: int) {
        const to = pickerModel.movedDay(day, days, months)
        if (to === "" || to === day)
            return
        pickerModel.showMonthOf(to)
        cursorDay = to
        steer(Qt.TabFocusReason)
    }
    function cellShown(cell: Item, isCursor: bool) {
        if (isCursor) {
            cursorCell = cell
            if (steering)
                takeFocus(cell)
        } else if (cursorCell === cell) {
            cursorCell = null
        }
    }

    spacing: LUMAESpacing.small

    LUMAEDatePickerModel {
        id: pickerModel
        selectedDay: picker.selectedDay
        minimumDay: picker.minimumDay
        maximumDay: picker.maximumDay
        language: picker.language
        onPicked: day => picker.picked(day)
    }

    component MonthStep: AbstractButton {
        id: step
        property string symbol
        implicitWidth: 36
        implicitHeight: 36
        Accessible.role: Accessible.Button
        contentItem: Item {
            LUMAESymbol {
                anchors.centerIn: parent
                name: step.symbol
                pointSize: 15
                color: step.enabled ? LUMAEPalette.plum : LUMAEPalette.alpha(LUMAEPalette.ink, 0.3)
            }
        }
        background: Rectangle {
            radius: height / 2
            color: LUMAEPalette.alpha(LUMAEPalette.mauve, step.down ? 0.3 : 0.14)
        }
        LUMAEFocusRing {
            cornerRadius: step.height / 2
            pressKeys: true
            onActivated: step.clicked()
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: LUMAESpacing.small
        MonthStep {
            objectName: picker.idPrefix + "previousMonth"
            symbol: "lumae-icon-chevron-left"
            enabled: pickerModel.canShowPreviousMonth
            Accessible.name: qsTrId("common.previous_month")
            onClicked: pickerModel.showMonth(-1)
        }
        LUMAEText {
            objectName: picker.idPrefix + "title"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: pickerModel.title
            font: LUMAEType.headline
            color: LUMAEPalette.ink
        }
        MonthStep {
            objectName: picker.idPrefix + "nextMonth"
            symbol: "lumae-icon-chevron-right"
            enabled: pickerModel.canShowNextMonth
            Accessible.name: qsTrId("common.next_month")
            onClicked: pickerModel.showMonth(1)
        }
    }
    // The weeks follow the language's first weekday. (Bindings, as the Qt 6.4 linter knows no
    // type for the locale property.)
    DayOfWeekRow {
        id: weekdayRow
        Layout.fillWidth: true
        Binding { target: weekdayRow; property: "locale"; value: Qt.locale(pickerModel.localeName) }
        delegate: LUMAEText {
            required property string shortName
            horizontalAlignment: Text.AlignHCenter
            text: shortName
            font: LUMAEType.caption
            color: LUMAEPalette.inkTertiary
        }
    }
    MonthGrid {
        id: grid
        objectName: picker.idPrefix + "grid"
        Layout.fillWidth: true
        // Its days are the stops, not the grid.
        activeFocusOnTab: false
        Binding { target: grid; property: "locale"; value: Qt.locale(pickerModel.localeName) }
        year: pickerModel.shownYear
        month: pickerModel.shownMonth
        // The grid always lays out six weeks; a whole week of the month before (the grid opens
        // with one when the month starts on the first weekday) and the rows after the month's
        // last week stand past the edges (negative paddings) and are clipped, so no blank week
        // shows.
        clip: true
        topPadding: -pickerModel.shownWeeksBefore * (36 + spacing)
        bottomPadding: -(6 - pickerModel.shownWeeksBefore - pickerModel.shownWeekRows) * (36 + spacing)
        delegate: Item {
            id: cell
            required property var model
            readonly property bool inMonth: model.month === grid.month
            readonly property string dayKey: pickerModel.dayKey(model.year, model.month, model.day)
            readonly property bool pickable: inMonth && pickerModel.isWithin(dayKey, picker.minimumDay, picker.maximumDay)
            readonly property bool selected: inMonth && dayKey === picker.selectedDay
            readonly property bool isCursor: pickable && dayKey === picker.keyboardDay

            objectName: inMonth ? picker.idPrefix + dayKey : ""
            implicitWidth: 36
            implicitHeight: 36
            enabled: pickable
            // (Its own focus keeps it a stop until the keyboard has left it.)
            activeFocusOnTab: isCursor || activeFocus
            onIsCursorChanged: picker.cellShown(cell, isCursor)
            Component.onCompleted: picker.cellShown(cell, isCursor)
            Component.onDestruction: picker.cellShown(cell, false)
            Keys.onPressed: event => {
                const step = { [Qt.Key_Left]: [-1, 0], [Qt.Key_Right]: [1, 0], [Qt.Key_Up]: [-7, 0],
                               [Qt.Key_Down]: [7, 0], [Qt.Key_PageUp]: [0, -1], [Qt.Key_PageDown]: [0, 1] }[event.key]
                if (!step || event.modifiers !== Qt.NoModifier)
                    return
                event.accepted = true
                picker.move(cell.dayKey, step[0], step[1])
            }
            Accessible.role: Accessible.Button
            Accessible.name: inMonth ? pickerModel.spokenDay(dayKey) : ""
            Accessible.ignored: !inMonth
            Accessible.checkable: true
            Accessible.checked: selected
            Accessible.onPressAction: pickerModel.pick(dayKey)

            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height)
                height: width
                radius: width / 2
                visible: cell.selected
                color: LUMAEPalette.plumFixed
            }
            LUMAEText {
                anchors.fill: parent
                visible: cell.inMonth
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: cell.model.day
                font: cell.selected ? LUMAEType.weighted(LUMAEType.body, Font.DemiBold) : LUMAEType.body
                color: cell.selected ? LUMAEPalette.onAccent : LUMAEPalette.ink
                opacity: cell.pickable ? 1 : 0.3
            }
            MouseArea {
                anchors.fill: parent
                enabled: cell.pickable
                onClicked: pickerModel.pick(cell.dayKey)
            }
            LUMAEFocusRing {
                cornerRadius: Math.min(cell.width, cell.height) / 2
                pressKeys: true
                onActivated: pickerModel.pick(cell.dayKey)
            }
        }
    }
}
