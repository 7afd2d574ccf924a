import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Core
import Vessora.Design
import Vessora.Packages

// The result of one quiz record: the brand header, the prompt-check callout when advised, the
// summary, the disclaimer, the suggestions, the scope note, the answers, the related packages
// and the Done, Retake and Clear actions. It only shows; the quiz acts on its signals.
Flickable {
    id: view
    objectName: "symptomQuizResult"

    required property SymptomQuizResultController result
    signal retake()
    signal clear()
    signal viewPackages()
    signal done()

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + LUMAESpacing.xSmall + 72 + LUMAESpacing.xLarge
    boundsBehavior: Flickable.StopAtBounds
    // The page takes the keyboard when the result comes: a screen reader says where the user is
    // and what the result says.
    Accessible.role: Accessible.Pane
    Accessible.name: qsTrId("quiz.result.nav_title")
    Accessible.description: view.result.headline
    // A control the keyboard reaches shows whole.
    LUMAEFocusScroll.enabled: true
    ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("a11y.scroll_page") }

    component SectionTitle: LUMAEText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        lineHeight: 1.2
        font: LUMAEType.sectionTitle
        color: LUMAEPalette.plum
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    component SmallBody: LUMAEText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font: LUMAEType.detail
        color: LUMAEPalette.ink
    }
    component CapsuleButton: Item {
        id: capsule
        property string title
        property color titleColor
        property color fillColor
        property color strokeColor
        signal clicked()
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: label.implicitHeight + 2 * LUMAESpacing.medium
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: title
        Accessible.onPressAction: capsule.clicked()
        Rectangle {
            id: face
            anchors.fill: parent
            radius: height / 2
            color: capsule.fillColor
            border.width: 1
            border.color: capsule.strokeColor
            LUMAEText {
                id: label
                anchors.centerIn: parent
                width: parent.width - 2 * LUMAESpacing.small
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: capsule.title
                font: LUMAEType.weighted(LUMAEType.subheadline, Font.Medium)
                color: capsule.titleColor
            }
        }
        LUMAECardPressStyle {
            target: face
            onClicked: capsule.clicked()
        }
        LUMAEFocusRing {
            cornerRadius: capsule.height / 2
            pressKeys: true
            onActivated: capsule.clicked()
        }
    }

    ColumnLayout {
        id: column
        width: Math.min(view.width, 680) - 2 * LUMAESpacing.xLarge
        x: (view.width - width) / 2
        y: LUMAESpacing.xSmall
        spacing: LUMAESpacing.medium

        RowLayout {
            spacing: LUMAESpacing.small
            LUMAEWordmark {
                Layout.preferredHeight: 20
                Layout.preferredWidth: 84
            }
            LUMAEExampleBadge { text: qsTrId("quiz.result.illustrative_badge") }
        }

        // Advised prompt check.
        Item {
            objectName: "quizPromptCallout"
            visible: view.result.showsCallout
            Layout.fillWidth: true
            implicitHeight: calloutRow.implicitHeight + 2 * LUMAESpacing.mediumLarge
            Rectangle {
                anchors.fill: parent
                radius: LUMAERadius.xLarge
                color: LUMAEPalette.hairline
                border.width: 1.2
                border.color: LUMAEPalette.accentStrokeMedium
            }
            RowLayout {
                id: calloutRow
                x: LUMAESpacing.mediumLarge
                y: LUMAESpacing.mediumLarge
                width: parent.width - 2 * LUMAESpacing.mediumLarge
                spacing: LUMAESpacing.medium
                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: stethoscope.width + 2 * LUMAESpacing.small
                    implicitHeight: implicitWidth
                    radius: width / 2
                    color: LUMAEPalette.plumFixed
                    LUMAESymbol {
                        id: stethoscope
                        anchors.centerIn: parent
                        name: "stethoscope"
                        pointSize: 20
                        color: LUMAEPalette.onAccent
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: LUMAESpacing.xxSmall
                    LUMAEText {
                        Layout.fillWidth: true
                        text: qsTrId("quiz.result.prompt_callout_title")
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        wrapMode: Text.Wrap
                        font: LUMAEType.weighted(LUMAEType.subheadline, Font.DemiBold)
                        color: LUMAEPalette.plum
                    }
                    LUMAEText {
                        Layout.fillWidth: true
                        text: qsTrId("quiz.result.prompt_callout_body")
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        wrapMode: Text.Wrap
                        font: LUMAEType.footnote
                        color: LUMAEPalette.ink
                    }
                }
            }
        }

        LUMAECardSurface {
            cornerRadius: LUMAERadius.xLarge
            padding: LUMAESpacing.mediumLarge
            spacing: LUMAESpacing.xSmall
            LUMAEText {
                Layout.fillWidth: true
                text: qsTrId("quiz.result.section_summary")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font: LUMAEType.smallTitle
                color: LUMAEPalette.inkSecondary
            }
            SectionTitle {
                objectName: "quizResultHeadline"
                text: view.result.headline
            }
            SmallBody {
                objectName: "quizResultSummary"
                text: view.result.summary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        // The disclaimer, read out as one element.
        Item {
            objectName: "symptomQuizDisclaimer"
            Layout.fillWidth: true
            implicitHeight: disclaimerColumn.implicitHeight + 2 * LUMAESpacing.medium
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTrId("quiz.result.disclaimer_title") + ". " + view.result.disclaimer
            Rectangle {
                anchors.fill: parent
                radius: LUMAERadius.xLarge
                color: LUMAEPalette.tintSubtle
                border.width: 1
                border.color: LUMAEPalette.fieldOutline
            }
            ColumnLayout {
                id: disclaimerColumn
                x: LUMAESpacing.medium
                y: LUMAESpacing.medium
                width: parent.width - 2 * LUMAESpacing.medium
                spacing: LUMAESpacing.xSmall
                RowLayout {
                    spacing: LUMAESpacing.xSmall
                    LUMAESymbol {
                        name: "info.circle.fill"
                        pointSize: 13
                        color: LUMAEPalette.plum
                    }
                    LUMAEText {
                        text: qsTrId("quiz.result.disclaimer_title")
                        font: LUMAEType.weighted(LUMAEType.footnote, Font.DemiBold)
                        color: LUMAEPalette.plum
                    }
                }
                LUMAEText {
                    Layout.fillWidth: true
                    text: view.result.disclaimer
                    wrapMode: Text.Wrap
                    font: LUMAEType.caption
                    color: LUMAEPalette.ink
                }
                WellnessNote {
                    Layout.fillWidth: true
                    color: LUMAEPalette.ink
                }
            }
        }

        LUMAECardSurface {
            cornerRadius: LUMAERadius.xLarge
            padding: LUMAESpacing.mediumLarge
            spacing: 7
            SectionTitle {
                text: qsTrId("quiz.result.suggestions_title")
            }
            Repeater {
                model: view.result.suggestions
                delegate: RowLayout {
                    required property string identifier
                    required property string text
                    objectName: identifier
                    Layout.fillWidth: true
                    spacing: LUMAESpacing.small
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    LUMAESymbol {
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 3
                        name: "sparkle"
                        pointSize: 11
                        color: LUMAEPalette.terracotta
                    }
                    SmallBody { text: parent.text }
                }
            }
        }

        KitAccordion {
            title: qsTrId("quiz.result.accordion_scope_title")
            identifier: "quizDisclaimerDetailsAccordion"
            WellnessNote {
                Layout.fillWidth: true
                color: LUMAEPalette.ink
            }
            SmallBody {
                text: qsTrId("quiz.result.accordion_scope_body")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        LUMAECardSurface {
            objectName: "quizAnswersCard"
            cornerRadius: LUMAERadius.large
            padding: LUMAESpacing.large
            spacing: LUMAESpacing.small
            SectionTitle {
                text: qsTrId("quiz.result.your_answers")
            }
            Repeater {
                model: view.result.answers
                delegate: ColumnLayout {
                    required property string key
                    required property string label
                    required property string text
                    objectName: "quizAnswer-" + key.slice(key.lastIndexOf(".") + 1)
                    Layout.fillWidth: true
                    // The question and the answer given, read as one line.
                    Accessible.role: Accessible.StaticText
                    Accessible.name: Localization.fill(qsTrId("a11y.value_pair"), [label, text])
                    spacing: LUMAESpacing.xxxSmall
                    LUMAEText {
                        Layout.fillWidth: true
                        text: parent.label
                        font: LUMAEType.weighted(LUMAEType.caption, Font.DemiBold)
                        color: LUMAEPalette.plum
                    }
                    LUMAEText {
                        Layout.fillWidth: true
                        text: parent.text
                        wrapMode: Text.Wrap
                        font: LUMAEType.footnote
                        color: LUMAEPalette.ink
                    }
                }
            }
        }

        LUMAECardSurface {
            objectName: "quizRelatedPackages"
            visible: view.result.relatedPackages.count > 0
            cornerRadius: LUMAERadius.large
            padding: LUMAESpacing.large
            spacing: LUMAESpacing.smallMedium
            RowLayout {
                Layout.fillWidth: true
                SectionTitle {
                    text: qsTrId("quiz.result.related_packages_title")
                }
                LUMAEExampleBadge { text: qsTrId("packages.sample_tag") }
            }
            Repeater {
                model: view.result.relatedPackages
                delegate: Item {
                    id: packageRow
                    required property string packageId
                    required property string artwork
                    required property string title
                    required property string price
                    objectName: packageId
                    Layout.fillWidth: true
                    implicitHeight: rowLayout.implicitHeight + 2 * LUMAESpacing.xxSmall
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: title
                    Accessible.description: price
                    Accessible.onPressAction: view.viewPackages()
                    RowLayout {
                        id: rowLayout
                        y: LUMAESpacing.xxSmall
                        width: parent.width
                        spacing: LUMAESpacing.medium
                        Item {
                            implicitWidth: 44
                            implicitHeight: 44
                            LUMAEArtwork {
                                anchors.fill: parent
                                name: packageRow.artwork
                                cornerRadius: LUMAERadius.control
                            }
                            LUMAEShape {
                                anchors.fill: parent
                                cornerRadius: LUMAERadius.control
                                strokeColor: LUMAEPalette.copperOutlineSoft
                                strokeWidth: 0.8
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: LUMAESpacing.xxxSmall
                            LUMAEText {
                                Layout.fillWidth: true
                                text: packageRow.title
                                wrapMode: Text.Wrap
                                font: LUMAEType.weighted(LUMAEType.subheadline, Font.Medium)
                                color: LUMAEPalette.plum
                            }
                            LUMAEText {
                                Layout.fillWidth: true
                                text: packageRow.price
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
                    LUMAECardPressStyle {
                        target: rowLayout
                        pressedScale: 0.985
                        onClicked: view.viewPackages()
                    }
                    LUMAEFocusRing {
                        cornerRadius: LUMAERadius.control
                        pressKeys: true
                        onActivated: view.viewPackages()
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: LUMAESpacing.xxSmall
            spacing: LUMAESpacing.smallMedium
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: LUMAESpacing.xSmall
                LUMAESymbol {
                    name: "lock.fill"
                    pointSize: 12
                    color: LUMAEPalette.ink
                }
                LUMAEText {
                    text: qsTrId("quiz.result.saved_locally")
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font: LUMAEType.caption
                    color: LUMAEPalette.ink
                }
            }
            PrimaryActionStyle {
                objectName: "quizDoneButton"
                text: qsTrId("common.done")
                onClicked: view.done()
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: LUMAESpacing.medium
                CapsuleButton {
                    objectName: "quizRetakeButton"
                    title: qsTrId("quiz.result.retake")
                    titleColor: LUMAEPalette.plum
                    fillColor: LUMAEPalette.cardTile
                    strokeColor: LUMAEPalette.outlineFirm
                    onClicked: view.retake()
                }
                CapsuleButton {
                    objectName: "quizClearButton"
                    title: qsTrId("quiz.result.clear")
                    titleColor: LUMAEPalette.ink
                    fillColor: LUMAEPalette.cardGhost
                    strokeColor: LUMAEPalette.controlEdge
                    onClicked: view.clear()
                }
            }
        }
    }
}
