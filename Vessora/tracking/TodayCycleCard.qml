import QtQuick
import Vessora.Core
import Vessora.Design
import Vessora.Tracking

// The cycle card: the ring of the focused day (its arc, fertile dots and centre texts) as one
// button that opens the period editor for that day, and under it the overdue or uncertain note.
Column {
    id: root
    required property TodayController controller
    readonly property cycleCardContent card: controller.cycleCard

    spacing: LUMAESpacing.xSmall

    Item {
        id: ringButton
        objectName: "logPeriod"
        anchors.horizontalCenter: parent.horizontalCenter
        width: ring.implicitWidth
        height: ring.implicitHeight
        activeFocusOnTab: true

        Accessible.role: Accessible.Button
        // The ring's day, then its phase and what is left of the window, as the ring shows them.
        Accessible.name: root.card.ringSpoken
        Accessible.description: root.card.ringHint
        Accessible.onPressAction: root.controller.openDaySheet(root.controller.focusedDate, Navigator.PeriodEditor)

        LUMAECycleRing {
            id: ring
            size: TrackingMetrics.ringSize(LUMAEType.textScale)
            lineWidth: 8
            progress: root.card.hasCycle ? root.card.progress : undefined
            fertileFractions: root.card.fertileFractions

            Column {
                spacing: LUMAESpacing.xxxSmall
                width: ring.size * 0.72

                // Without a cycle: the greeting and the hint.
                LUMAEText {
                    visible: !root.card.hasCycle
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.card.helloText
                    color: LUMAEPalette.plum
                    font: LUMAEType.serif(LUMAEType.title)
                }
                LUMAEText {
                    visible: !root.card.hasCycle
                    width: parent.width
                    topPadding: LUMAESpacing.xxxSmall
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.card.emptyHintText
                    color: LUMAEPalette.ink
                    font: LUMAEType.caption
                }

                // With a cycle: the day number, its caption and the period window lines.
                // The day counts up on a change (the value curve; a short fade under reduce motion).
                TrackingRollingText {
                    objectName: "todayCycleDayNumber"
                    visible: root.card.hasCycle
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.card.dayNumberText
                    color: LUMAEPalette.plum
                    font: LUMAEType.fixedSerif(TrackingMetrics.dayNumberSize(LUMAEType.textScale), Font.Normal)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: font.pixelSize * 0.75
                    maximumLineCount: 1
                }
                LUMAEText {
                    visible: root.card.hasCycle
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.card.ofYourCycleText
                    color: LUMAEPalette.plum
                    // A fixed size: the line sits inside the ring, which keeps its size; it shrinks to fit.
                    font: LUMAEType.italic(LUMAEType.fixedSerif(21, Font.Normal))
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: font.pixelSize * 0.78
                    maximumLineCount: 1
                }
                Column {
                    objectName: "todayWindowLines"
                    visible: root.card.hasCycle && root.card.windowLines.length > 0
                    width: parent.width
                    topPadding: LUMAESpacing.xxSmall
                    Repeater {
                        model: root.card.windowLines
                        delegate: LUMAEText {
                            required property cycleCardLine modelData
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: modelData.text
                            color: modelData.style === "smallFaded" ? LUMAEPalette.inkDetail : LUMAEPalette.ink
                            font: modelData.style === "emphasis" ? LUMAEType.weighted(LUMAEType.caption, Font.Medium)
                                : modelData.style === "plain" ? LUMAEType.caption
                                : LUMAEType.caption2
                        }
                    }
                }

                // The capsule: log or edit the period of this day.
                Item {
                    width: parent.width
                    height: capsule.height + LUMAESpacing.xxSmall + 1
                    Rectangle {
                        id: capsule
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        width: capsuleText.implicitWidth + 2 * LUMAESpacing.medium
                        height: capsuleText.implicitHeight + 2 * LUMAESpacing.xxSmall
                        radius: height / 2
                        color: LUMAEPalette.tintSubtle
                        LUMAEText {
                            id: capsuleText
                            objectName: "todayPeriodCapsule"
                            anchors.centerIn: parent
                            text: root.card.capsuleText
                            color: LUMAEPalette.plum
                            font: LUMAEType.weighted(LUMAEType.caption2, Font.DemiBold)
                            Behavior on text {
                                SequentialAnimation {
                                    NumberAnimation { target: capsuleText; property: "opacity"; to: 0; duration: LUMAEMotion.selectionDuration / 2 }
                                    PropertyAction {}
                                    NumberAnimation { target: capsuleText; property: "opacity"; to: 1; duration: LUMAEMotion.selectionDuration / 2 }
                                }
                            }
                        }
                    }
                }
            }
        }
        LUMAECardPressStyle {
            target: ring
            pressedScale: 0.99
            onClicked: root.controller.openDaySheet(root.controller.focusedDate, Navigator.PeriodEditor)
        }
        LUMAEFocusRing {
            cornerRadius: ringButton.width / 2
            pressKeys: true
            onActivated: root.controller.openDaySheet(root.controller.focusedDate, Navigator.PeriodEditor)
        }
    }

    LUMAEText {
        objectName: "todayCycleNote"
        visible: root.card.noteKind !== ""
        width: parent.width
        leftPadding: root.card.noteKind === "delayed" ? LUMAESpacing.small : 0
        rightPadding: leftPadding
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.card.noteText
        color: LUMAEPalette.ink
        font: root.card.noteKind === "delayed" ? LUMAEType.footnote : LUMAEType.caption
    }
}
