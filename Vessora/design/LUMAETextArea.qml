import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vessora.Design

// The multi-line text field of every form. It grows with its text from `minimumLines` to
// `maximumLines` lines; past that it scrolls inside its frame and keeps the cursor in view.
// The placeholder wraps onto as many lines as the frame shows. Ink text on `fillColor` in a
// rounded rectangle with a thin stroke; the keyboard's focus draws the focus ring; disabled,
// it fades and takes no input. Set objectName to the field's identifier; `editor` is the
// text area itself, for key handling. Tab and Shift+Tab move the focus on, out of the field.
FocusScope {
    id: field
    signal submitted()
    property int minimumLines: 2
    property int maximumLines: 4
    // The field's text. The text area takes it as it comes, except a long text that arrives
    // before the field's form has been laid out (LUMAETextWrap.h): that one it takes as the
    // window prepares its first frame, after the layouts have given the field its width, so
    // the whole paragraph is laid out once instead of at every width on the way.
    property string text
    property string placeholderText
    // What a screen reader calls the field: its placeholder unless the form names it otherwise.
    property string accessibleName: placeholderText
    property alias font: area.font
    property bool readOnly: false
    property alias cursorPosition: area.cursorPosition
    readonly property alias preeditText: area.preeditText
    readonly property alias editor: area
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
    readonly property real lineSpan: area.lineCount > 0 ? area.contentHeight / area.lineCount : metrics.height
    // The height of the text's own lines: the placeholder's while the field is empty.
    readonly property real textHeight: area.length > 0 || area.preeditText.length > 0
                                       ? area.contentHeight : Math.max(area.contentHeight, placeholder.implicitHeight)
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

    onTextChanged: area.takeText()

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
        contentHeight: area.implicitHeight

        // Scrolls just enough that the cursor's line shows whole.
        function showCursor() {
            const r = area.cursorRectangle
            const top = r.y
            const bottom = r.y + r.height
            if (top < contentY)
                contentY = Math.max(0, top)
            else if (bottom > contentY + height)
                contentY = Math.max(0, Math.min(contentHeight - height, bottom - height))
        }
        onHeightChanged: if (area.activeFocus) showCursor()
        onContentHeightChanged: if (area.activeFocus) showCursor()

        TextArea {
            id: area
            width: flick.width
            // The whole frame takes taps while the text is shorter than it.
            height: Math.max(implicitHeight, flick.height)
            focus: true
            leftPadding: field.horizontalPadding
            rightPadding: field.horizontalPadding
            topPadding: 0
            bottomPadding: 0
            // Wraps at word boundaries; a text with a very long run without one wraps anywhere,
            // and nothing wraps until the field has a width (LUMAETextWrap.h).
            // The field's text decides, so that a long text comes in with its wrap mode already
            // chosen and is laid out once.
            wrapMode: LUMAERules.textWrapMode(field.text, area.width - area.leftPadding - area.rightPadding, area.font)
            readOnly: field.readOnly || holding
            color: LUMAEPalette.ink
            selectionColor: LUMAEPalette.selection
            font: LUMAEType.body
            background: null
            Accessible.name: field.accessibleName
            Accessible.multiLine: true
            // Tab and Shift+Tab leave the field for the next and the previous control.
            LUMAETabFocus.leaves: true
            Keys.onReturnPressed: event => area.returnKey(event)
            Keys.onEnterPressed: event => area.returnKey(event)
            function returnKey(event) {
                if (!field.returnSubmits || (event.modifiers & Qt.ShiftModifier) || area.preeditText.length > 0) {
                    event.accepted = false
                    return
                }
                field.submitted()
            }
            onCursorRectangleChanged: if (area.activeFocus) flick.showCursor()

            // True while a long text waits for the field's first layout; nothing is typed over
            // it meanwhile.
            property bool holding: false
            // True once the window has laid the field out (its first frame after the field came
            // into it); from then on every text goes straight in.
            property bool laidOut: false
            function takeText() {
                if (area.text === field.text) {
                    holding = false
                } else if (!laidOut && LUMAERules.textWaitsForWidth(field.text)) {
                    holding = true
                } else {
                    holding = false
                    area.text = field.text
                }
            }
            onTextChanged: if (!holding && area.text !== field.text) LUMAERules.takeTypedText(field, area.text)
            Component.onCompleted: takeText()

            Connections {
                target: area.laidOut ? null : area.Window.window
                function onAfterAnimating() {
                    area.laidOut = true
                    if (area.holding)
                        area.takeText()
                }
            }

            Text {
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
        active: field.scrolls && (flick.moving || area.activeFocus)
    }

    LUMAEFocusRing {
        target: area
        cornerRadius: field.radius
    }
}
