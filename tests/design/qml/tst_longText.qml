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
            verify(field.text === root.letters.slice(0, 10) + "xy" + root.letters.slice(10),
                   "the Backspace and the Delete next to it are undone together")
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

        // Typed past the length, the text moves to the editor for long texts with the cursor, the
        // focus and what can be undone; edited short again, it stays there until the editing ends,
        // then goes back to the text area.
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
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            verify(field.text === shortText, "the letter typed in the text area is undone in the long editor")
            keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
            keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
            verify(field.text === "aaaaabc" + "a".repeat(64 * 1024 - 5))

            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick("z")
            compare(field.text, "z")
            wait(0)
            verify(field.longText, "the text stays in the long editor while it is edited")
            keyClick(Qt.Key_Tab)
            verify(composer.editor.activeFocus, "Tab leaves for the next field")
            tryVerify(() => !field.longText)
            compare(field.editor.text, "z")
            field.editor.forceActiveFocus()
            field.cursorPosition = 1
            keyClick("y")
            compare(field.text, "zy")
        }

        // Whether `text` holds half a character: a surrogate without its other half.
        function holdsHalfACharacter(text) {
            for (let i = 0; i < text.length; ++i) {
                const c = text.charCodeAt(i)
                if (c >= 0xd800 && c < 0xdc00) {
                    const next = i + 1 < text.length ? text.charCodeAt(i + 1) : 0
                    if (next < 0xdc00 || next >= 0xe000)
                        return true
                    ++i
                } else if (c >= 0xdc00 && c < 0xe000) {
                    return true
                }
            }
            return false
        }

        // Word moves and deletes over a run of emoji longer than the stretch a word is looked for
        // in, and a screen reader's caret set inside an emoji, in either editor, leave whole
        // characters: the cursor stops between them and a letter typed there goes between them.
        function test_everyMoveAndDeleteKeepsWholeCharacters_data() {
            return [
                { tag: "Ctrl+Delete from the space before the run", key: Qt.Key_Delete, at: "before" },
                { tag: "Ctrl+Right from the space before the run", key: Qt.Key_Right, at: "before" },
                { tag: "Ctrl+Backspace after the space after the run", key: Qt.Key_Backspace, at: "after" },
                { tag: "Ctrl+Left after the space after the run", key: Qt.Key_Left, at: "after" },
                { tag: "a screen reader's caret in the long editor", caret: true, long: true },
                { tag: "a screen reader's caret in the text area", caret: true, long: false },
            ]
        }
        function test_everyMoveAndDeleteKeepsWholeCharacters(data) {
            if (data.caret) {
                fixture.activateAccessibility()
                const head = data.long ? root.letters : ""
                let editor = field.editor
                if (data.long) {
                    editor = open(head + "a😀b")
                } else {
                    field.text = "a😀b"
                    verify(!field.longText)
                    editor.forceActiveFocus()
                }
                fixture.setCaretAccessibly(editor, head.length + 2)
                compare(editor.cursorPosition, head.length + 1)
                keyClick("Q")
                verify(field.text === head + "aQ😀b", "typed at the emoji's start")
                return
            }
            const run = "😀".repeat(200)
            const text = root.words + " " + run + " cuối"
            const runStart = root.words.length + 1
            const editor = open(text)
            editor.cursorPosition = data.at === "before" ? runStart - 1 : runStart + run.length + 1
            keyClick(data.key, Qt.ControlModifier)
            const at = editor.cursorPosition
            const c = field.text.charCodeAt(at - 1)
            verify(!(c >= 0xd800 && c < 0xdc00), "the cursor at " + at + " stands between characters")
            verify(!holdsHalfACharacter(field.text), "no half character is left")
            keyClick("Q")
            verify(!holdsHalfACharacter(field.text), "a letter typed goes between characters")
        }

        // An input method's Selection attribute counts in the surrounding text the editor told it
        // of: a window of the text around the cursor, not the whole text.
        function test_theInputMethodSelectsInTheTextItWasTold() {
            const editor = open(root.words)
            editor.cursorPosition = 5000
            const surrounding = fixture.inputMethodQuery(editor, Qt.ImSurroundingText)
            const inIt = fixture.inputMethodQuery(editor, Qt.ImCursorPosition)
            const start = fixture.inputMethodQuery(editor, Qt.ImAbsolutePosition) - inIt
            verify(start > 0, "the surrounding text starts at " + start)
            verify(root.words.substr(start, surrounding.length) === surrounding)
            // From three characters before the cursor to two after it.
            fixture.selectAsInputMethod(editor, inIt - 3, 5)
            compare(editor.selectionStart, 4997)
            compare(editor.selectionEnd, 5002)
            compare(editor.cursorPosition, 5002)
            keyClick("x")
            verify(field.text === root.words.slice(0, 4997) + "x" + root.words.slice(5002))
        }
    }
}
