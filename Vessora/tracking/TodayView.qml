import QtQuick
import QtQuick.Controls
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.Tracking

// The Today tab: a navigation stack whose page shows the brand header, the date row, the week
// strip and the content column (cycle card, check-in card, quick log, privacy line, clinic
// section, wellness note) over the layered page background. The clinic tiles push their
// screens onto the stack; the quiz opens as a full-screen cover. State and derived values live
// in the controller.
Item {
    id: root
    objectName: "todayView"

    required property AppStore store
    required property ClinicServices clinic
    property HomeScreens screens: HomeScreens {}

    readonly property TodayController controller: today

    TodayController {
        id: today
        store: root.store
        clinic: root.clinic
    }

    LUMAESelectionHaptic { trigger: today.weekPageHapticTick }
    LUMAESelectionHaptic { trigger: today.daySelectHapticTick }

    StackView {
        id: stack
        objectName: "todayStack"
        anchors.fill: parent
        initialItem: page

        // Back on the page: no clinic screen is pushed any more.
        onDepthChanged: {
            if (depth === 1)
                today.activeClinicDestination = ""
        }
    }

    // The clinic router: the destination's screen pushed onto the stack.
    Connections {
        target: today
        function onActiveClinicDestinationChanged() {
            const raw = today.activeClinicDestination
            if (raw === "") {
                if (stack.depth > 1)
                    stack.pop(null)
                return
            }
            root.push(root.screens[raw] ? root.screens[raw] : destinationPlaceholder, raw)
        }
    }
    function push(component, name) {
        const item = stack.push(component, { store: root.store, clinic: root.clinic })
        if (item) {
            if (item.objectName === "")
                item.objectName = "clinicDestination-" + name
            if (item.closeRequested)
                item.closeRequested.connect(() => stack.pop())
        }
        return item
    }
    function openServicePackages() {
        push(root.screens.servicePackages ? root.screens.servicePackages : destinationPlaceholder, "servicePackages")
    }
    Component {
        id: destinationPlaceholder
        HomePlaceholder {
            property AppStore store
            property ClinicServices clinic
        }
    }

    // The symptom quiz as a full-screen cover.
    Popup {
        id: quizCover
        objectName: "symptomQuizCover"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        readonly property bool shown: today.showSymptomQuiz && !!root.screens.symptomQuiz
        onShownChanged: shown ? open() : close()
        onAboutToShow: {
            const item = root.screens.symptomQuiz.createObject(quizHolder, { store: root.store, clinic: root.clinic })
            if (!item)
                return
            item.anchors.fill = quizHolder
            if (item.closeRequested)
                item.closeRequested.connect(quizCover.close)
        }
        onClosed: {
            for (let i = quizHolder.children.length - 1; i >= 0; --i)
                quizHolder.children[i].destroy()
            today.showSymptomQuiz = false
        }
        Item { id: quizHolder; anchors.fill: parent }
    }

    Component {
        id: page
        Item {
            objectName: "todayPage"

            // Background: page gradient, drifting silk, the lily at the top-trailing corner.
            Item {
                anchors.fill: parent
                clip: true
                Accessible.ignored: true
                LUMAEPageGradient { anchors.fill: parent }
                LUMAEArtwork {
                    id: silk
                    anchors.fill: parent
                    name: "LUMAEBgSilk"
                    scale: 1.04
                    opacity: 0.22
                    LUMAEAmbientDrift { target: silk; amplitude: 4 }
                }
                LUMAESvgImage {
                    id: lily
                    name: "LUMAELilyToday"
                    fillMode: LUMAESvgImage.Fit
                    color: "transparent"
                    width: 170
                    height: 170
                    x: parent.width - width + 24
                    y: 12
                    opacity: 0.95
                    LUMAEAmbientDrift { target: lily; amplitude: 3.5 }
                }
            }

            Flickable {
                id: scroller
                objectName: "todayScroll"
                anchors.fill: parent
                contentWidth: width
                // Clear of the floating dock at the bottom.
                contentHeight: column.implicitHeight + LUMAESpacing.xxxSmall + 184
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: column
                    y: LUMAESpacing.xxxSmall
                    width: Math.min(scroller.width, 680)
                    x: (scroller.width - width) / 2
                    spacing: LUMAESpacing.smallMedium

                    // Header group: brand block and date row.
                    Column {
                        x: LUMAESpacing.xLarge
                        width: parent.width - 2 * LUMAESpacing.xLarge
                        spacing: LUMAESpacing.smallMedium
                        TodayBrandBlock {
                            id: brand
                            width: parent.width
                            language: root.store.language
                            LUMAEAppear { target: brand; index: 0 }
                        }
                        TodayDateHeadline {
                            id: headline
                            objectName: "todayDateRow"
                            width: parent.width
                            controller: today
                            LUMAEAppear { target: headline; index: 0 }
                        }
                    }

                    TodayWeekStrip {
                        id: weekStrip
                        width: parent.width
                        controller: today
                        LUMAEAppear { target: weekStrip; index: 1 }
                    }

                    // Content group: the Today content column.
                    Column {
                        id: content
                        x: LUMAESpacing.xLarge
                        width: parent.width - 2 * LUMAESpacing.xLarge
                        spacing: LUMAESpacing.smallMedium

                        TodayCycleCard {
                            id: cycleCard
                            width: parent.width
                            controller: today
                            LUMAEAppear { target: cycleCard; index: 2 }
                        }
                        TodayCheckInCard {
                            id: checkInCard
                            objectName: "todayCheckInCard"
                            width: parent.width
                            controller: today
                            LUMAEAppear { target: checkInCard; index: 3 }
                        }
                        LUMAEPrimaryPillButton {
                            id: quickLog
                            objectName: "quickLog"
                            width: parent.width
                            title: today.cycleCard.quickLogTitle
                            leadingIcon: "lumae-icon-plus"
                            onAction: today.openDailyLog(today.focusedDate)
                            LUMAEAppear { target: quickLog; index: 4 }
                        }
                        Item {
                            id: privacyLine
                            width: parent.width
                            height: privacyText.implicitHeight + LUMAESpacing.xxxSmall
                            LUMAEPrivacyFooterLine {
                                id: privacyText
                                y: LUMAESpacing.xxxSmall
                                width: parent.width
                                text: today.cycleCard.privacyText
                            }
                            LUMAEAppear { target: privacyLine; index: 4 }
                        }
                        TodayClinicSection {
                            id: clinicSection
                            width: parent.width
                            controller: today
                            onPackagesRequested: root.openServicePackages()
                            LUMAEAppear { target: clinicSection; index: 5 }
                        }
                        WellnessNote {
                            id: wellness
                            width: parent.width
                            color: LUMAEPalette.ink
                            LUMAEAppear { target: wellness; index: 6 }
                        }
                    }
                }
            }
        }
    }
}
