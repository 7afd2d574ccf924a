import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.Packages

// The symptom quiz: six questions one at a time under a step counter and progress bar, Back
// and Continue (Submit on the last), the saved-result banner and how-it-works note on the
// first question; after Submit (or the banner) the result takes the questions' place. Close
// and the result's Done ask the host to remove the quiz (`closeRequested`). The screen names
// for the report coordinator come out of `screenNameReported`.
Item {
    id: view
    objectName: "symptomQuizView"

    required property AppStore store
    // The home shell hands in its clinic with the store; the quiz does not use it.
    property ClinicServices clinic: null

    // The quiz's state; a test or the screen tour may hand in one prepared over the same store.
    property SymptomQuizController controller: ownController
    readonly property string screenName: controller.screenName
    signal closeRequested()
    signal screenNameReported(string name)

    implicitWidth: 390
    implicitHeight: 844

    // The quiz holds the keyboard: Return or Enter presses Continue (Submit on the last
    // question) once it may; Escape closes the package sheet over the result, else the quiz.
    focus: true
    Keys.onReturnPressed: view.pressMainAction()
    Keys.onEnterPressed: view.pressMainAction()
    Keys.onEscapePressed: {
        if (view.controller.showPackagesSheet)
            view.controller.showPackagesSheet = false
        else
            view.controller.close()
    }
    function pressMainAction() {
        if (view.controller.showingResult)
            return
        if (view.controller.showsContinue && view.controller.continueEnabled)
            view.controller.next()
        else if (view.controller.showsSubmit)
            view.controller.submit()
    }

    SymptomQuizController {
        id: ownController
        store: view.store
    }
    // The keyboard goes to what appears: the first answer of each question (so Return goes on
    // to Continue, not to Close), the result's first heading or control when the result takes
    // the questions' place (a screen reader then says what the result is).
    readonly property Item initialFocusItem: answers.count > 0 ? answers.itemAt(0) : null
    // Once the new question's answers or the result are built.
    Timer {
        id: focusShown
        interval: 0
        onTriggered: {
            if (!view.Window.window)
                return
            if (view.controller.showingResult) {
                LUMAEScreenFocus.land(resultLoader.item as Item)
                return
            }
            const target = answers.count > 0 ? answers.itemAt(0) : null
            if (target && view.Window.activeFocusItem !== target)
                target.forceActiveFocus()
        }
    }
    Connections {
        target: view.controller
        function onStepChanged() { focusShown.restart() }
        function onShowingResultChanged() { focusShown.restart() }
    }
    Connections {
        target: view.controller
        function onCloseRequested() { view.closeRequested() }
        function onScreenNameChanged() { view.screenNameReported(view.controller.screenName) }
    }
    Component.onCompleted: controller.appear()
    Component.onDestruction: controller.disappear()

    LUMAEBlushBackground {
        anchors.fill: parent
        paperGrain: false
    }

    PackagesNavigationBar {
        id: bar
        width: parent.width
        title: view.controller.showingResult ? qsTrId("quiz.result.nav_title") : qsTrId("quiz.nav_title")
        leadingText: qsTrId("common.close")
        leadingIdentifier: "quizCloseButton"
        onLeadingClicked: view.controller.close()
    }

    // The questions.
    Item {
        id: questions
        visible: !view.controller.showingResult
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ColumnLayout {
            id: stepHeader
            x: LUMAESpacing.xLarge
            y: LUMAESpacing.small
            width: parent.width - 2 * LUMAESpacing.xLarge
            spacing: LUMAESpacing.small
            RowLayout {
                Layout.fillWidth: true
                LUMAENumericText {
                    objectName: "quizStepCounter"
                    text: view.controller.counterText
                    font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                    color: LUMAEPalette.plum
                }
                Item { Layout.fillWidth: true }
                LUMAEExampleBadge { text: qsTrId("quiz.wellness_tag") }
            }
            LUMAEStepProgressBar {
                objectName: "quizProgressBar"
                Layout.fillWidth: true
                label: view.controller.counterText
                currentStep: view.controller.step + 1
                totalSteps: view.controller.totalSteps
            }
            LUMAEAppear { target: stepHeader; index: 0 }
        }

        Flickable {
            id: scroller
            objectName: "symptomQuizScreen"
            anchors.top: stepHeader.bottom
            anchors.topMargin: LUMAESpacing.xSmall
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: actionBar.top
            clip: true
            contentWidth: width
            contentHeight: column.implicitHeight + LUMAESpacing.smallMedium + LUMAESpacing.xxxLarge
            boundsBehavior: Flickable.StopAtBounds
            LUMAEFocusScroll.enabled: true
            ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("a11y.scroll_page") }

            ColumnLayout {
                id: column
                width: Math.min(scroller.width, 680) - 2 * LUMAESpacing.xLarge
                x: (scroller.width - width) / 2
                y: LUMAESpacing.smallMedium
                spacing: LUMAESpacing.large

                // The saved result of an earlier run, on the first question only.
                LUMAEButton {
                    id: banner
                    objectName: "quizViewSavedResult"
                    visible: view.controller.showsBanner
                    Layout.fillWidth: true
                    implicitHeight: bannerRow.implicitHeight + 2 * LUMAESpacing.medium
                    Accessible.name: qsTrId("quiz.saved_banner_title")
                    Accessible.description: view.controller.bannerHeadline
                    onClicked: view.controller.showSavedResult()
                    Rectangle {
                        anchors.fill: parent
                        radius: LUMAERadius.card
                        color: LUMAEPalette.tintSubtle
                        border.width: 1
                        border.color: LUMAEPalette.outlineSoft
                    }
                    RowLayout {
                        id: bannerRow
                        x: LUMAESpacing.medium
                        y: LUMAESpacing.medium
                        width: parent.width - 2 * LUMAESpacing.medium
                        spacing: LUMAESpacing.smallMedium
                        LUMAESymbol {
                            name: "clock.arrow.circlepath"
                            pointSize: 16
                            color: LUMAEPalette.plum
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: LUMAESpacing.xxxSmall
                            LUMAEText {
                                Layout.fillWidth: true
                                text: qsTrId("quiz.saved_banner_title")
                                elide: Text.ElideRight
                                font: LUMAEType.weighted(LUMAEType.footnote, Font.DemiBold)
                                color: LUMAEPalette.plum
                            }
                            LUMAEText {
                                Layout.fillWidth: true
                                text: view.controller.bannerHeadline
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font: LUMAEType.caption
                                color: LUMAEPalette.ink
                            }
                        }
                        LUMAESymbol {
                            name: "chevron.right"
                            pointSize: 12
                            color: LUMAEPalette.mauve
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: LUMAESpacing.xSmall
                    LUMAEText {
                        objectName: "quizQuestionTitle"
                        Layout.fillWidth: true
                        text: view.controller.questionTitle
                        wrapMode: Text.Wrap
                        lineHeight: 1.2
                        font: LUMAEType.screenTitle
                        color: LUMAEPalette.plum
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    LUMAEText {
                        Layout.fillWidth: true
                        text: view.controller.questionSubtitle
                        wrapMode: Text.Wrap
                        font: LUMAEType.detail
                        color: LUMAEPalette.inkSecondary
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: LUMAESpacing.smallMedium
                    Repeater {
                        id: answers
                        model: view.controller.options
                        delegate: SymptomQuizOptionCard {
                            required property int index
                            required property string identifier
                            required selected
                            required text
                            objectName: identifier
                            // Each answer tells the question it answers.
                            Accessible.description: view.controller.questionTitle
                            multipleChoice: view.controller.multipleChoice
                            onClicked: view.controller.selectOption(index)
                        }
                    }
                }

                // The free note, on the last question.
                ColumnLayout {
                    visible: view.controller.showsNote
                    Layout.fillWidth: true
                    Layout.topMargin: LUMAESpacing.xSmall
                    spacing: LUMAESpacing.small
                    LUMAEText {
                        Layout.fillWidth: true
                        text: qsTrId("quiz.note_label")
                        font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                        color: LUMAEPalette.plum
                    }
                    LUMAETextArea {
                        id: noteField
                        objectName: "quizNoteField"
                        minimumLines: 3
                        maximumLines: 6
                        radius: LUMAERadius.button
                        fillColor: LUMAEPalette.cardRaised
                        text: view.controller.note
                        onTextChanged: if (text !== view.controller.note) view.controller.note = text
                        placeholderText: qsTrId("quiz.note_placeholder")
                        accessibleName: qsTrId("quiz.note_label")
                    }
                }

                KitAccordion {
                    visible: view.controller.showsHowItWorks
                    title: qsTrId("quiz.accordion.how_title")
                    subtitle: qsTrId("quiz.accordion.how_subtitle")
                    identifier: "quizHowItWorksAccordion"
                    LUMAEText {
                        Layout.fillWidth: true
                        text: qsTrId("quiz.accordion.how_body")
                        wrapMode: Text.Wrap
                        font: LUMAEType.detail
                        color: LUMAEPalette.ink
                    }
                    QuizLocalOnlyHint {}
                }
                QuizLocalOnlyHint {
                    objectName: "quizLocalOnlyHint"
                    visible: !view.controller.showsHowItWorks
                    Layout.topMargin: LUMAESpacing.xxSmall
                }
            }
        }

        // Back and Continue (Submit on the last question) over a frosted strip.
        Rectangle {
            id: actionBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            implicitHeight: actionRow.implicitHeight + 2 * LUMAESpacing.medium
            color: LUMAEPalette.barFill
            RowLayout {
                id: actionRow
                x: LUMAESpacing.xLarge
                y: LUMAESpacing.medium
                width: parent.width - 2 * LUMAESpacing.xLarge
                spacing: LUMAESpacing.medium
                Item {
                    id: backButton
                    objectName: "quizBackButton"
                    visible: view.controller.showsBack
                    implicitWidth: backLabel.implicitWidth + 2 * LUMAESpacing.xLarge
                    implicitHeight: 52
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: backLabel.text
                    Accessible.onPressAction: view.controller.back()
                    Rectangle {
                        id: backFace
                        anchors.fill: parent
                        radius: height / 2
                        color: LUMAEPalette.cardRaised
                        border.width: 1
                        border.color: LUMAEPalette.outlineStrong
                        LUMAEText {
                            id: backLabel
                            anchors.centerIn: parent
                            text: qsTrId("common.back")
                            font: LUMAEType.headline
                            color: LUMAEPalette.plum
                        }
                    }
                    LUMAECardPressStyle {
                        target: backFace
                        pressedScale: 0.985
                        onClicked: view.controller.back()
                    }
                    LUMAEFocusRing {
                        cornerRadius: backButton.height / 2
                        pressKeys: true
                        onActivated: view.controller.back()
                    }
                }
                PrimaryActionStyle {
                    objectName: "quizNextButton"
                    visible: view.controller.showsContinue
                    enabled: view.controller.continueEnabled
                    text: qsTrId("common.continue")
                    onClicked: view.controller.next()
                }
                PrimaryActionStyle {
                    objectName: "quizSubmitButton"
                    visible: view.controller.showsSubmit
                    text: qsTrId("quiz.submit")
                    onClicked: view.controller.submit()
                }
            }
        }
    }

    // The result, built afresh each time it is shown.
    Loader {
        id: resultLoader
        active: view.controller.showingResult
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sourceComponent: SymptomQuizResultView {
            result: view.controller.result
            onRetake: view.controller.retake()
            onClear: view.controller.clearSavedResult()
            onViewPackages: view.controller.showPackagesSheet = true
            onDone: view.controller.close()
        }
    }

    LUMAESelectionHaptic { trigger: view.controller.optionHapticTick }

    // The package catalogue in a sheet over the result, with its own Done.
    LUMAESheet {
        objectName: "quizPackagesSheet"
        title: qsTrId("packages.nav_title")
        shown: view.controller.showPackagesSheet
        onDismissed: view.controller.showPackagesSheet = false
        content: Component {
            ServicePackagesView {
                store: view.store
                showsDone: true
                onDoneClicked: view.controller.showPackagesSheet = false
                onScreenNameReported: name => view.screenNameReported(name)
            }
        }
    }
}
