import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Tracking

// The daily log sheet of one day: the period toggle, the flow buttons, the feel and body chips,
// the note and the further categories, with the privacy line and the save button fixed at the
// bottom. The edits stay in the controller until saved; a chip's menu pins or unpins it as a
// favourite at once. A failed save keeps the sheet open and says why above the save button.
// Closing with unsaved edits (the done pill here; Escape and a tap outside through the sheet
// that hosts it, which calls requestClose while `holdsEdits`; the window's close through the
// shell) asks first: save, discard or keep editing. Without edits the sheet closes at once.
Item {
    id: view
    objectName: "dailyLogView"

    required property AppStore store
    required property date date
    signal closeRequested()
    // The sheet stays open where it might have closed: the question was answered by keeping on
    // editing (its button, Escape or a tap outside it), or a save was refused.
    signal stayedOpen()

    readonly property DailyLogController controller: sheet
    readonly property bool holdsEdits: sheet.hasChanges
    // Whether the close question or a chip's menu is open over the sheet.
    readonly property bool asking: closeDialog.visible || favoriteMenu.visible

    // Closes the sheet, asking first while there are unsaved edits. A chip's menu open over the
    // sheet goes first; while the question is up already, its answer stands.
    function requestClose() {
        if (closeDialog.visible)
            return
        favoriteMenu.close()
        // Opened once the tap or key that asked is over: opened inside its delivery, the dialog
        // would take the rest of the same tap as one outside it and close again.
        if (sheet.hasChanges)
            askLater.restart()
        else
            view.closeRequested()
    }

    // The sheet holds the keyboard; Return or Enter saves, as the save button does (a focused
    // control takes its own key first).
    focus: true
    Keys.onReturnPressed: sheet.save()
    Keys.onEnterPressed: sheet.save()

    DailyLogController {
        id: sheet
        store: view.store
        date: view.date
        onCloseRequested: view.closeRequested()
        onSaveRefused: view.stayedOpen()
    }

    LUMAEBlushBackground {
        anchors.fill: parent
        paperGrain: true
    }

    // One tag chip of a TagChipModel row, with its favourite menu (right click or long press).
    component TagChip: LUMAEChipToggle {
        id: chip
        required property var model
        readonly property string raw: model.raw
        readonly property bool favorite: model.favorite
        readonly property bool pinEnabled: model.pinEnabled
        objectName: "tag-" + raw
        title: model.title
        icon: model.icon.length > 0 ? model.icon : undefined
        isSelected: model.selected
        onAction: sheet.toggleTag(raw)
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: view.openFavoriteMenu(chip)
        }
        TapHandler {
            onLongPressed: view.openFavoriteMenu(chip)
        }
    }
    component Heading: LUMAEText {
        Layout.fillWidth: true
        font: LUMAEType.italic(LUMAEType.compactTitle)
        color: LUMAEPalette.plum
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // The arrows on a flow: the flow beside it (round the ends) is chosen and takes the keyboard.
    function pickFlowBeside(row: int, step: int) {
        const picked = flowButtons.itemAt(sheet.pickFlowBeside(row, step))
        if (picked)
            picked.forceActiveFocus(Qt.TabFocusReason)
    }

    function openFavoriteMenu(chip) {
        favoriteMenu.tag = chip.raw
        favoriteMenu.favorite = chip.favorite
        favoriteMenu.pinEnabled = chip.pinEnabled
        favoriteMenu.popup(chip)
    }
    Timer {
        id: askLater
        interval: 0
        onTriggered: closeDialog.open()
    }
    DailyLogCloseDialog {
        id: closeDialog
        // A failed save keeps the sheet open with its edits; the root alert tells why.
        onSaveChosen: sheet.save()
        onDiscardChosen: view.closeRequested()
        onRejected: view.stayedOpen()
    }

    Menu {
        id: favoriteMenu
        objectName: "favoriteMenu"
        property string tag
        property bool favorite
        property bool pinEnabled
        MenuItem {
            objectName: "favoriteMenuButton"
            text: favoriteMenu.favorite ? qsTrId("log.unpin_favorite") : qsTrId("log.pin_favorite")
            enabled: favoriteMenu.favorite || favoriteMenu.pinEnabled
            onTriggered: sheet.toggleFavorite(favoriteMenu.tag)
        }
    }

    // Grabber.
    Rectangle {
        id: grabber
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 44
        height: 5
        radius: height / 2
        color: LUMAEPalette.grabber
    }

    Flickable {
        id: scroller
        objectName: "dailyLogScroll"
        anchors.top: grabber.bottom
        anchors.topMargin: LUMAESpacing.xxSmall
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: blocks.implicitHeight + 2 + 20 + footer.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {
            objectName: "dailyLogScrollIndicator"
            active: true // shown at rest too: the sheet has more below
            Accessible.name: qsTrId("a11y.scroll_page")
            bottomPadding: footer.height + LUMAESpacing.xxxSmall
        }

        // The block item that has the keyboard (the note field, a chip reached with Tab), if any.
        // The note is revealed whole, frame and padding, not the editor scrolling inside it.
        readonly property Item focusedItem: {
            for (let item = Window.activeFocusItem; item; item = item.parent) {
                if (item === noteField)
                    return noteField
                if (item === blocks)
                    return Window.activeFocusItem
            }
            return null
        }
        // Brings the focused item into the part of the sheet the footer leaves clear, also when
        // the note grows by a line.
        function revealFocusedItem() {
            const item = scroller.focusedItem
            if (!item)
                return
            const top = item.mapToItem(scroller.contentItem, 0, 0).y
            const room = scroller.height - footer.height
            if (top + item.height > scroller.contentY + room)
                scroller.contentY = Math.min(top + item.height - room + LUMAESpacing.small,
                                             scroller.contentHeight - scroller.height)
            else if (top < scroller.contentY)
                scroller.contentY = Math.max(0, top - LUMAESpacing.small)
        }
        onFocusedItemChanged: revealFocusedItem()
        Connections {
            target: scroller.focusedItem
            function onHeightChanged() { scroller.revealFocusedItem() }
        }

        ColumnLayout {
            id: blocks
            x: LUMAESpacing.xLarge
            y: 2
            width: scroller.width - 2 * LUMAESpacing.xLarge
            spacing: LUMAESpacing.smallMedium

            // Header: the lily behind, the wordmark, title and date, the done pill. The lily
            // stands at the trailing edge under the pill, and the texts keep to the room left of
            // it (a long title wraps rather than run under the flower and its glow).
            Item {
                id: header
                Layout.fillWidth: true
                implicitHeight: Math.max(headerTexts.implicitHeight, doneButton.implicitHeight)
                LUMAEAppear { target: header; index: 0 }
                LUMAESvgImage {
                    id: lily
                    objectName: "dailyLogLily"
                    name: "LUMAELilyLog"
                    fillMode: LUMAESvgImage.Fit
                    height: 96
                    width: 96
                    x: parent.width - width + LUMAESpacing.small
                    y: doneButton.height - LUMAESpacing.small
                    z: -1 // behind the title, the date and the done pill
                    opacity: 0.88
                    Accessible.ignored: true
                    LUMAEAmbientDrift { target: lily; amplitude: 3 }
                }
                ColumnLayout {
                    id: headerTexts
                    width: Math.min(parent.width - doneButton.width, lily.x) - LUMAESpacing.small
                    spacing: 1
                    LUMAEWordmark {
                        Layout.preferredHeight: 20
                        Layout.preferredWidth: 20 * implicitWidth / implicitHeight
                    }
                    LUMAEText {
                        objectName: "dailyLogTitle"
                        Layout.topMargin: 1
                        Layout.fillWidth: true
                        text: qsTrId("log.sheet_title")
                        font: LUMAEType.fixedSerif(35)
                        color: LUMAEPalette.plum
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    LUMAEText {
                        objectName: "dailyLogDate"
                        Layout.fillWidth: true
                        text: sheet.dateText
                        font: LUMAEType.italic(LUMAEType.compactTitle)
                        color: LUMAEPalette.plum
                    }
                }
                LUMAEDonePillButton {
                    id: doneButton
                    objectName: "cancelDailyLog"
                    anchors.right: parent.right
                    title: qsTrId("common.done")
                    onAction: view.requestClose()
                }
            }

            LUMAEPlumTag {
                id: periodTag
                title: qsTrId("log.tag.period")
                LUMAEAppear { target: periodTag; index: 1 }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: periodRow.implicitHeight + 2 * LUMAESpacing.smallMedium
                radius: LUMAERadius.button
                color: LUMAEPalette.blush
                RowLayout {
                    id: periodRow
                    x: LUMAESpacing.large
                    width: parent.width - 2 * LUMAESpacing.large
                    anchors.verticalCenter: parent.verticalCenter
                    LUMAEText {
                        Layout.fillWidth: true
                        text: qsTrId("log.period_started_today")
                        font: LUMAEType.callout
                        color: LUMAEPalette.ink
                        wrapMode: Text.WordWrap
                    }
                    LUMAESwitch {
                        id: periodSwitch
                        objectName: "periodBleeding"
                        checked: sheet.period
                        onToggled: sheet.period = checked
                        Accessible.name: qsTrId("log.period_started_today")
                    }
                }
            }

            Heading {
                Layout.topMargin: 1
                text: qsTrId("log.flow")
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: LUMAESpacing.small
                Repeater {
                    id: flowButtons
                    model: sheet.flows
                    delegate: LUMAERoundIconButton {
                        required property var model
                        required property int index
                        objectName: "flow-" + model.raw
                        title: model.title
                        icon: model.icon
                        isSelected: model.selected
                        layout: LUMAERoundButtonLayout.LabelInside
                        circleSize: 70
                        // Each button keeps its circle's width: the row stays centred with its
                        // own spacing however wide the sheet is.
                        Layout.fillWidth: false
                        // One flow of several: a radio button that reads whether it is chosen.
                        // The keys work it as one: Space, Return and Enter choose it and keep it
                        // chosen, and the arrows go to the flow beside it and choose that one.
                        Accessible.role: Accessible.RadioButton
                        Accessible.checkable: true
                        Accessible.checked: isSelected
                        Accessible.onToggleAction: sheet.pickFlow(model.raw)
                        choosesByKey: true
                        onKeyChosen: sheet.pickFlow(model.raw)
                        onAction: sheet.chooseFlow(model.raw)
                        Keys.onLeftPressed: view.pickFlowBeside(index, -1)
                        Keys.onUpPressed: view.pickFlowBeside(index, -1)
                        Keys.onRightPressed: view.pickFlowBeside(index, 1)
                        Keys.onDownPressed: view.pickFlowBeside(index, 1)
                    }
                }
            }

            LUMAEPlumTag {
                Layout.topMargin: LUMAESpacing.xxxSmall
                title: qsTrId("log.tag.feel")
            }
            LUMAEChipFlowLayout {
                Layout.fillWidth: true
                horizontalSpacing: LUMAESpacing.small
                verticalSpacing: 7
                Repeater {
                    model: sheet.feelTags
                    delegate: TagChip {}
                }
            }
            LUMAEPlumTag {
                Layout.topMargin: LUMAESpacing.xxxSmall
                title: qsTrId("log.tag.body")
            }
            LUMAEChipFlowLayout {
                Layout.fillWidth: true
                horizontalSpacing: LUMAESpacing.small
                verticalSpacing: 7
                Repeater {
                    model: sheet.bodyTags
                    delegate: TagChip {}
                }
            }

            Heading {
                Layout.topMargin: LUMAESpacing.xxxSmall
                text: qsTrId("log.section.note")
            }
            LUMAETextArea {
                id: noteField
                objectName: "dailyNote"
                minimumLines: 2
                maximumLines: 4
                radius: LUMAERadius.button
                fillColor: LUMAEPalette.cardFaint
                strokeColor: LUMAEPalette.outlineStrong
                placeholderText: qsTrId("log.note_placeholder")
                accessibleName: qsTrId("log.section.note")
                text: sheet.note
                onTextChanged: if (text !== sheet.note) sheet.note = text
            }

            KitAccordion {
                id: moreOptions
                Layout.fillWidth: true
                title: qsTrId("log.more_options_title")
                identifier: "logMoreOptionsAccordion"
                ColumnLayout {
                    width: parent ? parent.width : 0
                    spacing: LUMAESpacing.medium
                    Repeater {
                        model: sheet.categories
                        delegate: ColumnLayout {
                            id: category
                            required property string name
                            required property string title
                            required property var chips
                            objectName: "category-" + name
                            Layout.fillWidth: true
                            spacing: LUMAESpacing.small
                            LUMAEText {
                                text: category.title
                                font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                                color: LUMAEPalette.plum
                            }
                            LUMAEChipFlowLayout {
                                Layout.fillWidth: true
                                horizontalSpacing: LUMAESpacing.small
                                verticalSpacing: LUMAESpacing.small
                                Repeater {
                                    model: category.chips
                                    delegate: TagChip {}
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // Footer: fixed at the bottom while the content scrolls behind it.
    Rectangle {
        id: footer
        objectName: "dailyLogFooter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: footerColumn.implicitHeight + 10 + 12
        color: LUMAEPalette.footerFill
        ColumnLayout {
            id: footerColumn
            x: LUMAESpacing.xLarge
            y: 10
            width: parent.width - 2 * LUMAESpacing.xLarge
            spacing: LUMAESpacing.smallMedium
            LUMAEPrivacyFooterLine {
                objectName: "logPrivacyLine"
                Layout.fillWidth: true
                text: qsTrId("log.privacy_line")
            }
            LUMAEPrimaryPillButton {
                objectName: "saveDailyLog"
                Layout.fillWidth: true
                title: qsTrId("log.save_checkin")
                onAction: sheet.save()
            }
        }
    }
}
