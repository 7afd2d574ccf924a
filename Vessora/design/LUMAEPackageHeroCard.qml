import QtQuick
import QtQuick.Layouts
import Vessora.Design

// The large card of a service package: a 196-point artwork banner with the popular badge and
// the category, then the serif title, the summary, a hairline and the duration, price and
// chevron row. A tap gives a light impact and runs `action`.
Item {
    id: root
    property string artwork
    property string category
    property string popularBadge
    property string title
    property string summary
    property string duration
    property string price
    property LUMAEMatchedNamespace matchedNamespace: null
    property var matchedID: undefined
    property bool isMatchedSource: true
    property int tapHapticTick: 0
    signal action()

    // Identifiers of the artwork and title for the hand-off to a detail view.
    readonly property string matchedArtworkID: LUMAERules.matchedIdentifier("pkg-art-", matchedID, "hero")
    readonly property string matchedTitleID: LUMAERules.matchedIdentifier("pkg-title-", matchedID, "hero")
    readonly property bool matchedEnabled: LUMAERules.matchedEnabled(matchedID)
    // The artwork and the title, which a detail view flies in from and back to.
    LUMAEMatchedElement {
        matchedNamespace: root.matchedNamespace
        identity: root.matchedArtworkID
        item: banner
        enabled: root.matchedEnabled
    }
    LUMAEMatchedElement {
        matchedNamespace: root.matchedNamespace
        identity: root.matchedTitleID
        item: titleText
        enabled: root.matchedEnabled
    }

    Layout.fillWidth: true
    implicitWidth: 340
    implicitHeight: 196 + panel.implicitHeight + 32

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: press.clicked(null)

    Item {
        id: card
        anchors.fill: parent

        LUMAEDropShadow {
            anchors.fill: parent
            cornerRadius: 24
            color: LUMAEPalette.accentTintStrong
            radius: 20
            offsetY: 8
        }
        // Text panel background fills the whole card; the banner covers its top.
        Rectangle {
            anchors.fill: parent
            radius: LUMAERadius.xLarge
            color: LUMAEPalette.cardFrosted
        }
        Item {
            id: banner
            objectName: "packageCardArtwork"
            width: parent.width
            height: 196
            clip: true
            // Rounded at the top only: the bottom corners fall below the clip.
            LUMAEArtwork {
                id: art
                width: parent.width
                height: parent.height + 24
                name: root.artwork
                cornerRadius: 24
            }
            LUMAEHeroShimmer {
                anchors.fill: parent
                visible: !Appearance.reduceMotion
            }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 0.45; color: "transparent" }
                    GradientStop { position: 1; color: LUMAEPalette.alpha(LUMAEPalette.artworkShade, 0.62) }
                }
            }
            Row {
                anchors.left: parent.left
                anchors.leftMargin: LUMAESpacing.large
                anchors.bottom: parent.bottom
                anchors.bottomMargin: LUMAESpacing.medium
                spacing: LUMAESpacing.small
                KitAnchorBadge {
                    objectName: "packagePopularBadge"
                    text: root.popularBadge
                    anchors.verticalCenter: parent.verticalCenter
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: categoryText.implicitWidth + 20
                    implicitHeight: Math.max(22, categoryText.implicitHeight + 4)
                    radius: height / 2
                    color: LUMAEPalette.artworkScrim
                    LUMAEText {
                        id: categoryText
                        anchors.centerIn: parent
                        text: root.category
                        color: LUMAEPalette.onAccent
                        font: LUMAEType.weighted(LUMAEType.caption2, Font.Medium)
                    }
                }
            }
        }
        ColumnLayout {
            id: panel
            x: 16
            y: 196 + 16
            width: parent.width - 32
            spacing: LUMAESpacing.smallMedium
            LUMAEText {
                id: titleText
                Layout.fillWidth: true
                text: root.title
                wrapMode: Text.Wrap
                color: LUMAEPalette.plum
                font: LUMAEType.heroTitle
            }
            LUMAEText {
                Layout.fillWidth: true
                text: root.summary
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.36 + 3
                color: LUMAEPalette.alpha(LUMAEPalette.ink, 0.92)
                font: LUMAEType.label
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: LUMAESpacing.xxxSmall
                Layout.bottomMargin: LUMAESpacing.xxxSmall
                implicitHeight: 0.8
                color: LUMAEPalette.copperHairline
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: LUMAESpacing.smallMedium
                LUMAESymbol {
                    name: "clock"
                    pointSize: 13
                    color: LUMAEPalette.inkSecondary
                }
                // The duration wraps rather than shrinks or cuts ("60 minutes each" in full),
                // and keeps its phrases whole: when it does not fit on one line it breaks after
                // each " · ", so no phrase leaves a word alone on the next line.
                LUMAEText {
                    objectName: "heroDuration"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 6
                    Layout.preferredWidth: durationLine.advanceWidth
                    text: durationLine.advanceWidth <= width + 0.5 ? root.duration
                                                                  : root.duration.split(" · ").join(" ·\n")
                    color: LUMAEPalette.inkSecondary
                    font: LUMAEType.detail
                    wrapMode: Text.WordWrap
                    TextMetrics {
                        id: durationLine
                        font: LUMAEType.detail
                        text: root.duration
                    }
                }
                LUMAEText {
                    text: root.price
                    color: LUMAEPalette.plum
                    font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                    maximumLineCount: 1
                }
                Rectangle {
                    implicitWidth: 28
                    implicitHeight: 28
                    radius: LUMAERadius.button
                    color: LUMAEPalette.blush
                    LUMAEIcon {
                        anchors.centerIn: parent
                        name: "lumae-icon-chevron-right"
                        size: 13
                        color: LUMAEPalette.brandPlum
                    }
                }
            }
        }
        LUMAEShape {
            anchors.fill: parent
            cornerRadius: 24
            strokeColor: LUMAEPalette.alpha(LUMAEPalette.copper, 0.32)
            strokeWidth: 1
        }
    }
    LUMAELightHaptic { trigger: root.tapHapticTick }
    LUMAECardPressStyle {
        id: press
        target: card
        pressedScale: 0.985
        onClicked: {
            root.tapHapticTick += 1
            root.action()
        }
    }
    LUMAEFocusRing {
        cornerRadius: LUMAERadius.xLarge
        pressKeys: true
        onActivated: press.clicked(null)
    }
}
