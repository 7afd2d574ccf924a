import QtQuick
import QtQuick.Layouts
import Vessora.Design
import Vessora.Tracking

// A stepper row: the value's text, then minus and plus. `name` prefixes the identifiers
// ("<name>Value", "<name>Minus", "<name>Plus").
RowLayout {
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
    LUMAEText {
        id: value
        objectName: stepper.name + "Value"
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font: LUMAEType.body
        color: LUMAEPalette.ink
        // The new value is said after each step: the focus stays on the button.
        LUMAEAnnouncer { id: valueNews; objectName: stepper.name + "News" }
    }
    OnboardingStepButton {
        objectName: stepper.name + "Minus"
        glyph: "−"
        Accessible.name: qsTrId("a11y.decrease")
        Accessible.description: value.text
        enabled: stepper.canDecrease
        onClicked: {
            stepper.decrease()
            valueNews.say(value.text)
        }
    }
    OnboardingStepButton {
        objectName: stepper.name + "Plus"
        glyph: "+"
        Accessible.name: qsTrId("a11y.increase")
        Accessible.description: value.text
        enabled: stepper.canIncrease
        onClicked: {
            stepper.increase()
            valueNews.say(value.text)
        }
    }
}
