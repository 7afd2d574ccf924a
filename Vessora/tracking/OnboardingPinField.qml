import QtQuick
import QtQuick.Layouts
import Vessora.Design

// A masked PIN field of the onboarding PIN step, drawn flat inside its section.
LUMAEPinField {
    Layout.fillWidth: true
    Layout.preferredHeight: 48
    leftPadding: LUMAESpacing.large
    rightPadding: LUMAESpacing.large
    echoMode: TextInput.Password
    inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
    color: LUMAEPalette.ink
    placeholderTextColor: LUMAEPalette.inkPlaceholder
    font: LUMAEType.body
    background: Item {}
}
