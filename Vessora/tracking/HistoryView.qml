import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Tracking

// The History tab: the header, then either the empty state or the cycle-length chart (with its
// 21- and 35-day reference lines) and the periods list with each finished cycle's exclusion
// switch, and the wellness note. Everything shown comes from the controller.
Item {
    id: view
    objectName: "historyView"

    required property AppStore store
    readonly property HistoryController controller: history

    HistoryController {
        id: history
        store: view.store
    }

    LUMAEBlushBackground {
        anchors.fill: parent
        paperGrain: false
    }

    component Card: Item {
        id: card
        property alias title: cardTitle.text
        default property alias content: cardColumn.data
        Layout.fillWidth: true
        implicitHeight: cardColumn.implicitHeight + 2 * LUMAESpacing.large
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
            border.color: LUMAEPalette.cardRimBright
        }
        ColumnLayout {
            id: cardColumn
            x: LUMAESpacing.large
            y: LUMAESpacing.large
            width: card.width - 2 * LUMAESpacing.large
            spacing: LUMAESpacing.medium
            LUMAEText {
                id: cardTitle
                Layout.fillWidth: true
                font: LUMAEType.sectionTitle
                lineHeight: 1.2
                color: LUMAEPalette.plum
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
    }

    // The page scrolls as one list: the header, the empty state or the lengths card and the top
    // of the periods card come first, then one row per cycle (built only while near the screen),
    // then the bottom of the periods card and the wellness note. The periods card's surface and
    // shadow stand behind the rows, from the top of its title to the end of its last row.
    ListView {
        id: scroller
        objectName: "historyScroll"
        readonly property real columnWidth: Math.min(width, 680) - 2 * LUMAESpacing.xLarge
        readonly property real columnX: (width - columnWidth) / 2
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        spacing: LUMAESpacing.medium
        model: history.hasCycles ? history.cycles : null
        // Where the periods card starts in the header, which sets it.
        property real periodsTop: 0
        ScrollIndicator.vertical: ScrollIndicator { objectName: "historyScrollIndicator" ; Accessible.name: qsTrId("a11y.scroll_page") }
        // A page at its top stays there when the part above the rows grows or shrinks as its
        // content loads, as a plain scrolling column would.
        property real keptOriginY: 0
        onOriginYChanged: {
            if (contentY === keptOriginY)
                contentY = originY
            keptOriginY = originY
        }

        // The periods card's entrance, shared by its pieces.
        LUMAEAppear { id: periodsEntrance; target: periodsCard; index: 2 }

        Item {
            id: periodsCard
            objectName: "historyPeriods"
            // In the list's content, so it scrolls with the rows.
            parent: scroller.contentItem
            readonly property Item above: scroller.headerItem
            readonly property Item below: scroller.footerItem
            visible: history.hasCycles
            z: -1
            x: scroller.columnX
            y: above ? above.y + scroller.periodsTop : 0
            width: scroller.columnWidth
            height: below ? below.y + LUMAESpacing.large - y : 0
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
                border.color: LUMAEPalette.cardRimBright
            }
        }

        header: Item {
            width: scroller.width
            height: content.y + content.implicitHeight + (history.hasCycles ? LUMAESpacing.medium : 0)
            Binding {
                target: scroller
                property: "periodsTop"
                value: content.y + periodsTitle.y - LUMAESpacing.large
            }

            ColumnLayout {
                id: content
                width: scroller.columnWidth
                x: scroller.columnX
                y: 4
                spacing: LUMAESpacing.large

                ColumnLayout {
                    id: header
                    Layout.fillWidth: true
                    spacing: LUMAESpacing.xxSmall
                    LUMAEAppear { target: header; index: 0 }
                    LUMAEWordmark {
                        Layout.preferredHeight: 22
                        Layout.preferredWidth: 22 * implicitWidth / implicitHeight
                    }
                    LUMAEText {
                        objectName: "historyTitle"
                        Layout.fillWidth: true
                        text: qsTrId("history.title")
                        font: LUMAEType.screenTitle
                        lineHeight: 1.2
                        color: LUMAEPalette.plum
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }

                LUMAEEmptyStateCard {
                    id: emptyCard
                    objectName: "historyEmpty"
                    Layout.fillWidth: true
                    visible: !history.hasCycles
                    artwork: "LUMAEEmptyNoLogs"
                    title: qsTrId("history.empty_title")
                    message: qsTrId("history.empty_desc")
                    LUMAEAppear { target: emptyCard; index: 1 }
                }

                Card {
                    id: lengthsCard
                    objectName: "historyLengths"
                    visible: history.hasCycles
                    title: qsTrId("history.section.lengths")
                    LUMAEAppear { target: lengthsCard; index: 1 }

                    LUMAEText {
                        objectName: "historyFirstLengthHint"
                        Layout.fillWidth: true
                        visible: !history.hasLengths
                        text: qsTrId("history.first_length_hint")
                        wrapMode: Text.WordWrap
                        font: LUMAEType.subheadline
                        color: LUMAEPalette.inkAside
                    }
                    CycleLengthChart {
                        objectName: "historyChart"
                        Accessible.name: lengthsCard.title
                        Layout.fillWidth: true
                        Layout.preferredHeight: 180
                        Layout.topMargin: LUMAESpacing.xxSmall
                        Layout.bottomMargin: LUMAESpacing.xxSmall
                        visible: history.hasLengths
                        controller: history
                    }
                    LUMAEText {
                        Layout.fillWidth: true
                        visible: history.hasLengths
                        text: qsTrId("history.reference_note")
                        wrapMode: Text.WordWrap
                        font: LUMAEType.caption
                        color: LUMAEPalette.inkAside
                    }
                }

                // The periods card's title, inset as the card's content is.
                LUMAEText {
                    id: periodsTitle
                    Layout.fillWidth: true
                    Layout.leftMargin: LUMAESpacing.large
                    Layout.rightMargin: LUMAESpacing.large
                    Layout.topMargin: LUMAESpacing.large
                    visible: history.hasCycles
                    opacity: periodsEntrance.progress
                    transform: Translate { y: periodsEntrance.offset.y }
                    text: qsTrId("history.section.periods")
                    font: LUMAEType.sectionTitle
                    lineHeight: 1.2
                    color: LUMAEPalette.plum
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
        }

        delegate: Item {
            id: row
            required property int index
            required property string cycleId
            required property string startText
            required property string lengthText
            required property string bleedText
            required property bool hasLength
            required property bool excluded
            required property bool omittedNote
            objectName: "cycle-" + cycleId
            width: scroller.width
            height: rowColumn.implicitHeight
            opacity: periodsEntrance.progress
            transform: Translate { y: periodsEntrance.offset.y }

            ColumnLayout {
                id: rowColumn
                x: scroller.columnX + LUMAESpacing.large
                width: scroller.columnWidth - 2 * LUMAESpacing.large
                spacing: LUMAESpacing.medium

                Rectangle {
                    visible: row.index > 0
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: LUMAEPalette.hairline
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: LUMAESpacing.xSmall
                    RowLayout {
                        Layout.fillWidth: true
                        // The row's values read as one line: start, length and bleeding days.
                        Accessible.role: Accessible.StaticText
                        Accessible.name: row.startText + ", " + row.lengthText + ", " + row.bleedText
                        LUMAESymbol {
                            name: "drop.fill"
                            pointSize: 14
                            color: LUMAEPalette.plum
                        }
                        LUMAEText {
                            objectName: "cycleStart"
                            text: row.startText
                            font: LUMAEType.rowTitle
                            color: LUMAEPalette.plum
                        }
                        Item { Layout.fillWidth: true }
                        TrackingRollingText {
                            objectName: "cycleLength"
                            text: row.lengthText
                            font: LUMAEType.smallTitle
                            color: LUMAEPalette.ink
                        }
                    }
                    TrackingRollingText {
                        objectName: "cycleBleed"
                        text: row.bleedText
                        font: LUMAEType.detail
                        color: LUMAEPalette.inkSecondary
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: row.hasLength
                        LUMAEText {
                            Layout.fillWidth: true
                            text: qsTrId("history.exclude_toggle")
                            wrapMode: Text.WordWrap
                            font: LUMAEType.caption
                            color: LUMAEPalette.ink
                        }
                        LUMAESwitch {
                            id: excludeSwitch
                            objectName: "exclude-" + row.cycleId
                            checked: row.excluded
                            Accessible.name: qsTrId("history.exclude_toggle")
                            // Which cycle: its start, as the row shows it.
                            Accessible.description: row.startText
                            onToggled: {
                                history.setExcluded(row.cycleId, checked)
                                // Show what is stored: the new state, or the old one after a failed save.
                                checked = Qt.binding(() => row.excluded)
                            }
                        }
                    }
                    LUMAEText {
                        objectName: "cycleOmittedNote"
                        Layout.fillWidth: true
                        visible: row.omittedNote
                        text: qsTrId("history.omitted_note")
                        wrapMode: Text.WordWrap
                        font: LUMAEType.caption
                        color: LUMAEPalette.inkFooter
                    }
                }
            }
        }

        footer: Item {
            width: scroller.width
            height: wellness.y + wellness.implicitHeight + 124
            WellnessNote {
                id: wellness
                x: scroller.columnX
                // Below the periods card's bottom inset and the page's gap, or the page's gap alone.
                y: history.hasCycles ? 2 * LUMAESpacing.large : LUMAESpacing.large
                width: scroller.columnWidth
                color: LUMAEPalette.ink
                LUMAEAppear { target: wellness; index: 3 }
            }
        }
    }
}
