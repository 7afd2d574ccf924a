import QtQuick
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Tracking

// The first-run screen: the wordmark and step count, the progress bar, a form whose first row is
// the step's title (with the artwork on the first step) followed by the step's sections, and
// Back and Continue at the bottom. The answers live in the controller until the last step hands
// them to the store; the root then shows the home shell. A focus scope: the screen holds the
// keyboard while its first heading or one of its controls has it.
FocusScope {
    id: view
    objectName: "onboardingView"

    required property AppStore store
    // The answers and the step; a new one for the store unless one is handed in.
    property OnboardingController controller: OnboardingController { store: view.store }
    LUMAESelectionHaptic { trigger: view.controller.stepHapticTick }

    // A step change's curve: the step spring, or the short ease-out under reduce motion.
    readonly property int stepDuration: LUMAEMotion.selectionDuration
    readonly property var stepEasing: LUMAEMotion.selectionEasing
    property int shownStep
    Component.onCompleted: shownStep = controller.step
    // Where the new step's sections start from: the right going forward, the left going back.
    property real stepEntryOffset: 0
    Connections {
        target: view.controller
        function onStepChanged() {
            const forward = view.controller.step > view.shownStep
            view.shownStep = view.controller.step
            view.stepEntryOffset = LUMAEMotion.reduceMotion ? 0 : (forward ? 1 : -1) * LUMAESpacing.xLarge
            pageIn.restart()
            stepSaid.restart()
        }
    }
    // The keyboard stays on Continue (or Back): the new step's count and title are said (on the
    // last step with Continue's new words), once the step's texts have followed it.
    Timer {
        id: stepSaid
        interval: 0
        onTriggered: stepNews.say(view.controller.stepNews)
    }
    LUMAEAnnouncer { id: stepNews; objectName: "onboardingStepNews" }
    // Return or Enter presses Continue (a focused button takes its own key first); the screen
    // holds the keyboard when it shows.
    focus: true
    Keys.onReturnPressed: if (view.controller.canContinue) view.controller.advanceStep()
    Keys.onEnterPressed: if (view.controller.canContinue) view.controller.advanceStep()

    LUMAEBlushBackground {
        anchors.fill: parent
        paperGrain: true
    }

    // --- Step pages, one file each ------------------------------------------------------------
    Component { id: consentsPage; OnboardingConsentsStep { controller: view.controller } }
    Component { id: focusPage; OnboardingFocusStep { controller: view.controller } }
    Component { id: lastPeriodPage; OnboardingLastPeriodStep { controller: view.controller } }
    Component { id: cycleLengthPage; OnboardingCycleLengthStep { controller: view.controller } }
    Component { id: periodLengthPage; OnboardingPeriodLengthStep { controller: view.controller } }
    Component { id: contraceptionPage; OnboardingContraceptionStep { controller: view.controller } }
    Component { id: pinPage; OnboardingPinStep { controller: view.controller } }
    Component { id: reminderPage; OnboardingReminderStep { controller: view.controller } }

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
            LUMAEWordmark {
                Layout.preferredHeight: 22
                Layout.preferredWidth: 22 * implicitWidth / implicitHeight
            }
            Item { Layout.fillWidth: true }
            // The count rolls up with each step (the value curve; a short fade under reduce motion).
            TrackingRollingText {
                objectName: "onboardingStepCount"
                text: view.controller.stepCountText
                font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                color: LUMAEPalette.plum
            }
        }
        LUMAEStepProgressBar {
            objectName: "onboardingProgress"
            Layout.fillWidth: true
            label: view.controller.stepCountText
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

                    // Built afresh each time the first step shows, so its light band sweeps again.
                    Loader {
                        objectName: "onboardingArtwork"
                        active: view.controller.step === 0
                        visible: active
                        Layout.fillWidth: true
                        Layout.preferredHeight: active ? 112 : 0
                        Accessible.ignored: true
                        sourceComponent: Item {
                            LUMAESvgImage {
                                anchors.fill: parent
                                name: "LUMAEPkgCycleHormone"
                                fillMode: LUMAESvgImage.Crop
                                cornerRadius: 18
                            }
                            LUMAEHeroShimmer {
                                objectName: "onboardingArtworkShimmer"
                                anchors.fill: parent
                                visible: !LUMAEMotion.reduceMotion
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: 18
                                color: "transparent"
                                border.width: 0.9
                                border.color: LUMAEPalette.copperOutline
                            }
                        }
                    }
                    // The old title fades into the new one within the step change.
                    TrackingRollingText {
                        objectName: "onboardingTitle-" + view.controller.step
                        rises: false
                        duration: view.stepDuration
                        curve: view.stepEasing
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
                    // The new step's sections come in with the step change: they fade in and
                    // slide from the side they are entered from (only the fade under reduce
                    // motion).
                    readonly property bool transitionRunning: pageIn.running
                    transform: Translate { id: pageShift }
                    ParallelAnimation {
                        id: pageIn
                        NumberAnimation {
                            target: page; property: "opacity"; from: 0; to: 1
                            duration: view.stepDuration; easing: view.stepEasing
                        }
                        NumberAnimation {
                            target: pageShift; property: "x"; from: view.stepEntryOffset; to: 0
                            duration: view.stepDuration; easing: view.stepEasing
                        }
                    }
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
            LUMAEButton {
                id: backButton
                objectName: "onboardingBack"
                focusRadius: height / 2
                visible: view.controller.step >= 1
                text: qsTrId("common.back")
                implicitHeight: 52
                implicitWidth: contentItem.implicitWidth + 2 * LUMAESpacing.xLarge
                Accessible.role: Accessible.Button
                Accessible.name: text
                // Back on the first step leaves: the keyboard goes on to Continue.
                onClicked: {
                    const ring = backButton.focusRingShown
                    const held = backButton.activeFocus
                    view.controller.goBack()
                    if (held && !backButton.visible)
                        continueButton.forceActiveFocus(ring ? Qt.TabFocusReason : Qt.OtherFocusReason)
                }
                contentItem: LUMAEText {
                    text: backButton.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: LUMAEType.weighted(LUMAEType.body, Font.Medium)
                    color: LUMAEPalette.plum
                }
                background: Rectangle {
                    radius: height / 2
                    color: backButton.down ? LUMAEPalette.cardFaint : LUMAEPalette.cardTranslucent
                    border.width: 1
                    border.color: LUMAEPalette.buttonOutline
                }
            }
            PrimaryActionStyle {
                id: continueButton
                objectName: "onboardingContinue"
                Layout.fillWidth: true
                text: view.controller.continueTitle
                enabled: view.controller.canContinue
                onClicked: view.controller.advanceStep()
            }
        }
    }
}
