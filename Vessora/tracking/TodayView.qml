import QtQuick
import QtQuick.Controls
import Vessora.Core
import Vessora.Design
import Vessora.Clinic
import Vessora.Tracking

// The Today tab: a navigation stack whose page shows the brand header, the date row, the week
// strip and the content column (cycle card, check-in card, quick log, privacy line, clinic
// section, wellness note) over the layered page background. The screens of other layers come
// from the home shell: the clinic tiles, the packages card and the quiz card ask the navigator
// for them, and the shell pushes what it builds onto the stack with `show` (or covers the window
// with the quiz). State and derived values live in the controller.
Item {
    id: root
    objectName: "todayView"

    required property AppStore store
    required property ClinicServices clinic
    required property Navigator navigator

    readonly property TodayController controller: today

    TodayController {
        id: today
        store: root.store
        clinic: root.clinic
        navigator: root.navigator
    }

    // What lies below the first screenful, and the weeks beside the shown one, are built once the
    // window has shown its first frame.
    LUMAEFirstFrame { id: firstFrame }

    LUMAESelectionHaptic { trigger: today.weekPageHapticTick }
    LUMAESelectionHaptic { trigger: today.daySelectHapticTick }

    LUMAENavigationStack {
        id: stack
        objectName: "todayStack"
        anchors.fill: parent
        initialItem: page
    }

    // Pushes a new screen of `screen` over the page (the stack gives it the keyboard, and going
    // back, by its back button, its closeRequested or Escape, hands the keyboard to what opened it).
    function show(screen: Component): Item {
        return stack.show(screen, null)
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
                readonly property real dockClearance: 184
                contentHeight: column.implicitHeight + LUMAESpacing.xxxSmall + dockClearance
                boundsBehavior: Flickable.StopAtBounds
                // A control the keyboard reaches shows whole, above the dock.
                LUMAEFocusScroll.enabled: true
                LUMAEFocusScroll.bottomInset: dockClearance
                ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("a11y.scroll_page") }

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
                        buildAhead: firstFrame.shown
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
                        // Below the fold: built once the window has shown its first frame
                        // (their entrances start out transparent, so that frame looks the same).
                        Loader {
                            width: parent.width
                            active: firstFrame.shown
                            sourceComponent: TodayClinicSection {
                                id: clinicSection
                                controller: today
                                onPackagesRequested: root.navigator.open(Navigator.ServicePackages)
                                LUMAEAppear { target: clinicSection; index: 5 }
                            }
                        }
                        Loader {
                            width: parent.width
                            active: firstFrame.shown
                            sourceComponent: WellnessNote {
                                id: wellness
                                color: LUMAEPalette.ink
                                LUMAEAppear { target: wellness; index: 6 }
                            }
                        }
                    }
                }
            }
        }
    }
}
