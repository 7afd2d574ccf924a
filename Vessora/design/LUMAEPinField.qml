import QtQuick
import QtQuick.Controls.Basic
import Vessora.Design

// The masked field of a six-digit PIN (lock screen, onboarding, the settings PIN sheet). It
// takes the ASCII digits 0-9 only, at most six: a typed or pasted text with anything else is
// refused whole, and a longer paste is cut at six. Screens give it the placeholder, the
// accessibility identifier, the bound text and, where they want one, a background and a hint for
// the screen reader. Like the dots on screen, what an accessibility client reads of it, and what
// the updates it sends carry, is the mask, never the PIN (the password echo mode is what the app's
// accessible interface for text fields goes by), and the PIN cannot be copied or cut out of it.
TextField {
    id: field

    // What a screen reader names the field (its label) and reads as its hint. Qt Quick keeps
    // no Accessible.name of a password field and puts the placeholder over its description, so
    // the app's accessible interface reads these two.
    property string accessibleName: placeholderText
    property string accessibleDescription

    echoMode: TextInput.Password
    passwordCharacter: "\u2022"
    maximumLength: 6
    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,6}/ }
    inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
    color: LUMAEPalette.ink
    placeholderTextColor: LUMAEPalette.alpha(LUMAEPalette.ink, 0.55)
    selectionColor: LUMAEPalette.selection
    selectedTextColor: LUMAEPalette.ink
    font: LUMAEType.body
    // Kept in step, so that a change of either is announced.
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription

    LUMAEFocusRing { cornerRadius: LUMAERadius.field }

    // The style hides its placeholder while a centred field has the keyboard; the PIN field
    // keeps showing it there until the first digit, like an unfocused or leading field.
    LUMAEText {
        objectName: "pinPlaceholder"
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        visible: field.length === 0 && field.preeditText.length === 0 && field.activeFocus
                 && field.horizontalAlignment === TextInput.AlignHCenter
        text: field.placeholderText
        font: field.font
        color: field.placeholderTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: field.verticalAlignment
        elide: Text.ElideRight
        renderType: field.renderType
        Accessible.ignored: true
    }
}
