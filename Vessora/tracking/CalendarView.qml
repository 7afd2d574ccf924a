import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Tracking

// The Calendar tab: the wordmark bar with the today button, the month header with paging, the
// Monday-first day grid with its legend, the stats panel, and the selected day's card with the
// buttons that open the daily log and the period editor. Everything shown comes from the
// controller; taps go back to it.
Item {
    id: view
    objectName: "calendarView"

    required property AppStore store
    required property Navigator navigator
    readonly property CalendarController controller: screen

    CalendarController {
        id: screen
        store: view.store
        navigator: view.navigator
    }
    LUMAESelectionHaptic { trigger: screen.selectionTick }

    // True from an arrow key in the grid until the day it moved to takes the keyboard.
    property bool steering: false
    function moveSelection(days: int, months: int) {
        view.steering = true
        screen.moveSelection(days, months)
    }
    function takeFocus(cell: Item) {
        if (!view.steering)
            return
        view.steering = false
        cell.forceActiveFocus(Qt.TabFocusReason)
    }

    LUMAEBlushBackground {
        anchors.fill: parent
        paperGrain: false
    }

    Flickable {
        id: scroller
        objectName: "calendarScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 4 + 124
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator { objectName: "calendarScrollIndicator" ; Accessible.name: qsTrId("a11y.scroll_page") }
        // A control the keyboard reaches shows whole, above the dock.
        LUMAEFocusScroll.enabled: true
        LUMAEFocusScroll.bottomInset: 124

        ColumnLayout {
            id: content
            width: Math.min(scroller.width, 680)
            x: (scroller.width - width) / 2
            y: 4
            spacing: LUMAESpacing.large

            // Month section: wordmark bar, month header, grid, legend.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: LUMAESpacing.xLarge
                Layout.rightMargin: LUMAESpacing.xLarge
                spacing: LUMAESpacing.mediumLarge

                RowLayout {
                    id: topBar
                    Layout.fillWidth: true
                    LUMAEAppear { target: topBar; index: 0 }
                    LUMAEWordmark {
                        Layout.preferredHeight: 24
                        Layout.preferredWidth: 24 * implicitWidth / implicitHeight
                    }
                    Item { Layout.fillWidth: true }
                    Item {
                        id: todayButton
                        objectName: "calendarTodayButton"
                        implicitWidth: todayText.implicitWidth + 28
                        implicitHeight: todayText.implicitHeight + 14
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: todayText.text
                        Accessible.onPressAction: screen.jumpToToday()
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: LUMAEPalette.cardTile
                            border.width: 1
                            border.color: LUMAEPalette.fieldOutline
                        }
                        LUMAEText {
                            id: todayText
                            anchors.centerIn: parent
                            text: qsTrId("calendar.today_btn")
                            font: LUMAEType.weighted(LUMAEType.footnote, Font.DemiBold)
                            color: LUMAEPalette.plum
                        }
                        LUMAECardPressStyle {
                            pressedScale: 0.985
                            onClicked: screen.jumpToToday()
                        }
                        LUMAEFocusRing {
                            cornerRadius: todayButton.height / 2
                            pressKeys: true
                            onActivated: screen.jumpToToday()
                        }
                    }
                }

                RowLayout {
                    id: monthHeader
                    Layout.fillWidth: true
                    LUMAEAppear { target: monthHeader; index: 0 }
                    component PageButton: Item {
                        id: pageButton
                        property string icon
                        signal tapped()
                        implicitWidth: 44
                        implicitHeight: 44
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.onPressAction: tapped()
                        LUMAEIcon {
                            anchors.centerIn: parent
                            name: pageButton.icon
                            size: 18
                            color: LUMAEPalette.plum
                        }
                        LUMAECardPressStyle {
                            pressedScale: 0.94
                            onClicked: pageButton.tapped()
                        }
                        LUMAEFocusRing {
                            cornerRadius: pageButton.height / 2
                            pressKeys: true
                            onActivated: pageButton.tapped()
                        }
                    }
                    PageButton {
                        objectName: "calendarPrevMonth"
                        icon: "lumae-icon-chevron-left"
                        Accessible.name: qsTrId("calendar.a11y.prev_month")
                        onTapped: screen.shiftMonth(-1)
                    }
                    Item { Layout.fillWidth: true }
                    Text {
                        id: monthTitle
                        objectName: "calendar-month-" + screen.monthKey
                        Layout.maximumWidth: monthHeader.width - 2 * 44 - 16
                        textFormat: Text.StyledText
                        text: screen.monthName + " <i>" + screen.yearText + "</i>"
                        font: LUMAEType.serif(LUMAEType.largeTitle)
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 24
                        maximumLineCount: 1
                        color: LUMAEPalette.plum
                        Accessible.role: Accessible.Heading
                        Accessible.name: screen.monthName + " " + screen.yearText
                        Behavior on text {
                            SequentialAnimation {
                                NumberAnimation { target: monthTitle; property: "opacity"; to: 0; duration: LUMAEMotion.selectionDuration / 2 }
                                PropertyAction {}
                                NumberAnimation { target: monthTitle; property: "opacity"; to: 1; duration: LUMAEMotion.selectionDuration / 2; easing: LUMAEMotion.selectionEasing }
                            }
                        }
                    }
                    Item { Layout.fillWidth: true }
                    PageButton {
                        objectName: "calendarNextMonth"
                        icon: "lumae-icon-chevron-right"
                        Accessible.name: qsTrId("calendar.a11y.next_month")
                        onTapped: screen.shiftMonth(1)
                    }
                }

                ColumnLayout {
                    id: monthGrid
                    Layout.fillWidth: true
                    spacing: LUMAESpacing.smallMedium
                    LUMAEAppear { target: monthGrid; index: 1 }
                    readonly property real columnWidth: (width - 6 * 6) / 7

                    Row {
                        Layout.fillWidth: true
                        Layout.bottomMargin: LUMAESpacing.xxxSmall
                        spacing: LUMAESpacing.xSmall
                        Repeater {
                            model: screen.weekdaySymbols
                            delegate: LUMAEText {
                                required property string modelData
                                width: monthGrid.columnWidth
                                horizontalAlignment: Text.AlignHCenter
                                text: modelData
                                font: LUMAEType.eyebrow
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 8
                                maximumLineCount: 1
                                color: LUMAEPalette.inkSecondary
                            }
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: LUMAEPalette.hairline
                    }
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: dayGrid.implicitHeight
                        LUMAEMatchedNamespace { id: selectionSpace }
                        Grid {
                            id: dayGrid
                            objectName: "calendarDayGrid"
                            width: parent.width
                            columns: 7
                            columnSpacing: LUMAESpacing.xSmall
                            rowSpacing: LUMAESpacing.smallMedium
                            Repeater {
                                model: screen.days
                                delegate: Item {
                                    id: slot
                                    required property int index
                                    required property bool blank
                                    required property string dateKey
                                    required property string dayText
                                    required property bool inDisplayedMonth
                                    required property bool isPeriod
                                    required property bool isFertile
                                    required property bool isPredicted
                                    required property bool isToday
                                    required property bool isSelected
                                    required property bool hasNote
                                    required property string accessibilityLabel
                                    width: monthGrid.columnWidth
                                    height: 44
                                    LUMAECalendarDayCell {
                                        id: cell
                                        anchors.fill: parent
                                        // One stop of the Tab order: the day the keyboard stands
                                        // on; the arrows move the selection a day or a week,
                                        // Page Up and Page Down a month, and the keyboard with it.
                                        readonly property bool keyboardCell: !slot.blank && slot.dateKey === screen.keyboardDay
                                        activeFocusOnTab: keyboardCell || activeFocus
                                        onKeyboardCellChanged: if (keyboardCell) view.takeFocus(cell)
                                        Component.onCompleted: if (keyboardCell) view.takeFocus(cell)
                                        Keys.onPressed: event => {
                                            const step = { [Qt.Key_Left]: [-1, 0], [Qt.Key_Right]: [1, 0],
                                                           [Qt.Key_Up]: [-7, 0], [Qt.Key_Down]: [7, 0],
                                                           [Qt.Key_PageUp]: [0, -1], [Qt.Key_PageDown]: [0, 1] }[event.key]
                                            if (!step || event.modifiers !== Qt.NoModifier)
                                                return
                                            event.accepted = true
                                            view.moveSelection(step[0], step[1])
                                        }
                                        visible: !slot.blank
                                        enabled: !slot.blank
                                        objectName: slot.blank ? "" : "calendar-day-" + slot.dateKey
                                        dayText: slot.dayText
                                        inDisplayedMonth: slot.inDisplayedMonth
                                        isPeriod: slot.isPeriod
                                        isFertile: slot.isFertile
                                        isPredicted: slot.isPredicted
                                        isToday: slot.isToday
                                        isSelected: slot.isSelected
                                        hasNote: slot.hasNote
                                        selectionNamespace: slot.blank ? null : selectionSpace
                                        Accessible.name: slot.accessibilityLabel
                                        Accessible.ignored: slot.blank
                                        // A click leaves the keyboard on the day, so the arrows go on from it.
                                        onAction: {
                                            screen.selectDay(slot.index)
                                            if (!cell.activeFocus)
                                                cell.forceActiveFocus(Qt.MouseFocusReason)
                                        }
                                    }
                                }
                            }
                        }
                        LUMAEMatchedRing {
                            selectionNamespace: selectionSpace
                        }
                    }
                }

                Row {
                    id: legendRow
                    objectName: "calendarLegend"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: LUMAESpacing.xxxSmall
                    Layout.bottomMargin: LUMAESpacing.xxxSmall
                    spacing: LUMAESpacing.medium
                    LUMAEAppear { target: legendRow; index: 1 }
                    Repeater {
                        id: legendItems
                        model: screen.legend
                        delegate: Row {
                            required property string swatch
                            required property string caption
                            objectName: "legend-" + swatch
                            spacing: 5
                            Accessible.role: Accessible.StaticText
                            Accessible.name: caption
                            Item {
                                width: 11
                                height: 11
                                anchors.verticalCenter: parent.verticalCenter
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: swatch === "note" ? 7 : 11
                                    height: width
                                    radius: width / 2
                                    visible: swatch !== "predicted"
                                    color: swatch === "period" ? LUMAEPalette.plumFixed
                                         : swatch === "fertile" ? LUMAEPalette.fertileSwatch
                                         : LUMAEPalette.copper
                                }
                                LUMAEShape {
                                    anchors.fill: parent
                                    visible: swatch === "predicted"
                                    shape: LUMAEShape.Circle
                                    strokeColor: LUMAEPalette.plumFixed
                                    strokeWidth: 1.2
                                    dashPattern: [2.5, 2]
                                }
                            }
                            // One line; a caption short of room shrinks to 0.8 of its size.
                            LUMAEText {
                                objectName: "legendCaption-" + swatch
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, (legendRow.parent.width - (legendItems.count - 1)
                                                                * legendRow.spacing) / Math.max(1, legendItems.count) - 16)
                                text: caption
                                font: LUMAEType.caption2
                                color: LUMAEPalette.ink
                                maximumLineCount: 1
                                fontSizeMode: Text.HorizontalFit
                                minimumPointSize: font.pointSize > 0 ? font.pointSize * 0.8 : 1
                                minimumPixelSize: font.pixelSize > 0 ? Math.floor(font.pixelSize * 0.8) : 1
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }

            LUMAEStatsPanel {
                id: statsPanel
                objectName: "calendarStats"
                Layout.fillWidth: true
                rows: screen.statsRows
                cornerRadius: 0
                LUMAEAppear { target: statsPanel; index: 2 }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: LUMAESpacing.xLarge
                Layout.rightMargin: LUMAESpacing.xLarge
                spacing: LUMAESpacing.mediumLarge

                CalendarDayCard {
                    id: dayCard
                    Layout.fillWidth: true
                    controller: screen
                    LUMAEAppear { target: dayCard; index: 3 }
                }
                WellnessNote {
                    id: wellness
                    Layout.fillWidth: true
                    color: LUMAEPalette.ink
                    LUMAEAppear { target: wellness; index: 4 }
                }
            }
        }
    }
}
