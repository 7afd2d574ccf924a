import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design

// The multi-line text field of every form. It grows with its text from `minimumLines` to
// `maximumLines` lines; past that it scrolls inside its frame and keeps the cursor in view.
// The placeholder wraps onto as many lines as the frame shows. Ink text on `fillColor` in a
// rounded rectangle with a thin stroke; the keyboard's focus draws the focus ring; disabled,
// it fades and takes no input. Set objectName to the field's identifier; `editor` is the
// editor in use, for key handling. Tab and Shift+Tab move the focus on, out of the field.
FocusScope {
    id: field
    signal submitted()
    property int minimumLines: 2
    property int maximumLines: 4
    // The field's text. A long one (LUMAETextWrap.h) is edited in an editor that lays out only
    // the lines in view (LUMAELongTextEdit.h) instead of the text area, which lays out the whole
    // text at once; `editor` is the one in use.
    property string text
    property string placeholderText
    // What a screen reader calls the field: its placeholder unless the form names it otherwise.
    property string accessibleName: placeholderText
    property alias font: area.font
    property bool readOnly: false
    property int cursorPosition
    readonly property string preeditText: edits.preeditText
    readonly property Item editor: longText ? longEditor : area
    // True while the text is edited as a long text.
    readonly property bool longText: edits.longText
    property real horizontalPadding: LUMAESpacing.medium
    property real verticalPadding: LUMAESpacing.medium
    property real radius: LUMAERadius.field
    property color fillColor: LUMAEPalette.background
    property color strokeColor: LUMAEPalette.fieldOutline
    // Without a frame of its own, for a field that sits in a box of the form's.
    property bool framed: true
    property color placeholderColor: LUMAEPalette.inkPlaceholder
    // With `returnSubmits`, Return and Enter emit `submitted` instead of breaking the line;
    // Shift+Return still breaks it, and a word the input method is composing takes its Enter.
    property bool returnSubmits: false
    // The height of one line as the text lays it out.
    readonly property real lineSpan: edits.lineCount > 0 ? edits.contentHeight / edits.lineCount : metrics.height
    // The height of the text's own lines: the placeholder's while the field is empty.
    readonly property real textHeight: edits.length > 0 || edits.preeditText.length > 0
                                       ? edits.contentHeight : Math.max(edits.contentHeight, placeholder.implicitHeight)
    readonly property real visibleTextHeight: Math.min(Math.max(textHeight, minimumLines * lineSpan),
                                                       maximumLines * lineSpan)
    // True while the text is taller than the frame and the frame scrolls.
    readonly property bool scrolls: flick.contentHeight > flick.height + 0.5

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: Math.ceil(visibleTextHeight + 2 * verticalPadding)
    opacity: enabled ? 1 : 0.5
    activeFocusOnTab: true
    // The text area inside is what a screen reader meets; the frame around it is not a node.
    Accessible.ignored: true

    onTextChanged: takeText()
    Component.onCompleted: takeText()
    onCursorPositionChanged: edits.setCursorPosition(cursorPosition)

    // The editor in use, read and written (what is read here follows the editor through
    // bindings; the functions read and write the editor itself).
    QtObject {
        id: edits
        property bool longText: false
        readonly property int lineCount: longText ? longEditor.lineCount : area.lineCount
        readonly property real contentHeight: longText ? longEditor.contentHeight : area.contentHeight
        readonly property int length: longText ? longEditor.length : area.length
        readonly property string preeditText: longText ? longEditor.preeditText : area.preeditText
        readonly property rect cursorRectangle: longText ? longEditor.cursorRectangle : area.cursorRectangle

        function text() { return longText ? longEditor.text : area.text }
        function setText(text) {
            if (longText) {
                longEditor.text = text
            } else {
                longEditor.clearHistory()
                area.text = text
            }
        }
        function cursorPosition() { return longText ? longEditor.cursorPosition : area.cursorPosition }
        function setCursorPosition(position) {
            if (longText && longEditor.cursorPosition !== position)
                longEditor.cursorPosition = position
            else if (!longText && area.cursorPosition !== position)
                area.cursorPosition = position
        }
    }

    // Gives the field's text to the editor for its length. A text typed past the length moves
    // to the editor for long texts once the typing is done with, with the text area's history:
    // what was typed before can still be undone there. A text edited short again stays in that
    // editor until the editing ends (the keyboard goes on to something else); then it goes back
    // to the text area, and what could be undone or redone in the long editor still can be
    // (historyKey). A text set from outside goes to its editor at once and starts a new history.
    function takeText() {
        const wanted = LUMAERules.editsAsLongText(field.text, edits.longText)
        if (wanted === edits.longText) {
            if (edits.text() !== field.text)
                edits.setText(field.text)
        } else if (edits.text() === field.text) {
            switchLater.restart()
        } else {
            switchEditors(false)
        }
    }
    Timer {
        id: switchLater
        interval: 0
        onTriggered: field.switchEditors(true)
    }
    // `typed`: the editor in use holds the field's text, typed there.
    function switchEditors(typed) {
        const wanted = LUMAERules.editsAsLongText(field.text, edits.longText)
        if (wanted === edits.longText || (typed && !wanted && longEditor.editing))
            return
        moveText(wanted, typed)
    }
    // Moves the field's text to the long editor (`toLong`) or to the text area, with its history
    // where the editor in use holds the field's text (`typed`), with the cursor and the focus.
    function moveText(toLong, typed) {
        const focused = field.editor.activeFocus
        const position = edits.cursorPosition()
        // The editor left behind lets its text go once it no longer stands for the field.
        edits.longText = toLong
        if (toLong) {
            if (typed && area.text === field.text)
                longEditor.takeTextAndHistory(area)
            else
                longEditor.text = field.text
            area.text = ""
        } else if (typed && longEditor.text === field.text) {
            longEditor.handTextTo(area)
        } else {
            longEditor.text = ""
            area.text = field.text
        }
        edits.setCursorPosition(Math.min(position, field.text.length))
        if (focused)
            field.editor.forceActiveFocus()
    }
    // Undo and redo in the text area past its own steps take the steps the text had in the long
    // editor before it came back: the text goes to the long editor with both histories, which
    // takes the step and keeps the text until the editing ends.
    function historyKey(event) {
        const redo = event.matches(StandardKey.Redo)
        if (field.longText || field.readOnly || !(redo || event.matches(StandardKey.Undo))
                || !longEditor.keepsStepFor(area, redo)) {
            event.accepted = false
            return
        }
        event.accepted = true
        moveText(true, true)
        if (redo)
            longEditor.redo()
        else
            longEditor.undo()
    }

    function returnKey(event) {
        if (!field.returnSubmits || (event.modifiers & Qt.ShiftModifier) || edits.preeditText.length > 0) {
            event.accepted = false
            return
        }
        field.submitted()
    }

    FontMetrics {
        id: metrics
        font: area.font
    }

    Rectangle {
        id: frame
        visible: field.framed
        anchors.fill: parent
        radius: field.radius
        color: field.fillColor
        border.color: field.strokeColor
        border.width: 1
    }

    // The text scrolls inside the padding: at most `maximumLines` whole lines show, with the
    // padding kept clear above and below them.
    Flickable {
        id: flick
        objectName: "textAreaFlickable"
        anchors.fill: parent
        anchors.topMargin: field.verticalPadding
        anchors.bottomMargin: field.verticalPadding
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        interactive: field.scrolls
        contentWidth: width
        contentHeight: field.editor.implicitHeight

        // Scrolls just enough that the cursor's line (`r`, the editor's cursor rectangle) shows whole.
        function showCursor(r) {
            const top = r.y
            const bottom = r.y + r.height
            if (top < contentY)
                contentY = Math.max(0, top)
            else if (bottom > contentY + height)
                contentY = Math.max(0, Math.min(contentHeight - height, bottom - height))
        }
        onHeightChanged: if (field.editor.activeFocus) showCursor(edits.cursorRectangle)
        onContentHeightChanged: if (field.editor.activeFocus) showCursor(edits.cursorRectangle)

        TextArea {
            id: area
            width: flick.width
            // The whole frame takes taps while the text is shorter than it.
            height: Math.max(implicitHeight, flick.height)
            visible: !field.longText
            focus: !field.longText
            leftPadding: field.horizontalPadding
            rightPadding: field.horizontalPadding
            topPadding: 0
            bottomPadding: 0
            // Wraps at word boundaries; a text with a very long run without one wraps anywhere,
            // and nothing wraps until the field has a width (LUMAETextWrap.h).
            // The field's text decides, so that a text comes in with its wrap mode already chosen
            // and is laid out once.
            wrapMode: LUMAERules.textWrapMode(field.longText ? "" : field.text,
                                              area.width - area.leftPadding - area.rightPadding, area.font)
            readOnly: field.readOnly
            color: LUMAEPalette.ink
            selectionColor: LUMAEPalette.selection
            font: LUMAEType.body
            background: null
            Accessible.name: field.accessibleName
            Accessible.multiLine: true
            // Tab and Shift+Tab leave the field for the next and the previous control.
            LUMAETabFocus.leaves: true
            Keys.onReturnPressed: event => field.returnKey(event)
            Keys.onEnterPressed: event => field.returnKey(event)
            Keys.onPressed: event => field.historyKey(event)
            onCursorRectangleChanged: if (area.activeFocus) flick.showCursor(cursorRectangle)
            onCursorPositionChanged: {
                if (field.longText)
                    return
                // A place set from outside (a screen reader's caret) inside a character goes to
                // that character's start. The characters around it are read from the document:
                // `text` is brought up to date only after the cursor has moved.
                const from = Math.max(0, cursorPosition - 128)
                const at = from + LUMAERules.characterStart(getText(from, cursorPosition + 32), cursorPosition - from)
                if (at !== cursorPosition) {
                    if (selectionStart === selectionEnd)
                        cursorPosition = at
                    else
                        select(cursorPosition === selectionStart ? selectionEnd : selectionStart, at)
                    return
                }
                field.cursorPosition = cursorPosition
            }
            onTextChanged: if (!field.longText && area.text !== field.text) LUMAERules.takeTypedText(field, area.text)

            LUMAEText {
                id: placeholder
                objectName: "textAreaPlaceholder"
                x: area.leftPadding
                y: area.topPadding
                width: area.width - area.leftPadding - area.rightPadding
                text: field.placeholderText
                font: area.font
                color: field.placeholderColor
                wrapMode: Text.Wrap
                visible: area.length === 0 && area.preeditText.length === 0
            }
        }

        LUMAELongTextEdit {
            id: longEditor
            objectName: "longTextEditor"
            width: flick.width
            height: Math.max(implicitHeight, flick.height)
            visible: field.longText
            focus: field.longText
            leftPadding: field.horizontalPadding
            rightPadding: field.horizontalPadding
            visibleTop: flick.contentY
            visibleHeight: flick.height
            readOnly: field.readOnly
            color: LUMAEPalette.ink
            selectionColor: LUMAEPalette.selection
            selectedTextColor: area.selectedTextColor
            font: area.font
            Accessible.role: Accessible.EditableText
            Accessible.name: field.accessibleName
            Accessible.multiLine: true
            Accessible.editable: !readOnly
            LUMAETabFocus.leaves: true
            Keys.onReturnPressed: event => field.returnKey(event)
            Keys.onEnterPressed: event => field.returnKey(event)
            onCursorRectangleChanged: if (activeFocus) flick.showCursor(cursorRectangle)
            onCursorPositionChanged: if (field.longText) field.cursorPosition = cursorPosition
            onTextChanged: if (field.longText && text !== field.text) LUMAERules.takeTypedText(field, text)
            onEditingChanged: if (!editing) field.takeText()
        }
    }

    ScrollIndicator {
        Accessible.name: qsTrId("a11y.scroll_text")
        anchors.right: field.right
        anchors.top: field.top
        anchors.bottom: field.bottom
        anchors.margins: field.radius / 2
        orientation: Qt.Vertical
        size: flick.visibleArea.heightRatio
        position: flick.visibleArea.yPosition
        active: field.scrolls && (flick.moving || field.editor.activeFocus)
    }

    LUMAEFocusRing {
        target: field.editor
        cornerRadius: field.radius
    }
}
