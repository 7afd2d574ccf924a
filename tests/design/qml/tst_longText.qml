import QtQuick
import QtTest
import Vessora.Core
import Vessora.Design

// A long text in a multi-line field: it opens in the editor for long texts, which edits as the
// text area does (keys, selection, the clipboard, undo, the input method, the pointer, Return and
// Tab), and the field moves between the two editors as the text grows and shrinks, keeping the
// text, the cursor and the focus.
Item {
    id: root
    width: 360
    height: 600

    // Paragraphs of words, and a run of letters without a place to break.
    readonly property string words: "Hôm nay em thấy mệt và đau đầu nhẹ sau khi ngủ dậy. ".repeat(1600) + "\n"
                                    + "Uống nước ấm thấy đỡ hơn.\n" + "Cuối ngày đã ổn. ".repeat(200)
    readonly property string letters: "Homnayemthaymetvadaudaunhe".repeat(4000)

    Column {
        width: 320
        spacing: 10
        LUMAETextArea { id: field; width: parent.width; maximumLines: 6 }
        LUMAETextArea {
            id: composer
            width: parent.width
            returnSubmits: true
            property int sent: 0
            onSubmitted: ++sent
        }
        LUMAETextField { id: next; width: parent.width }
    }

    TestCase {
        name: "LongText"
        when: windowShown

        function init() {
            Appearance.reduceMotion = true
            field.readOnly = false
        }
        function cleanup() {
            field.text = ""
            composer.text = ""
            tryVerify(() => !field.longText && !composer.longText)
        }

        function open(text) {
            field.text = text
            verify(field.longText, "a long text goes to the editor for long texts")
            compare(field.editor.objectName, "longTextEditor")
            verify(field.editor.text === text, "the editor holds the whole text at once")
            frames.waitFor(field)
            field.editor.forceActiveFocus()
            return field.editor
        }

        // The field opens the text at once, scrolls through it and shows the cursor where it
        // goes; only the lines in view are drawn.
        function test_opensScrollsAndShowsTheCursor_data() {
            return [{ tag: "words", text: root.words }, { tag: "letters", text: root.letters }]
        }
        function test_opensScrollsAndShowsTheCursor(data) {
            const editor = open(data.text)
            verify(field.scrolls)
            verify(editor.lineCount > 100, editor.lineCount + " lines")
            fuzzyCompare(field.lineSpan, editor.contentHeight / editor.lineCount, 0.01)
            const flick = findChild(field, "textAreaFlickable")
            keyClick(Qt.Key_End, Qt.ControlModifier)
            compare(editor.cursorPosition, data.text.length)
            tryVerify(() => editor.lineCount === Math.round(editor.contentHeight / field.lineSpan))
            verify(flick.contentY > 0)
            const r = editor.cursorRectangle
            verify(r.y >= flick.contentY && r.y + r.height <= flick.contentY + flick.height + 0.5,
                   "the cursor at the end shows: " + r.y + " in " + flick.contentY + "+" + flick.height)
            keyClick(Qt.Key_Home, Qt.ControlModifier)
            compare(flick.contentY, 0)
            compare(editor.cursorPosition, 0)
        }

        // Typing, deleting, moving by lines and selecting, then undo and redo, reach the field.
        function test_editsAsATextAreaDoes() {
            const editor = open(root.letters)
            editor.cursorPosition = 10
            keyClick("x")
            keyClick("y")
            verify(field.text === root.letters.slice(0, 10) + "xy" + root.letters.slice(10))
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Delete)
            verify(field.text === root.letters.slice(0, 10) + "x" + root.letters.slice(11))
            compare(field.cursorPosition, 11)

            // Down and Up keep to the column; Shift selects; typing replaces the selection.
            keyClick(Qt.Key_Home)
            compare(editor.cursorPosition, 0)
            keyClick(Qt.Key_Down)
            const second = editor.cursorPosition
            verify(second > 10, "the second line starts at " + second)
            keyClick(Qt.Key_Down)
            verify(editor.cursorPosition > second)
            keyClick(Qt.Key_Up)
            compare(editor.cursorPosition, second)
            keyClick(Qt.Key_Right, Qt.ShiftModifier)
            keyClick(Qt.Key_Right, Qt.ShiftModifier)
            compare(editor.selectedText, field.text.slice(second, second + 2))
            keyClick("Z")
            compare(field.text.slice(second, second + 1), "Z")
            compare(field.text.length, root.letters.length - 1)

            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(field.text.length, root.letters.length)
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            verify(field.text === root.letters.slice(0, 10) + "xy" + root.letters.slice(10), "the deletions are undone")
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            verify(field.text === root.letters, "the letters typed one after another are undone together")
            keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
            verify(field.text === root.letters.slice(0, 10) + "xy" + root.letters.slice(10), "the typing is redone")
        }

        // Cut and paste move text through the clipboard; a read-only field copies but takes
        // no typing.
        function test_theClipboardAndReadOnly() {
            const editor = open(root.words)
            editor.select(0, 4)
            keyClick(Qt.Key_X, Qt.ControlModifier)
            verify(field.text === root.words.slice(4))
            keyClick(Qt.Key_End, Qt.ControlModifier)
            keyClick(Qt.Key_V, Qt.ControlModifier)
            verify(field.text === root.words.slice(4) + "Hôm ")

            field.readOnly = true
            keyClick("q")
            keyClick(Qt.Key_Backspace)
            verify(field.text === root.words.slice(4) + "Hôm ")
        }

        // An input method composes under the cursor and commits in place of what it names.
        function test_theInputMethodComposesAndCommits() {
            const editor = open(root.words)
            editor.cursorPosition = 3
            fixture.compose(editor, "ê")
            compare(field.preeditText, "ê")
            verify(field.text === root.words, "what is composed is not yet in the text")
            fixture.compose(editor, "", "ế")
            compare(field.preeditText, "")
            verify(field.text === "Hôm" + "ế" + root.words.slice(3))
            // A word replaced as a whole, as Vietnamese input methods retype it.
            fixture.compose(editor, "", "Hôm", -4, 4)
            verify(field.text === root.words)
            compare(editor.cursorPosition, 3)
        }

        // A click places the cursor where it falls; Return breaks the line where asked and
        // submits where the field submits; Tab moves on.
        function test_thePointerReturnAndTab() {
            const editor = open(root.letters)
            const line = field.lineSpan
            mouseClick(editor, editor.width / 2, line * 2.5)
            verify(editor.activeFocus)
            const r = editor.cursorRectangle
            fuzzyCompare(r.y, line * 2, 0.5)
            verify(Math.abs(r.x - editor.width / 2) < 20, "the cursor at " + r.x + " under the click")
            const at = editor.cursorPosition
            keyClick(Qt.Key_Return)
            compare(field.text[at], "\n")

            composer.text = root.letters
            tryVerify(() => composer.longText)
            composer.editor.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(composer.sent, 1)
            verify(composer.text === root.letters)
            keyClick(Qt.Key_Tab)
            verify(next.activeFocus, "Tab leaves for the next field")
        }

        // Dragging selects from the press to the pointer; a double click selects the word under it.
        function test_thePointerSelects() {
            const editor = open(root.words)
            const line = field.lineSpan
            const from = editor.positionAt(10, line * 0.5)
            const to = editor.positionAt(editor.width * 0.6, line * 1.5)
            mousePress(editor, 10, line * 0.5)
            mouseMove(editor, editor.width * 0.3, line * 1.5)
            mouseMove(editor, editor.width * 0.6, line * 1.5)
            mouseRelease(editor, editor.width * 0.6, line * 1.5)
            compare(editor.selectionStart, from)
            compare(editor.selectionEnd, to)
            verify(to > from)

            // "nay", the second word of the first line.
            const at = root.words.indexOf("nay") + 1
            const r = editor.positionToRectangle(at)
            mouseDoubleClickSequence(editor, r.x, r.y + r.height / 2)
            compare(editor.selectedText, "nay")
        }

        // A screen reader meets an editable, multi-line text named as the field.
        function test_aScreenReaderReadsTheEditor() {
            fixture.activateAccessibility()
            field.accessibleName = "Ghi chú"
            const editor = open(root.words)
            const read = fixture.accessible(editor)
            compare(read.name, "Ghi chú")
            verify(read.editable)
            verify(read.multiLine)
            compare(read.textLength, root.words.length)
            field.accessibleName = Qt.binding(() => field.placeholderText)
        }

        // Typed past the length, the text moves to the editor for long texts, and back once it
        // is short again, with the cursor and the focus where they were.
        function test_theFieldMovesBetweenTheEditorsKeepingCursorAndFocus() {
            const shortText = "a".repeat(64 * 1024)
            field.text = shortText
            verify(!field.longText)
            field.editor.forceActiveFocus()
            field.cursorPosition = 5
            keyClick("b")
            tryVerify(() => field.longText)
            verify(field.editor.activeFocus, "the long editor has the focus")
            compare(field.cursorPosition, 6)
            compare(field.editor.cursorPosition, 6)
            keyClick("c")
            verify(field.text === "aaaaabc" + "a".repeat(64 * 1024 - 5))

            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick("z")
            compare(field.text, "z")
            tryVerify(() => !field.longText)
            verify(field.editor.activeFocus, "the text area has the focus back")
            compare(field.editor.text, "z")
            compare(field.cursorPosition, 1)
            keyClick("y")
            compare(field.text, "zy")
        }
    }
}
