import QtQuick

// The app's text: drawn exactly as it stands, character for character. A Text left to itself
// reads a text that looks like markup as markup (tags styled, links made, images loaded from a
// file or an address); this one never does, whoever typed or returned the text. Text the app
// styles itself sets its own format and escapes whatever it puts in from outside.
// A screen reader reads it as drawn: a static text of its words (a text the screen cut short
// reads as cut; one of blanks says nothing). Inside a control or a card that says it already (a
// button's label), it is said with that control and not again.
Text {
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: text.trim().length === 0
}
