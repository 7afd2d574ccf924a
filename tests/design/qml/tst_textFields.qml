import QtQuick
import QtQuick.Layouts
import QtTest
import Vessora.Core
import Vessora.Design

// The text fields of every form: the multi-line area grows to its line limit, then scrolls and
// keeps the cursor in view; its placeholder wraps instead of being cut; Return can submit; Tab
// moves on to the next field.
Item {
    id: root
    width: 320
    height: 600

    Column {
        width: 300
        spacing: 10
        LUMAETextArea { id: area; width: parent.width; minimumLines: 2; maximumLines: 4 }
        LUMAETextArea {
            id: narrow
            width: 150
            placeholderText: "Triệu chứng hoặc điều bạn để ý hôm nay"
        }
        LUMAETextArea {
            id: composer
            width: parent.width
            minimumLines: 1
            maximumLines: 3
            returnSubmits: true
            property int sent: 0
            onSubmitted: ++sent
        }
        LUMAETextField { id: single; width: parent.width; placeholderText: "Tên" }
    }

    // A form whose layout gives its field the width, and its text through a binding.
    Component {
        id: laidOutForm
        ColumnLayout {
            id: form
            width: 300
            property string given
            LUMAETextArea {
                id: formField
                objectName: "formField"
                Layout.fillWidth: true
                text: form.given
            }
        }
    }

    TestCase {
        name: "TextFields"
        when: windowShown

        function init() { Appearance.reduceMotion = true }
        function cleanup() {
            area.text = ""
            composer.text = ""
        }

        function lines(count) {
            const out = []
            for (let i = 1; i <= count; ++i)
                out.push("line " + i)
            return out.join("\n")
        }
        // The cursor's line, mapped into the field, lies whole inside the field's frame.
        function cursorShows(field) {
            const r = field.editor.cursorRectangle
            const top = field.editor.mapToItem(field, r.x, r.y).y
            return top >= 0 && top + r.height <= field.height
        }
        function typeLines(field, count) {
            field.forceActiveFocus()
            for (let i = 1; i <= count; ++i) {
                if (i > 1)
                    keyClick(Qt.Key_Return, Qt.ShiftModifier)
                keyClick("x")
            }
        }

        // Typed line by line, the area grows up to its limit, then holds its height, scrolls and
        // keeps the typed line in view; moving the cursor back to the start scrolls back.
        function test_growsToItsLimitThenScrollsWithTheCursorInView_data() {
            return [
                { tag: "one line", lines: 1, scrolls: false, heightLines: 2 },
                { tag: "three lines", lines: 3, scrolls: false, heightLines: 3 },
                { tag: "four lines", lines: 4, scrolls: false, heightLines: 4 },
                { tag: "five lines", lines: 5, scrolls: true, heightLines: 4 },
                { tag: "twelve lines", lines: 12, scrolls: true, heightLines: 4 },
            ]
        }
        function test_growsToItsLimitThenScrollsWithTheCursorInView(data) {
            const emptyHeight = area.height
            typeLines(area, data.lines)
            frames.waitFor(area)
            compare(area.text.split("\n").length, data.lines)
            fuzzyCompare(area.height - emptyHeight, (data.heightLines - 2) * area.lineSpan, 2)
            compare(area.scrolls, data.scrolls)
            const flick = findChild(area, "textAreaFlickable")
            compare(flick.contentY > 0, data.scrolls)
            verify(cursorShows(area), "the cursor's line is in view after typing")

            keyClick(Qt.Key_Home, Qt.ControlModifier)
            compare(area.cursorPosition, 0)
            compare(flick.contentY, 0)
            verify(cursorShows(area), "the cursor's line is in view at the start")
            keyClick(Qt.Key_End, Qt.ControlModifier)
            verify(cursorShows(area), "the cursor's line is in view at the end")
        }

        // A note longer than the limit, at rest at its start: the frame shows its first lines
        // whole and nothing of the next one, with the padding clear above and below the text.
        function test_atRestTheFrameShowsWholeLinesWithItsPaddingBelow() {
            area.text = lines(6)
            frames.waitFor(area)
            verify(area.scrolls)
            const flick = findChild(area, "textAreaFlickable")
            compare(flick.contentY, 0)
            // The part of the frame the text can show in, in the field's coordinates.
            const top = flick.mapToItem(area, 0, 0).y
            const bottom = flick.mapToItem(area, 0, flick.height).y
            fuzzyCompare(top, area.verticalPadding, 0.5)
            fuzzyCompare(area.height - bottom, area.verticalPadding, 0.5)
            fuzzyCompare(bottom - top, area.maximumLines * area.lineSpan, 1)
        }

        // Text set from outside (a restored draft) with the cursor at its end shows that end.
        function test_theCursorStaysInViewWhenTheTextIsSetFromOutside() {
            area.forceActiveFocus()
            area.text = lines(10)
            area.cursorPosition = area.text.length
            frames.waitFor(area)
            verify(area.scrolls)
            verify(cursorShows(area))
        }

        // A long placeholder wraps onto several lines, is never cut with an ellipsis, and the
        // field is tall enough to show it whole; typing hides it.
        function test_theLongPlaceholderWrapsAndShowsWhole() {
            const placeholder = findChild(narrow, "textAreaPlaceholder")
            verify(placeholder.visible)
            verify(placeholder.lineCount >= 2, "wraps onto " + placeholder.lineCount + " lines")
            verify(!placeholder.truncated)
            const bottom = placeholder.mapToItem(narrow, 0, placeholder.height).y
            verify(bottom <= narrow.height, "ends at " + bottom + " in a field " + narrow.height + " high")
            narrow.forceActiveFocus()
            keyClick("a")
            verify(!placeholder.visible)
            keyClick(Qt.Key_Backspace)
            verify(placeholder.visible)
            // A screen reader meets the editor itself, named by the placeholder.
            compare(narrow.editor.Accessible.name, narrow.placeholderText)
        }

        // Return submits a composer and Shift+Return breaks its line; a plain area takes Return.
        function test_returnSubmitsOnlyWhereAsked() {
            composer.forceActiveFocus()
            keyClick("a")
            keyClick(Qt.Key_Return, Qt.ShiftModifier)
            keyClick("b")
            compare(composer.text, "a\nb")
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter, Qt.KeypadModifier)
            compare(composer.sent, 2)
            compare(composer.text, "a\nb")

            area.forceActiveFocus()
            keyClick("c")
            keyClick(Qt.Key_Return)
            compare(area.text, "c\n")
        }

        // A text long enough to take time to lay out whole (in one line, as pasted) goes to the
        // editor for long texts before any frame and shows whole at the first; typing and the
        // form's binding still reach it both ways. A note of ordinary length goes to the text area.
        function test_aLongTextGoesToTheEditorForLongTexts_data() {
            return [
                { tag: "a long run of letters", text: "a".repeat(100000), long: true },
                { tag: "a long line of words", text: "Hôm nay em thấy mệt và đau đầu nhẹ. ".repeat(3000), long: true },
                { tag: "an ordinary note", text: "Hôm nay em thấy mệt.", long: false },
            ]
        }
        function test_aLongTextGoesToTheEditorForLongTexts(data) {
            const form = createTemporaryObject(laidOutForm, root, { given: data.text })
            const field = findChild(form, "formField")
            compare(field.text, data.text)
            compare(field.longText, data.long)
            compare(field.editor.objectName === "longTextEditor", data.long)
            verify(field.editor.text === data.text, "the editor holds the text before any frame")
            frames.waitFor(field)
            verify(field.editor.text === data.text, "and at the first frame")
            verify(field.editor.lineCount > 0)

            field.editor.forceActiveFocus()
            field.cursorPosition = field.editor.length
            keyClick("x")
            verify(field.text === data.text + "x", "what is typed reaches the field")
            form.given = "Một ghi chú khác"
            compare(field.text, "Một ghi chú khác", "the form's binding still reaches the field")
            compare(field.editor.text, "Một ghi chú khác")
            verify(!field.longText)
        }

        // Tab leaves a multi-line field for the next one and Shift+Tab for the one before, as
        // in a desktop form; neither types a tab character.
        function test_tabLeavesTheArea() {
            area.editor.forceActiveFocus(Qt.TabFocusReason)
            keyClick("a")
            keyClick(Qt.Key_Tab)
            verify(narrow.editor.activeFocus, "Tab goes on to the next field")
            keyClick(Qt.Key_Tab)
            verify(composer.editor.activeFocus)
            keyClick(Qt.Key_Tab)
            verify(single.activeFocus, "and on to a one-line field")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(composer.editor.activeFocus, "Shift+Tab comes back")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(area.editor.activeFocus)
            compare(area.text, "a")
            compare(narrow.text, "")
            compare(composer.text, "")
        }

        // The keyboard's focus rings a field, a click does not; disabled, an area takes no typing.
        function test_focusRingForTheKeyboardOnlyAndTheDisabledState() {
            const ring = findChild(single, "focusRing")
            mouseClick(single)
            verify(single.activeFocus)
            verify(!ring.visible)
            composer.forceActiveFocus()
            single.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => ring.visible)
            const areaRing = findChild(area, "focusRing")
            mouseClick(area)
            verify(area.activeFocus)
            verify(!areaRing.visible)
            single.forceActiveFocus()
            area.editor.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => areaRing.visible)

            area.enabled = false
            keyClick("z")
            compare(area.text, "")
            verify(area.opacity < 1)
            area.enabled = true
        }
    }
}
