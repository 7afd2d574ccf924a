import QtQuick
import Vessora.Design
import Vessora.Tracking

// The clinic section of Today: the header with the role switcher, the way back to the staff
// workspace for a previewing staff user, the account entry (sign-in or the signed-in account),
// the packages and quiz cards, and the nine clinic tiles (locked until signed in).
Column {
    id: root
    required property TodayController controller
    readonly property clinicSectionContent section: controller.clinicSection
    // The packages card: the Today screen pushes the package screen.
    signal packagesRequested()

    spacing: LUMAESpacing.medium

    // Header.
    Item {
        width: parent.width
        height: Math.max(sectionTitle.implicitHeight, roleSwitcher.height) + LUMAESpacing.small
        LUMAEText {
            id: sectionTitle
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            text: root.section.titleText
            color: LUMAEPalette.plum
            font: LUMAEType.serif(LUMAEType.title3)
        }
        LUMAEButton {
            id: roleSwitcher
            objectName: "debugRoleSwitcherButton"
            anchors.right: parent.right
            anchors.verticalCenter: sectionTitle.verticalCenter
            width: switcherRow.implicitWidth + 2 * LUMAESpacing.smallMedium
            height: Math.max(28, switcherRow.implicitHeight)
            Accessible.name: switcherText.text
            onClicked: root.controller.raiseRoleSwitcher()
            // Its wash lies on the page's own colour, so the lily behind a scrolled page does not
            // show through it.
            background: Rectangle {
                radius: height / 2
                color: LUMAEPalette.background
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: LUMAEPalette.controlFill
                }
            }
            Row {
                id: switcherRow
                anchors.centerIn: parent
                spacing: LUMAESpacing.xxSmall
                LUMAESymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "wrench.and.screwdriver"
                    pointSize: 11
                    color: LUMAEPalette.ink
                }
                LUMAEText {
                    id: switcherText
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.section.roleSwitcherText
                    color: LUMAEPalette.ink
                    font: LUMAEType.eyebrow
                }
            }
        }
    }

    // While the clinic store loads, and when it could not use its file: what happened and where
    // the old file was kept.
    Rectangle {
        id: storeNotice
        objectName: "clinicStoreNotice"
        readonly property var clinic: root.controller.clinic
        readonly property bool loading: clinic !== null && !clinic.storeReady
        readonly property string noticeKey: clinic !== null ? clinic.storeNotice : ""
        visible: loading || noticeKey.length > 0
        width: parent.width
        height: noticeRow.implicitHeight + 2 * LUMAESpacing.medium
        radius: LUMAERadius.large
        color: loading ? LUMAEPalette.terracottaWash : LUMAEPalette.terracottaTint
        border.width: 1
        border.color: LUMAEPalette.terracottaOutline
        Accessible.role: Accessible.StaticText
        Accessible.name: noticeText.text
        Row {
            id: noticeRow
            x: LUMAESpacing.mediumLarge
            y: LUMAESpacing.medium
            width: parent.width - 2 * LUMAESpacing.mediumLarge
            spacing: LUMAESpacing.smallMedium
            LUMAESymbol {
                id: noticeSymbol
                name: storeNotice.loading ? "clock" : "info.circle.fill"
                pointSize: 15
                color: LUMAEPalette.terracotta
            }
            LUMAEText {
                id: noticeText
                objectName: "clinicStoreNoticeText"
                width: parent.width - noticeSymbol.width - parent.spacing
                wrapMode: Text.Wrap
                text: storeNotice.loading ? qsTrId("clinic.store.loading")
                    : storeNotice.noticeKey.length > 0
                      ? qsTrId(storeNotice.noticeKey).arg(storeNotice.clinic.storeNoticePath) : ""
                color: LUMAEPalette.ink
                font: LUMAEType.footnote
            }
        }
    }

    // Back to the staff workspace.
    LUMAEButton {
        objectName: "returnToStaffWorkspaceButton"
        visible: root.section.showsStaffReturn
        width: parent.width
        height: Math.max(44, returnRow.implicitHeight)
        Accessible.name: returnText.text
        onClicked: root.controller.endTrackerPreview()
        background: Rectangle {
            radius: height / 2
            color: LUMAEPalette.plumDeep
        }
        Row {
            id: returnRow
            x: LUMAESpacing.large
            anchors.verticalCenter: parent.verticalCenter
            spacing: LUMAESpacing.small
            LUMAESymbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow.uturn.left.circle.fill"
                color: LUMAEPalette.onAccent
            }
            LUMAEText {
                id: returnText
                anchors.verticalCenter: parent.verticalCenter
                text: root.section.staffReturnText
                color: LUMAEPalette.onAccent
                font: LUMAEType.smallTitle
            }
        }
    }

    // The account entry.
    LUMAEButton {
        id: account
        objectName: "clinicSignInEntry"
        width: parent.width
        height: accountRow.implicitHeight + 2 * LUMAESpacing.mediumLarge
        Accessible.name: accountTitle.text + ", " + accountSubtitle.text
        onClicked: root.controller.raiseSignIn()
        background: Rectangle {
            radius: LUMAERadius.large
            color: LUMAEPalette.tintFaint
            border.width: 1
            border.color: LUMAEPalette.outlineSoft
        }
        Item {
            id: accountRow
            x: LUMAESpacing.mediumLarge
            y: LUMAESpacing.mediumLarge
            width: parent.width - 2 * LUMAESpacing.mediumLarge
            implicitHeight: Math.max(accountTexts.implicitHeight, pill.height)
            LUMAESymbol {
                id: accountSymbol
                objectName: "clinicAccountSymbol"
                anchors.verticalCenter: parent.verticalCenter
                name: root.section.accountSymbol
                pointSize: 17
                color: LUMAEPalette.plum
            }
            Column {
                id: accountTexts
                anchors.left: accountSymbol.right
                anchors.leftMargin: LUMAESpacing.smallMedium
                anchors.right: pill.left
                anchors.rightMargin: LUMAESpacing.small
                anchors.verticalCenter: parent.verticalCenter
                spacing: LUMAESpacing.xxxSmall
                LUMAEText {
                    id: accountTitle
                    objectName: "clinicAccountTitle"
                    width: parent.width
                    elide: Text.ElideRight
                    text: root.section.accountTitle
                    color: LUMAEPalette.plum
                    font: LUMAEType.smallTitle
                }
                LUMAEText {
                    id: accountSubtitle
                    objectName: "clinicAccountSubtitle"
                    width: parent.width
                    // The role and the phone as the clinic holds it, broken inside a word too wide.
                    wrapMode: Text.Wrap
                    text: root.section.accountSubtitle
                    color: LUMAEPalette.inkSecondary
                    font: LUMAEType.detail
                }
            }
            // The status pill.
            Rectangle {
                id: pill
                objectName: "clinicAccountPill"
                readonly property bool highlighted: root.section.pillHighlighted
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: pillText.implicitWidth + 2 * LUMAESpacing.smallMedium
                height: Math.max(20, pillText.implicitHeight + LUMAESpacing.xxSmall)
                radius: height / 2
                // The plain pill's wash lies on the entry's own wash over the page's colour: the
                // lily of the page's background, which the entry passes over as the page scrolls,
                // does not show through it.
                color: highlighted ? LUMAEPalette.plumDeep : LUMAEPalette.background
                Rectangle {
                    visible: !pill.highlighted
                    anchors.fill: parent
                    radius: parent.radius
                    color: LUMAEPalette.tintFaint
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: LUMAEPalette.tintFill
                    }
                }
                LUMAEText {
                    id: pillText
                    anchors.centerIn: parent
                    text: root.section.pillText
                    color: pill.highlighted ? LUMAEPalette.onAccent : LUMAEPalette.ink
                    font: LUMAEType.eyebrow
                }
            }
        }
    }

    // The feature cards.
    Column {
        width: parent.width
        spacing: LUMAESpacing.smallMedium
        Repeater {
            model: [
                { id: "servicePackages", artwork: "LUMAEPkgCycleHormone", title: root.section.packagesTitle,
                  subtitle: root.section.packagesSubtitle },
                { id: "symptomQuiz", artwork: "LUMAEPkgSkinWellness", title: root.section.quizTitle,
                  subtitle: root.section.quizSubtitle },
            ]
            delegate: Item {
                id: card
                required property var modelData
                objectName: modelData.id
                width: parent.width
                height: cardRow.implicitHeight + 2 * LUMAESpacing.mediumLarge
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: modelData.title
                Accessible.description: modelData.subtitle
                Accessible.onPressAction: press.clicked(null)
                function activate() {
                    if (modelData.id === "servicePackages")
                        root.packagesRequested()
                    else
                        root.controller.openSymptomQuiz()
                }
                Item {
                    id: cardFace
                    anchors.fill: parent
                    LUMAEDropShadow {
                        anchors.fill: parent
                        cornerRadius: LUMAERadius.xLarge
                        color: LUMAEPalette.accentWashStrong
                        radius: 14
                        offsetY: 5
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: LUMAERadius.xLarge
                        color: LUMAEPalette.cardRaised
                    }
                    Item {
                        id: cardRow
                        x: LUMAESpacing.mediumLarge
                        y: LUMAESpacing.mediumLarge
                        width: parent.width - 2 * LUMAESpacing.mediumLarge
                        implicitHeight: Math.max(52, cardTexts.implicitHeight)
                        LUMAEArtwork {
                            id: artwork
                            anchors.verticalCenter: parent.verticalCenter
                            width: 52
                            height: 52
                            name: card.modelData.artwork
                            cornerRadius: LUMAERadius.field
                        }
                        Rectangle {
                            anchors.fill: artwork
                            radius: LUMAERadius.field
                            color: "transparent"
                            border.width: 0.8
                            border.color: LUMAEPalette.copperOutline
                        }
                        Column {
                            id: cardTexts
                            anchors.left: artwork.right
                            anchors.leftMargin: LUMAESpacing.medium
                            anchors.right: chevron.left
                            anchors.rightMargin: LUMAESpacing.xxSmall
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: LUMAESpacing.xxxSmall
                            LUMAEText {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: card.modelData.title
                                color: LUMAEPalette.plum
                                font: LUMAEType.compactTitle
                            }
                            LUMAEText {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                text: card.modelData.subtitle
                                color: LUMAEPalette.inkSecondary
                                font: LUMAEType.detail
                            }
                        }
                        LUMAEIcon {
                            id: chevron
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            name: "lumae-icon-chevron-right"
                            size: 14
                            color: LUMAEPalette.mauve
                        }
                    }
                }
                LUMAECardPressStyle {
                    id: press
                    target: cardFace
                    pressedScale: 0.985
                    onClicked: card.activate()
                }
                LUMAEFocusRing {
                    cornerRadius: LUMAERadius.xLarge
                    pressKeys: true
                    onActivated: card.activate()
                }
            }
        }
    }

    // The nine clinic tiles.
    Flickable {
        id: carousel
        objectName: "todayClinicCarousel"
        LUMAEWheelScroll.horizontal: true
        width: parent.width
        height: tiles.height + 2 * LUMAESpacing.xxxSmall
        contentWidth: tiles.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true // scrolled tiles stop at the page margins
        LUMAEFocusScroll.enabled: true
        Row {
            id: tiles
            y: LUMAESpacing.xxxSmall
            spacing: LUMAESpacing.smallMedium
            Repeater {
                model: root.controller.clinicEntries
                delegate: Item {
                    id: tile
                    required property string raw
                    required property string identifier
                    required property string title
                    required property string symbol
                    required property bool locked
                    objectName: identifier
                    width: 146
                    height: 86
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: title
                    Accessible.onPressAction: root.controller.openClinicDestination(raw)
                    Item {
                        id: tileFace
                        anchors.fill: parent
                        LUMAEDropShadow {
                            anchors.fill: parent
                            cornerRadius: LUMAERadius.large
                            color: LUMAEPalette.accentWashStrong
                            radius: 10
                            offsetY: 4
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: LUMAERadius.large
                            color: LUMAEPalette.cardTranslucent
                        }
                        Column {
                            x: LUMAESpacing.mediumLarge
                            y: LUMAESpacing.mediumLarge
                            width: parent.width - 2 * LUMAESpacing.mediumLarge
                            spacing: LUMAESpacing.small
                            Item {
                                width: parent.width
                                height: tileSymbol.height
                                LUMAESymbol {
                                    id: tileSymbol
                                    name: tile.symbol
                                    pointSize: 17
                                    color: LUMAEPalette.terracotta
                                }
                                LUMAESymbol {
                                    objectName: "clinicEntryLock"
                                    visible: tile.locked
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "lock.fill"
                                    pointSize: 11
                                    color: LUMAEPalette.mauve
                                }
                            }
                            LUMAEText {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                text: tile.title
                                color: LUMAEPalette.plum
                                font: LUMAEType.smallTitle
                            }
                        }
                    }
                    LUMAECardPressStyle {
                        target: tileFace
                        pressedScale: 0.985
                        onClicked: root.controller.openClinicDestination(tile.raw)
                    }
                    LUMAEFocusRing {
                        cornerRadius: LUMAERadius.large
                        pressKeys: true
                        onActivated: root.controller.openClinicDestination(tile.raw)
                    }
                }
            }
        }
    }
}
