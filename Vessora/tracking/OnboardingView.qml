import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Tracking

// The first-run screen: the wordmark and step count, the progress bar, a form whose first row is
// the step's title (with the artwork on the first step) followed by the step's sections, and
// Back and Continue at the bottom. The answers live in the controller until the last step hands
// them to the store; the root then shows the home shell.
Item {
    id: view
    objectName: "onboardingView"

    required property AppStore store
    // The answers and the step; a new one for the store unless one is handed in.
    property OnboardingController controller: OnboardingController { store: view.store }
    LUMAESelectionHaptic { trigger: view.controller.stepHapticTick }

    LUMAEBlushBackground {
        anchors.fill: parent
        paperGrain: true
    }

    // --- Form pieces ---------------------------------------------------------------------------
    component FormSection: ColumnLayout {
        id: section
        property string header: ""
        default property alias rows: card.data
        Layout.fillWidth: true
        spacing: 7
        Text {
            visible: section.header.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: LUMAESpacing.large
            text: section.header
            font: LUMAEType.tracked(LUMAEType.weighted(LUMAEType.footnote, Font.Medium), 0.6)
            color: LUMAEPalette.copper
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: card.implicitHeight
            radius: LUMAERadius.button
            color: LUMAEPalette.alpha(LUMAEPalette.card, 0.9)
            border.width: 1
            border.color: LUMAEPalette.alpha(LUMAEPalette.mauve, 0.35)
            ColumnLayout {
                id: card
                width: parent.width
                spacing: 0
            }
        }
    }
    component ToggleRow: Item {
        id: toggleRow
        property alias text: label.text
        property alias checked: toggle.checked
        property alias toggleName: toggle.objectName
        signal toggled(bool checked)
        Layout.fillWidth: true
        implicitHeight: Math.max(label.implicitHeight, toggle.implicitHeight) + 2 * LUMAESpacing.smallMedium
        Text {
            id: label
            x: LUMAESpacing.large
            width: toggleRow.width - 2 * LUMAESpacing.large - toggle.width - LUMAESpacing.small
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            font: LUMAEType.body
            color: LUMAEPalette.ink
        }
        JournalSwitch {
            id: toggle
            anchors.right: parent.right
            anchors.rightMargin: LUMAESpacing.large
            anchors.verticalCenter: parent.verticalCenter
            tint: LUMAEPalette.accent
            Accessible.name: label.text
            onToggled: toggleRow.toggled(checked)
        }
    }
    component Note: Text {
        Layout.fillWidth: true
        Layout.margins: LUMAESpacing.large
        Layout.topMargin: LUMAESpacing.medium
        Layout.bottomMargin: LUMAESpacing.medium
        wrapMode: Text.WordWrap
        font: LUMAEType.footnote
        color: LUMAEPalette.alpha(LUMAEPalette.ink, 0.62)
    }
    component RowDivider: Rectangle {
        Layout.fillWidth: true
        Layout.leftMargin: LUMAESpacing.large
        implicitHeight: 1
        color: LUMAEPalette.alpha(LUMAEPalette.mauve, 0.3)
    }
    component SymbolLabel: RowLayout {
        property alias symbol: glyph.name
        property alias text: label.text
        Layout.fillWidth: true
        Layout.margins: LUMAESpacing.large
        Layout.topMargin: LUMAESpacing.medium
        Layout.bottomMargin: LUMAESpacing.medium
        spacing: LUMAESpacing.medium
        LUMAESymbol {
            id: glyph
            pointSize: 17
            color: LUMAEPalette.accent
        }
        Text {
            id: label
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            font: LUMAEType.body
            color: LUMAEPalette.ink
        }
    }
    component StepButton: AbstractButton {
        id: stepButton
        property string glyph
        implicitWidth: 44
        implicitHeight: 36
        opacity: enabled ? 1 : 0.35
        Accessible.role: Accessible.Button
        Accessible.name: glyph
        contentItem: Text {
            text: stepButton.glyph
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: LUMAEType.title3
            color: LUMAEPalette.accent
        }
        background: Rectangle {
            radius: LUMAERadius.control
            color: LUMAEPalette.alpha(LUMAEPalette.mauve, stepButton.down ? 0.3 : 0.16)
        }
    }
    component Stepper: RowLayout {
        id: stepper
        property alias text: value.text
        property string name
        property bool canDecrease: true
        property bool canIncrease: true
        signal decrease()
        signal increase()
        Layout.fillWidth: true
        Layout.margins: LUMAESpacing.large
        Layout.topMargin: LUMAESpacing.smallMedium
        Layout.bottomMargin: LUMAESpacing.smallMedium
        Text {
            id: value
            objectName: stepper.name + "Value"
            Layout.fillWidth: true
            font: LUMAEType.body
            color: LUMAEPalette.ink
        }
        StepButton {
            objectName: stepper.name + "Minus"
            glyph: "−"
            enabled: stepper.canDecrease
            onClicked: stepper.decrease()
        }
        StepButton {
            objectName: stepper.name + "Plus"
            glyph: "+"
            enabled: stepper.canIncrease
            onClicked: stepper.increase()
        }
    }
    component PinField: TextField {
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        leftPadding: LUMAESpacing.large
        rightPadding: LUMAESpacing.large
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        color: LUMAEPalette.ink
        placeholderTextColor: LUMAEPalette.alpha(LUMAEPalette.ink, 0.45)
        font: LUMAEType.body
        Accessible.name: placeholderText
        background: Item {}
    }

    // --- Step pages ----------------------------------------------------------------------------
    Component {
        id: consentsPage
        ColumnLayout {
            spacing: LUMAESpacing.xLarge
            FormSection {
                header: qsTrId("onboarding.section.before")
                ToggleRow {
                    toggleName: "ageConsent"
                    text: qsTrId("onboarding.age_consent")
                    checked: view.controller.eligible
                    onToggled: checked => view.controller.eligible = checked
                }
                RowDivider {}
                ToggleRow {
                    toggleName: "wellnessConsent"
                    text: qsTrId("onboarding.wellness_consent")
                    checked: view.controller.accepted
                    onToggled: checked => view.controller.accepted = checked
                }
                RowDivider {}
                WellnessNote {
                    Layout.fillWidth: true
                    Layout.margins: LUMAESpacing.large
                }
            }
            FormSection {
                header: qsTrId("onboarding.section.calmer")
                SymbolLabel { symbol: "lock.shield"; text: qsTrId("onboarding.encrypted") }
                RowDivider {}
                SymbolLabel { symbol: "hand.raised"; text: qsTrId("onboarding.no_cloud") }
                RowDivider {}
                Note { text: qsTrId("onboarding.backup_note") }
            }
        }
    }
    Component {
        id: focusPage
        ColumnLayout {
            spacing: LUMAESpacing.xLarge
            FormSection {
                header: qsTrId("onboarding.section.focus")
                Repeater {
                    model: view.controller.focusChoices
                    delegate: ColumnLayout {
                        id: choice
                        required property int index
                        required property string raw
                        required property string title
                        required property bool checked
                        Layout.fillWidth: true
                        spacing: 0
                        RowDivider { visible: choice.index > 0 }
                        AbstractButton {
                            objectName: "focus-" + choice.raw
                            Layout.fillWidth: true
                            implicitHeight: contentItem.implicitHeight + 2 * (LUMAESpacing.small + LUMAESpacing.smallMedium)
                            Accessible.role: Accessible.RadioButton
                            Accessible.name: choice.title
                            Accessible.checked: choice.checked
                            onClicked: view.controller.focus = choice.raw
                            contentItem: RowLayout {
                                Text {
                                    Layout.fillWidth: true
                                    Layout.leftMargin: LUMAESpacing.large
                                    text: choice.title
                                    font: LUMAEType.body
                                    color: LUMAEPalette.ink
                                    wrapMode: Text.WordWrap
                                }
                                LUMAESymbol {
                                    Layout.rightMargin: LUMAESpacing.large
                                    name: choice.checked ? "checkmark.circle.fill" : "circle"
                                    pointSize: 20
                                    color: LUMAEPalette.accent
                                }
                            }
                            background: Item {}
                        }
                    }
                }
            }
            FormSection {
                Note { text: qsTrId("onboarding.free_note"); font: LUMAEType.body }
            }
        }
    }
    Component {
        id: lastPeriodPage
        ColumnLayout {
            spacing: LUMAESpacing.xLarge
            FormSection {
                header: qsTrId("onboarding.section.last_period")
                ToggleRow {
                    toggleName: "remembersPeriod"
                    text: qsTrId("onboarding.remembers_period")
                    checked: view.controller.remembers
                    onToggled: checked => view.controller.remembers = checked
                }
                RowDivider { visible: view.controller.remembers }
                RowLayout {
                    objectName: "lastPeriodPicker"
                    visible: view.controller.remembers
                    Layout.fillWidth: true
                    Layout.margins: LUMAESpacing.large
                    Layout.topMargin: LUMAESpacing.smallMedium
                    Layout.bottomMargin: LUMAESpacing.smallMedium
                    Text {
                        Layout.fillWidth: true
                        text: qsTrId("onboarding.started")
                        font: LUMAEType.body
                        color: LUMAEPalette.ink
                    }
                    StepButton {
                        objectName: "lastPeriodEarlier"
                        glyph: "‹"
                        onClicked: view.controller.shiftLastPeriod(-1)
                    }
                    AbstractButton {
                        id: dateButton
                        objectName: "lastPeriodDate"
                        text: view.controller.lastPeriodText
                        implicitWidth: contentItem.implicitWidth
                        implicitHeight: 36
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTrId("onboarding.started") + " " + text
                        onClicked: {
                            view.controller.resetPicker()
                            picker.open()
                        }
                        contentItem: Text {
                            text: dateButton.text
                            verticalAlignment: Text.AlignVCenter
                            font: LUMAEType.weighted(LUMAEType.body, Font.Medium)
                            color: LUMAEPalette.accent
                        }
                        background: Item {}
                    }
                    StepButton {
                        objectName: "lastPeriodLater"
                        glyph: "›"
                        enabled: view.controller.canMoveLastPeriodLater
                        onClicked: view.controller.shiftLastPeriod(1)
                    }
                }
            }
            FormSection {
                Note { text: qsTrId("onboarding.last_period_note") }
            }
        }
    }
    Component {
        id: cycleLengthPage
        ColumnLayout {
            FormSection {
                header: qsTrId("onboarding.section.cycle_length")
                Stepper {
                    name: "cycleLength"
                    text: view.controller.cycleLengthText
                    canDecrease: view.controller.cycleLength > 18
                    canIncrease: view.controller.cycleLength < 60
                    onDecrease: view.controller.cycleLength = view.controller.cycleLength - 1
                    onIncrease: view.controller.cycleLength = view.controller.cycleLength + 1
                }
            }
        }
    }
    Component {
        id: periodLengthPage
        ColumnLayout {
            FormSection {
                header: qsTrId("onboarding.section.period_length")
                Stepper {
                    name: "periodLength"
                    text: view.controller.periodLengthText
                    canDecrease: view.controller.periodLength > 1
                    canIncrease: view.controller.periodLength < 14
                    onDecrease: view.controller.periodLength = view.controller.periodLength - 1
                    onIncrease: view.controller.periodLength = view.controller.periodLength + 1
                }
            }
        }
    }
    Component {
        id: contraceptionPage
        ColumnLayout {
            spacing: LUMAESpacing.xLarge
            FormSection {
                header: qsTrId("onboarding.section.contraception")
                ToggleRow {
                    toggleName: "hormonalContraception"
                    text: qsTrId("onboarding.hormonal_toggle")
                    checked: view.controller.hormonalContraception
                    onToggled: checked => view.controller.hormonalContraception = checked
                }
            }
            FormSection {
                Note { text: qsTrId("onboarding.contraception_note") }
            }
        }
    }
    Component {
        id: pinPage
        ColumnLayout {
            FormSection {
                header: qsTrId("onboarding.section.protection")
                ToggleRow {
                    toggleName: "usePIN"
                    text: qsTrId("onboarding.use_pin")
                    checked: view.controller.usePIN
                    onToggled: checked => view.controller.usePIN = checked
                }
                RowDivider { visible: view.controller.usePIN }
                PinField {
                    id: createField
                    objectName: "createPIN"
                    visible: view.controller.usePIN
                    placeholderText: qsTrId("onboarding.create_pin")
                    text: view.controller.pin
                    onTextEdited: view.controller.pin = text
                }
                RowDivider { visible: view.controller.usePIN }
                PinField {
                    id: confirmField
                    objectName: "confirmPIN"
                    visible: view.controller.usePIN
                    placeholderText: qsTrId("onboarding.confirm_pin")
                    text: view.controller.confirmation
                    onTextEdited: view.controller.confirmation = text
                }
                RowDivider { visible: view.controller.usePIN }
                Note {
                    visible: view.controller.usePIN
                    text: qsTrId("onboarding.pin_note")
                    font: LUMAEType.caption
                }
                // The fields follow the controller when it wipes the PIN after a finish.
                Connections {
                    target: view.controller
                    function onPinChanged() {
                        if (createField.text !== view.controller.pin)
                            createField.text = view.controller.pin
                        if (confirmField.text !== view.controller.confirmation)
                            confirmField.text = view.controller.confirmation
                    }
                }
            }
        }
    }
    Component {
        id: reminderPage
        ColumnLayout {
            spacing: LUMAESpacing.xLarge
            FormSection {
                header: qsTrId("onboarding.section.nudge")
                ToggleRow {
                    toggleName: "dailyReminder"
                    text: qsTrId("onboarding.daily_reminder")
                    checked: view.controller.reminders
                    onToggled: checked => view.controller.reminders = checked
                }
                RowDivider {}
                Note { text: qsTrId("onboarding.reminder_note") }
            }
            FormSection {
                WellnessNote {
                    Layout.fillWidth: true
                    Layout.margins: LUMAESpacing.large
                }
            }
            Text {
                objectName: "onboardingError"
                Layout.fillWidth: true
                Layout.leftMargin: LUMAESpacing.large
                Layout.rightMargin: LUMAESpacing.large
                visible: view.controller.errorText.length > 0
                text: view.controller.errorText
                wrapMode: Text.WordWrap
                font: LUMAEType.weighted(LUMAEType.footnote, Font.Medium)
                color: LUMAEPalette.error
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
    }

    // The last period's date picker: a month at a time, no day after today.
    Popup {
        id: picker
        objectName: "lastPeriodPicker-popup"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(view.width - 2 * LUMAESpacing.xLarge, 360)
        modal: true
        padding: LUMAESpacing.large
        background: Rectangle {
            radius: LUMAERadius.card
            color: LUMAEPalette.card
            border.width: 1
            border.color: LUMAEPalette.alpha(LUMAEPalette.mauve, 0.35)
        }
        ColumnLayout {
            width: picker.availableWidth
            spacing: LUMAESpacing.small
            RowLayout {
                Layout.fillWidth: true
                StepButton {
                    objectName: "pickerPreviousMonth"
                    glyph: "‹"
                    onClicked: view.controller.showPickerMonth(-1)
                }
                Text {
                    objectName: "pickerTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: view.controller.pickerTitle
                    font: LUMAEType.headline
                    color: LUMAEPalette.ink
                }
                StepButton {
                    objectName: "pickerNextMonth"
                    glyph: "›"
                    enabled: view.controller.canShowNextPickerMonth
                    onClicked: view.controller.showPickerMonth(1)
                }
            }
            // The weeks follow the interface language's first weekday. (Bindings, as the Qt 6.4
            // linter knows no type for the locale property.)
            DayOfWeekRow {
                id: weekdayRow
                Layout.fillWidth: true
                Binding { target: weekdayRow; property: "locale"; value: Qt.locale(view.store.language) }
                delegate: Text {
                    required property string shortName
                    horizontalAlignment: Text.AlignHCenter
                    text: shortName
                    font: LUMAEType.caption
                    color: LUMAEPalette.alpha(LUMAEPalette.ink, 0.6)
                }
            }
            MonthGrid {
                id: monthGrid
                objectName: "pickerGrid"
                Layout.fillWidth: true
                Binding { target: monthGrid; property: "locale"; value: Qt.locale(view.store.language) }
                year: view.controller.pickerYear
                month: view.controller.pickerMonth
                onClicked: date => {
                    if (view.controller.isPickableDay(date)) {
                        view.controller.pickLastPeriodDay(date)
                        picker.close()
                    }
                }
                delegate: Text {
                    required property var model
                    readonly property bool pickable: view.controller.isPickableDay(model.date)
                    objectName: "pickerDay-" + model.year + "-" + (model.month + 1) + "-" + model.day
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: model.day
                    font: LUMAEType.body
                    opacity: model.month === monthGrid.month ? (pickable ? 1 : 0.3) : 0
                    color: LUMAEPalette.ink
                }
            }
        }
    }

    // --- Frame ---------------------------------------------------------------------------------
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: LUMAESpacing.screenMargin
            Layout.rightMargin: LUMAESpacing.screenMargin
            Layout.topMargin: LUMAESpacing.medium
            Layout.bottomMargin: LUMAESpacing.small
            Wordmark {
                Layout.preferredHeight: 22
                Layout.preferredWidth: 22 * implicitWidth / implicitHeight
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "onboardingStepCount"
                text: view.controller.stepCountText
                font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                color: LUMAEPalette.plum
            }
        }
        LUMAEStepProgressBar {
            objectName: "onboardingProgress"
            Layout.fillWidth: true
            Layout.leftMargin: LUMAESpacing.screenMargin
            Layout.rightMargin: LUMAESpacing.screenMargin
            Layout.bottomMargin: LUMAESpacing.xxSmall
            currentStep: view.controller.step + 1
            totalSteps: view.controller.stepCount
        }

        Flickable {
            id: form
            objectName: "onboardingForm"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: formColumn.implicitHeight + 2 * LUMAESpacing.xLarge
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: formColumn
                x: LUMAESpacing.screenMargin
                y: LUMAESpacing.xLarge
                width: form.width - 2 * LUMAESpacing.screenMargin
                spacing: LUMAESpacing.xLarge

                ColumnLayout {
                    id: titleBlock
                    Layout.fillWidth: true
                    Layout.topMargin: LUMAESpacing.small
                    Layout.bottomMargin: LUMAESpacing.small
                    spacing: LUMAESpacing.medium
                    LUMAEAppear { target: titleBlock; index: 0 }

                    Item {
                        objectName: "onboardingArtwork"
                        visible: view.controller.step === 0
                        Layout.fillWidth: true
                        implicitHeight: 112
                        Accessible.ignored: true
                        LUMAESvgImage {
                            id: artwork
                            anchors.fill: parent
                            name: "LUMAEPkgCycleHormone"
                            fillMode: LUMAESvgImage.Crop
                            cornerRadius: 18
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 18
                            color: "transparent"
                            border.width: 0.9
                            border.color: LUMAEPalette.alpha(LUMAEPalette.copper, 0.28)
                        }
                    }
                    Text {
                        objectName: "onboardingTitle-" + view.controller.step
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: view.controller.title
                        font: LUMAEType.serif(LUMAEType.largeTitle)
                        color: LUMAEPalette.plum
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }

                Loader {
                    id: page
                    objectName: "onboardingPage"
                    Layout.fillWidth: true
                    sourceComponent: [consentsPage, focusPage, lastPeriodPage, cycleLengthPage, periodLengthPage,
                                      contraceptionPage, pinPage][view.controller.step] || reminderPage
                    onLoaded: item.width = Qt.binding(() => page.width)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: LUMAESpacing.large
            spacing: LUMAESpacing.small
            AbstractButton {
                id: backButton
                objectName: "onboardingBack"
                visible: view.controller.step >= 1
                text: qsTrId("common.back")
                implicitHeight: 52
                implicitWidth: contentItem.implicitWidth + 2 * LUMAESpacing.xLarge
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: view.controller.goBack()
                contentItem: Text {
                    text: backButton.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: LUMAEType.weighted(LUMAEType.body, Font.Medium)
                    color: LUMAEPalette.plum
                }
                background: Rectangle {
                    radius: height / 2
                    color: LUMAEPalette.alpha(LUMAEPalette.card, backButton.down ? 0.6 : 0.9)
                    border.width: 1
                    border.color: LUMAEPalette.alpha(LUMAEPalette.mauve, 0.6)
                }
            }
            PrimaryActionStyle {
                objectName: "onboardingContinue"
                Layout.fillWidth: true
                text: view.controller.continueTitle
                enabled: view.controller.canContinue
                onClicked: view.controller.advanceStep()
            }
        }
    }
}
