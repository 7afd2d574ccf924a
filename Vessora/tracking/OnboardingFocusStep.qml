import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design
import Vessora.Tracking

// Onboarding step 1: one row per focus choice, the chosen one checked, and the free-use note.
ColumnLayout {
    id: page
    required property OnboardingController controller
    spacing: LUMAESpacing.xLarge
    // One choice at a time: a tap on the checked choice leaves it checked.
    ButtonGroup { id: choices }
    OnboardingSection {
        header: qsTrId("onboarding.section.focus")
        Repeater {
            model: page.controller.focusChoices
            delegate: ColumnLayout {
                id: choice
                required property int index
                required property string raw
                required property string title
                required property bool checked
                Layout.fillWidth: true
                spacing: 0
                OnboardingRowDivider { visible: choice.index > 0 }
                LUMAEButton {
                    objectName: "focus-" + choice.raw
                    Layout.fillWidth: true
                    implicitHeight: contentItem.implicitHeight + 2 * (LUMAESpacing.small + LUMAESpacing.smallMedium)
                    // The button's own check state is what the screen reader reads.
                    checkable: true
                    checked: choice.checked
                    ButtonGroup.group: choices
                    readonly property int accessibleRole: Accessible.RadioButton
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: choice.title
                    onClicked: page.controller.focus = choice.raw
                    LUMAEFocusRing { cornerRadius: 0 }
                    contentItem: RowLayout {
                        LUMAEText {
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
                            color: LUMAEPalette.plum
                        }
                    }
                    background: Item {}
                }
            }
        }
    }
    OnboardingSection {
        OnboardingNote { text: qsTrId("onboarding.free_note"); font: LUMAEType.body }
    }
}
