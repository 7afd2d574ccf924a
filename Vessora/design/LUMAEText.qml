import QtQuick

// The app's text: drawn exactly as it stands, character for character. A Text left to itself
// reads a text that looks like markup as markup (tags styled, links made, images loaded from a
// file or an address); this one never does, whoever typed or returned the text. Text the app
// styles itself sets its own format and escapes whatever it puts in from outside.
Text {
    textFormat: Text.PlainText
}
