import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Tracking

// The period editor sheet: months of day toggles (weeks from the language's first weekday),
// buttons that add twelve earlier or later months, and Cancel and Save in the bar. The ticks
// are the controller's working copy until Save writes their difference to the journal.
Item {
    id: view
    objectName: "periodEditor"

    required property AppStore store
    required property date date
    signal closeRequested()

    readonly property PeriodEditorController controller: editor

    PeriodEditorController {
        id: editor
        store: view.store
        date: view.date
        onCloseRequested: view.closeRequested()
    }

    Rectangle {
        anchors.fill: parent
        color: LUMAEPalette.background
    }

    component BarButton: AbstractButton {
        id: barButton
        implicitHeight: 44
        implicitWidth: contentItem.implicitWidth + 2 * LUMAESpacing.large
        property bool strong: false
        Accessible.role: Accessible.Button
        Accessible.name: text
        contentItem: LUMAEText {
            text: barButton.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: barButton.strong ? LUMAEType.headline : LUMAEType.body
            // The accent's own plum in light; in dark the fixed accent is too dark to read on
            // the sheet, so text takes the plum's dark variant.
            color: LUMAEPalette.plum
            opacity: barButton.down ? 0.5 : 1
        }
        background: Item {}
        LUMAEFocusRing {
            pressKeys: true
            onActivated: barButton.clicked()
        }
    }
    component LinkButton: AbstractButton {
        id: linkButton
        implicitHeight: 44
        implicitWidth: contentItem.implicitWidth
        Accessible.role: Accessible.Button
        Accessible.name: text
        contentItem: LUMAEText {
            text: linkButton.text
            verticalAlignment: Text.AlignVCenter
            font: LUMAEType.body
            color: LUMAEPalette.plum
            opacity: linkButton.down ? 0.5 : 1
        }
        background: Item {}
        LUMAEFocusRing {
            pressKeys: true
            onActivated: linkButton.clicked()
        }
    }

    // Navigation bar with the inline title.
    Item {
        id: bar
        width: parent.width
        height: 52
        z: 1
        BarButton {
            objectName: "cancelPeriod"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("common.cancel")
            onClicked: view.closeRequested()
        }
        LUMAEText {
            anchors.centerIn: parent
            text: qsTrId("period_editor.title")
            font: LUMAEType.headline
            color: LUMAEPalette.ink
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        BarButton {
            objectName: "savePeriod"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            strong: true
            text: qsTrId("common.save")
            onClicked: editor.save()
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: LUMAEPalette.barEdge
        }
    }

    ListView {
        id: monthList
        objectName: "periodMonths"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: LUMAESpacing.xxLarge
        boundsBehavior: Flickable.StopAtBounds
        // Shown at rest too, so the sheet tells at once that there is more below.
        ScrollIndicator.vertical: ScrollIndicator { objectName: "periodScrollIndicator"; active: true; Accessible.name: qsTrId("a11y.scroll_page") }
        // A day or a link the keyboard reaches shows whole.
        LUMAEFocusScroll.enabled: true
        model: editor.months
        readonly property real contentInset: LUMAESpacing.xLarge
        readonly property real columnWidth: (width - 2 * contentInset - 6 * 8) / 7

        // Whether the user has scrolled the list himself.
        property bool userScrolled: false
        onMovementStarted: userScrolled = true

        header: ColumnLayout {
            width: monthList.width
            spacing: LUMAESpacing.xLarge
            // The header settles its height (the subtitle wraps) after the list has placed the
            // first month under it, and the list keeps that month where it was, pushing the
            // header's top up under the bar: until the user scrolls, the top stays in view.
            onHeightChanged: if (!monthList.userScrolled) Qt.callLater(monthList.positionViewAtBeginning)
            LUMAEText {
                Layout.fillWidth: true
                // The content's inset at the top too: a layout gives no spacing before an
                // empty first item.
                Layout.topMargin: monthList.contentInset
                Layout.leftMargin: monthList.contentInset
                Layout.rightMargin: monthList.contentInset
                text: qsTrId("period_editor.subtitle")
                wrapMode: Text.WordWrap
                font: LUMAEType.subheadline
                color: LUMAEPalette.inkIntro
            }
            LinkButton {
                objectName: "periodEarlierMonths"
                Layout.leftMargin: monthList.contentInset
                text: qsTrId("calendar.earlier_months")
                onClicked: editor.showEarlierMonths()
            }
            Item { implicitHeight: 0 }
        }

        footer: ColumnLayout {
            width: monthList.width
            spacing: LUMAESpacing.xLarge
            Item { implicitHeight: 0 }
            LinkButton {
                objectName: "periodLaterMonths"
                Layout.leftMargin: monthList.contentInset
                text: qsTrId("calendar.later_months")
                onClicked: editor.showLaterMonths()
            }
            WellnessNote {
                Layout.fillWidth: true
                Layout.leftMargin: monthList.contentInset
                Layout.rightMargin: monthList.contentInset
            }
            Item { implicitHeight: LUMAESpacing.xLarge }
        }

        delegate: ColumnLayout {
            id: month
            required property string monthKey
            required property string title
            required property var days
            x: monthList.contentInset
            width: monthList.width - 2 * monthList.contentInset
            spacing: LUMAESpacing.medium

            LUMAEText {
                objectName: "period-month-" + month.monthKey
                text: month.title
                font: LUMAEType.headline
                color: LUMAEPalette.ink
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Grid {
                Layout.fillWidth: true
                columns: 7
                columnSpacing: LUMAESpacing.small
                rowSpacing: LUMAESpacing.smallMedium
                Repeater {
                    model: editor.weekdaySymbols
                    delegate: LUMAEText {
                        required property string modelData
                        width: monthList.columnWidth
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        font: LUMAEType.caption
                        color: LUMAEPalette.inkTertiary
                    }
                }
                Repeater {
                    model: month.days
                    delegate: AbstractButton {
                        id: toggle
                        required property bool blank
                        required property string dateKey
                        required property string dayText
                        required property bool selected
                        required property bool future
                        required property string accessibilityLabel
                        objectName: blank ? "" : "period-day-" + dateKey
                        width: monthList.columnWidth
                        height: 46
                        enabled: !blank && !future
                        opacity: blank ? 0 : 1
                        readonly property color tint: selected ? LUMAEPalette.plum
                                                    : future ? LUMAEPalette.inkUnavailable
                                                    : LUMAEPalette.ink
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: accessibilityLabel
                        Accessible.checked: selected
                        Accessible.ignored: blank
                        onClicked: editor.toggle(dateKey)
                        contentItem: Column {
                            spacing: LUMAESpacing.xxxSmall
                            LUMAEText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: toggle.dayText
                                font: LUMAEType.body
                                color: toggle.tint
                            }
                            LUMAESymbol {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: toggle.selected ? "checkmark.circle.fill" : "circle"
                                pointSize: 12
                                color: toggle.tint
                            }
                        }
                        background: Item {}
                        LUMAEFocusRing {
                            cornerRadius: LUMAERadius.small
                            pressKeys: true
                            onActivated: toggle.clicked()
                        }
                    }
                }
            }
        }
    }
}
