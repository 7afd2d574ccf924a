import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.ClinicKit
import Vessora.ClinicCustomer

// The booking screen: a service package, a day and one of its free exam slots, optional notes;
// after a booking the confirmation banner shows the package and the time.
ClinicScreenFrame {
    id: view
    required property AppStore store
    required property ClinicServices clinic
    property ClinicBookingController controller: ClinicBookingController {
        clinic: view.clinic
        context: view.store.context
    }

    title: qsTrId("clinic.booking.nav_title")
    identifier: "clinicBookingScreen"
    badge: qsTrId("packages.example_badge")
    heading: qsTrId("clinic.booking.title")
    subtitle: qsTrId("clinic.booking.subtitle")
    headerAppearIndex: 0

    Component.onCompleted: controller.appear()
    // The confirmation comes into view, so that nobody books twice thinking nothing happened.
    Connections {
        target: view.controller
        function onBookingConfirmed() {
            view.bringIntoView(banner)
            bookedNews.say(qsTrId("clinic.booking.confirmed_banner") + ". " + view.controller.bannerDetail)
        }
    }

    Rectangle {
        id: banner
        objectName: "bookingSuccessBanner"
        visible: view.controller.bannerVisible
        opacity: visible ? 1 : 0
        Layout.fillWidth: true
        implicitHeight: bannerColumn.implicitHeight + 2 * LUMAESpacing.mediumLarge
        radius: LUMAERadius.card
        color: LUMAEPalette.tintFill
        Behavior on opacity { NumberAnimation { duration: LUMAEMotion.valueDuration } }
        // The booking is said as the confirmation shows.
        LUMAEAnnouncer { id: bookedNews }
        ColumnLayout {
            id: bannerColumn
            x: LUMAESpacing.mediumLarge
            y: LUMAESpacing.mediumLarge
            width: parent.width - 2 * LUMAESpacing.mediumLarge
            spacing: LUMAESpacing.xSmall
            ClinicIconLabel {
                Layout.fillWidth: true
                symbol: "checkmark.seal.fill"
                text: qsTrId("clinic.booking.confirmed_banner")
                font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                color: LUMAEPalette.plum
            }
            LUMAEText {
                objectName: "bookingBannerDetail"
                Layout.fillWidth: true
                text: view.controller.bannerDetail
                wrapMode: Text.WordWrap
                font: LUMAEType.caption
                color: LUMAEPalette.ink
            }
        }
    }

    LUMAECardSurface {
        id: packageCard
        cornerRadius: LUMAERadius.large
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.smallMedium
        LUMAEAppear { target: packageCard; index: 1 }
        LUMAESelectionHaptic { trigger: view.controller.selectedPackageID }

        ClinicSectionTitle { text: qsTrId("clinic.booking.step_package") }
        Repeater {
            model: view.controller.packages
            delegate: Item {
                id: row
                required property string key
                required property string identifier
                required property string titleKey
                required property string detail
                required property string artwork
                required property bool selected

                objectName: identifier
                Layout.fillWidth: true
                implicitHeight: rowLayout.implicitHeight + 2 * LUMAESpacing.smallMedium
                activeFocusOnTab: true
                Accessible.role: Accessible.RadioButton
                Accessible.name: titleText.text
                Accessible.description: detail
                Accessible.checkable: true
                Accessible.checked: selected
                Accessible.onPressAction: view.controller.selectedPackageID = key
                Accessible.onToggleAction: view.controller.selectedPackageID = key

                Rectangle {
                    anchors.fill: parent
                    radius: LUMAERadius.card
                    color: row.selected ? LUMAEPalette.controlFill
                                        : LUMAEPalette.rowFill
                    border.color: LUMAEPalette.accentStrokeStrong
                    border.width: row.selected ? 1.4 : 0
                }
                RowLayout {
                    id: rowLayout
                    x: LUMAESpacing.smallMedium
                    y: LUMAESpacing.smallMedium
                    width: parent.width - 2 * LUMAESpacing.smallMedium
                    spacing: LUMAESpacing.medium
                    Item {
                        implicitWidth: 48
                        implicitHeight: 48
                        LUMAEArtwork {
                            anchors.fill: parent
                            name: row.artwork
                            cornerRadius: 11
                        }
                        LUMAEShape {
                            anchors.fill: parent
                            cornerRadius: 11
                            strokeColor: row.selected ? LUMAEPalette.accentStrokeStrong
                                                      : LUMAEPalette.copperOutlineSoft
                            strokeWidth: 0.9
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 3
                        LUMAEText {
                            id: titleText
                            Layout.fillWidth: true
                            text: qsTrId(row.titleKey)
                            wrapMode: Text.WordWrap
                            font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                            color: LUMAEPalette.plum
                        }
                        LUMAEText {
                            Layout.fillWidth: true
                            text: row.detail
                            wrapMode: Text.WordWrap
                            font: LUMAEType.caption
                            color: LUMAEPalette.inkDetail
                        }
                    }
                    LUMAESymbol {
                        Layout.leftMargin: LUMAESpacing.xSmall
                        name: row.selected ? "checkmark.circle.fill" : "circle"
                        pointSize: 19
                        color: row.selected ? LUMAEPalette.plumFixed : LUMAEPalette.outlineBold
                    }
                }
                LUMAECardPressStyle {
                    pressedScale: 0.985
                    onClicked: view.controller.selectedPackageID = row.key
                }
                LUMAEFocusRing {
                    cornerRadius: LUMAERadius.card
                    pressKeys: true
                    onActivated: view.controller.selectedPackageID = row.key
                }
            }
        }
    }

    LUMAECardSurface {
        id: slotCard
        cornerRadius: LUMAERadius.large
        padding: LUMAESpacing.large
        spacing: LUMAESpacing.medium
        LUMAEAppear { target: slotCard; index: 2 }

        ClinicSectionTitle { text: qsTrId("clinic.booking.step_slot") }

        // The day, from today on.
        RowLayout {
            Layout.fillWidth: true
            spacing: LUMAESpacing.small
            LUMAEText {
                Layout.fillWidth: true
                text: qsTrId("clinic.booking.date_label")
                elide: Text.ElideRight
                font: LUMAEType.subheadline
                color: LUMAEPalette.ink
            }
            LUMAEText {
                objectName: "bookingDateText"
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTrId("clinic.booking.date_label") + " " + text
                text: view.controller.dateText
                font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                color: LUMAEPalette.ink
            }
        }
        LUMAEDatePicker {
            objectName: "bookingDatePicker"
            Layout.fillWidth: true
            idPrefix: "bookingDay-"
            language: view.store.language
            selectedDay: view.controller.dayKey
            minimumDay: view.controller.todayKey
            onPicked: day => view.controller.pickDay(day)
        }

        LUMAEChipFlowLayout {
            Layout.fillWidth: true
            horizontalSpacing: LUMAESpacing.small
            verticalSpacing: LUMAESpacing.small
            LUMAESelectionHaptic { trigger: view.controller.selectedSlotID }
            Repeater {
                model: view.controller.examSlots
                delegate: Item {
                    id: tile
                    required property string key
                    required property string identifier
                    required property string time
                    required property string roomName
                    required property bool available
                    required property bool selected

                    objectName: identifier
                    enabled: available
                    implicitWidth: tileColumn.implicitWidth + 2 * LUMAESpacing.medium
                    implicitHeight: tileColumn.implicitHeight + 2 * LUMAESpacing.small
                    activeFocusOnTab: available
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: time + " · " + roomName
                    Accessible.checkable: true
                    Accessible.checked: selected
                    Accessible.onPressAction: view.controller.selectSlot(key)
                    Accessible.onToggleAction: view.controller.selectSlot(key)

                    readonly property color ink: selected ? LUMAEPalette.onAccent
                                                          : available ? LUMAEPalette.ink
                                                                      : LUMAEPalette.inkDisabled
                    Rectangle {
                        anchors.fill: parent
                        radius: LUMAERadius.field
                        color: tile.selected ? LUMAEPalette.plumFixed : LUMAEPalette.cardTile
                        border.width: 1
                        border.color: tile.selected ? LUMAEPalette.plumFixed : LUMAEPalette.fieldOutline
                    }
                    ColumnLayout {
                        id: tileColumn
                        x: LUMAESpacing.medium
                        y: LUMAESpacing.small
                        spacing: LUMAESpacing.xxxSmall
                        LUMAEText {
                            text: tile.time
                            font: LUMAEType.weighted(LUMAEType.footnote, Font.DemiBold)
                            color: tile.ink
                        }
                        LUMAEText {
                            text: tile.roomName
                            font: LUMAEType.caption2
                            color: tile.ink
                        }
                    }
                    LUMAECardPressStyle {
                        pressedScale: 0.97
                        onClicked: view.controller.selectSlot(tile.key)
                    }
                    LUMAEFocusRing {
                        cornerRadius: LUMAERadius.field
                        pressKeys: true
                        onActivated: view.controller.selectSlot(tile.key)
                    }
                }
            }
        }

        ClinicIconLabel {
            objectName: "bookingSlotDetail"
            visible: view.controller.selectedSlotLine.length > 0
            Layout.fillWidth: true
            symbol: "stethoscope"
            text: view.controller.selectedSlotLine
            font: LUMAEType.weighted(LUMAEType.caption, Font.Medium)
            color: LUMAEPalette.plum
        }
        LUMAETextArea {
            objectName: "bookingNotesField"
            placeholderText: qsTrId("clinic.booking.notes_placeholder")
            text: view.controller.notes
            onTextChanged: if (text !== view.controller.notes) view.controller.notes = text
        }
        PrimaryActionStyle {
            objectName: "bookingSubmitButton"
            text: qsTrId("clinic.booking.submit")
            enabled: view.controller.submitEnabled
            Accessible.name: text
            onClicked: view.controller.startSubmit()
        }
    }
}
