/*
 * A plain-text editor item for very long text, which lays out and paints only what it needs. The
 * text and its wrapping are held in m_lines, which is asked for lines on demand: updatePolish has
 * lines laid out down past the visible band, places the child LUMAELongTextView over that band,
 * and starts a zero-interval timer that lays out the rest in steps. The view's paint calls back
 * into paintLines. Every text change except undo and redo goes through replace, which records an
 * Edit and ends in afterChange, which emits the change signals and re-lays out. The undo history
 * can also be handed to and taken back from a Qt Quick text editor.
 */
#include "design/LUMAELongTextEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace vessora::design {

// The part of the editor in view: as wide as the editor, `visibleHeight` high at `visibleTop`.
class LUMAELongTextView : public QQuickPaintedItem {
public:
    // The view only paints: it takes no mouse buttons, so presses go on to the editor.
    explicit LUMAELongTextView(LUMAELongTextEdit *edit)
        : QQuickPaintedItem(edit)
        , m_edit(edit)
    {
        setAntialiasing(true);
        setAcceptedMouseButtons(Qt::NoButton);
    }

    // Its own y is the top of the band in editor coordinates, so it paints exactly the lines it
    // covers.
    void paint(QPainter *painter) override { m_edit->paintLines(painter, y(), height()); }

private:
    LUMAELongTextEdit *m_edit;
};

namespace {

// How many characters the editor lays out in one step while the window is idle.
constexpr qsizetype kLongTextStep = 16 * 1024;
// The text around the cursor the input method is told of, before and after it.
constexpr qsizetype kSurroundingText = 512;
// The text a word is looked for in, before or after the cursor; a longer word is crossed in steps.
constexpr qsizetype kWordSearch = 256;
// The text before a place the character holding it is looked for in.
constexpr qsizetype kCharacterSearch = 128;

// Example: Shift+A types, since Shift and the keypad flag are ignored, while Control+A does not;
// the text must be all printable characters or surrogate halves.
bool typesText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    // Control (with or without Alt) and Meta make shortcuts; AltGr types.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint() || c.isSurrogate(); });
}

// The document of a Qt Quick text editor (a TextArea or TextEdit), where its history is.
QTextDocument *plainTextDocumentOf(const QObject *textEdit)
{
    // Read through the editor's textDocument property; a null object or an editor without one
    // gives null.
    const auto *holder = textEdit ? textEdit->property("textDocument").value<QQuickTextDocument *>() : nullptr;
    return holder ? holder->textDocument() : nullptr;
}

textwrap::Mode longTextWrap(const QString &text)
{
    // The size test comes first, so a text no longer than the limit skips the scan and gets
    // wordOrAnywhere.
    return text.size() > textwrap::kLongestUnbrokenRun && textwrap::longestUnbrokenRun(text) > textwrap::kLongestUnbrokenRun
        ? textwrap::Mode::anywhere
        : textwrap::Mode::wordOrAnywhere;
}

} // namespace

// The item draws nothing itself; the child view paints. The blink timer toggles the caret and
// repaints, and m_more is single-shot with no interval, so each background layout step runs once
// the event loop is idle.
LUMAELongTextEdit::LUMAELongTextEdit(QQuickItem *parent)
    : QQuickItem(parent)
    , m_view(new LUMAELongTextView(this))
{
    setFlag(ItemAcceptsInputMethod, true);
    setFlag(ItemHasContents, false);
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
#if QT_CONFIG(cursor)
    setCursor(Qt::IBeamCursor);
#endif
    m_lines.setFont(m_font);
    m_blink.setTimerType(Qt::CoarseTimer);
    connect(&m_blink, &QTimer::timeout, this, [this] {
        m_cursorShown = !m_cursorShown;
        m_view->update();
    });
    m_more.setSingleShot(true);
    m_more.setInterval(0);
    connect(&m_more, &QTimer::timeout, this, &LUMAELongTextEdit::layOutInTheBackground);
}

LUMAELongTextEdit::~LUMAELongTextEdit() = default;

// A new text drops any composition, keeps the cursor where it was if still in range with no
// selection, and clears the undo history and any kept history. Example: cursor 50 and a new text
// of 20 characters leave cursor and anchor at 20.
void LUMAELongTextEdit::setText(const QString &text)
{
    if (text == m_lines.text())
        return;
    const bool hadPreedit = !m_preedit.isEmpty();
    m_preedit.clear();
    // The wrap mode is set before the text, so the new text is laid out with it.
    m_lines.setWrap(longTextWrap(text));
    m_lines.setText(text);
    m_cursor = std::min<qsizetype>(m_cursor, text.size());
    m_anchor = m_cursor;
    clearHistory();
    // The input method is reset so it drops the composition it still holds.
    if (hadPreedit) {
        if (QGuiApplication::inputMethod())
            QGuiApplication::inputMethod()->reset();
        emit preeditTextChanged();
    }
    emit textChanged();
    layoutChanged();
}

void LUMAELongTextEdit::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    // Line breaks and heights depend on the font, so everything is laid out again.
    m_lines.setFont(font);
    emit fontChanged();
    layoutChanged();
}

void LUMAELongTextEdit::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorsChanged();
    m_view->update();
}

void LUMAELongTextEdit::setSelectionColor(const QColor &color)
{
    if (color == m_selectionColor)
        return;
    m_selectionColor = color;
    emit colorsChanged();
    m_view->update();
}

void LUMAELongTextEdit::setSelectedTextColor(const QColor &color)
{
    if (color == m_selectedTextColor)
        return;
    m_selectedTextColor = color;
    emit colorsChanged();
    m_view->update();
}

// Padding narrows the wrap width: 300 wide with 12 on each side wraps at 276.
void LUMAELongTextEdit::setLeftPadding(double padding)
{
    if (padding == m_leftPadding)
        return;
    m_leftPadding = padding;
    emit paddingChanged();
    m_lines.setWidth(textWidth());
    layoutChanged();
}

void LUMAELongTextEdit::setRightPadding(double padding)
{
    if (padding == m_rightPadding)
        return;
    m_rightPadding = padding;
    emit paddingChanged();
    m_lines.setWidth(textWidth());
    layoutChanged();
}

// Read-only stops input-method input and blinking; paintLines then draws no caret.
void LUMAELongTextEdit::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    setFlag(ItemAcceptsInputMethod, !readOnly);
    emit readOnlyChanged();
    updateBlinking();
    m_view->update();
}

// The position goes back to the start of the character it falls in, and any selection is dropped.
void LUMAELongTextEdit::setCursorPosition(int position)
{
    moveCursor(characterStart(position), false);
}

QString LUMAELongTextEdit::selectedText() const
{
    return m_lines.text().mid(selectionStart(), selectionEnd() - selectionStart());
}

// Scrolling only schedules a polish; updatePolish then lays out the lines and moves the view.
void LUMAELongTextEdit::setVisibleTop(double top)
{
    if (top == m_visibleTop)
        return;
    m_visibleTop = top;
    emit visibleChanged();
    polish();
}

void LUMAELongTextEdit::setVisibleHeight(double height)
{
    if (height == m_visibleHeight)
        return;
    m_visibleHeight = height;
    emit visibleChanged();
    polish();
}

// Example: select(2, 5) puts the anchor at the start of the character at 2 and the cursor at the
// end of the character holding 5; reversed arguments leave the cursor at the start instead.
void LUMAELongTextEdit::select(int start, int end)
{
    // A selection takes in every character it reaches into.
    if (start == end)
        setCursorAndAnchor(characterStart(end), characterStart(end));
    else if (start < end)
        setCursorAndAnchor(characterEnd(end), characterStart(start));
    else
        setCursorAndAnchor(characterStart(end), characterEnd(start));
}

void LUMAELongTextEdit::selectAll()
{
    setCursorAndAnchor(m_lines.text().size(), 0);
}

void LUMAELongTextEdit::deselect()
{
    setCursorAndAnchor(m_cursor, m_cursor);
}

void LUMAELongTextEdit::copy()
{
    if (m_cursor != m_anchor && QGuiApplication::clipboard())
        QGuiApplication::clipboard()->setText(selectedText());
}

// Copies first, then removes the selection through replace, so the cut is one undo step.
void LUMAELongTextEdit::cut()
{
    if (m_readOnly || m_cursor == m_anchor)
        return;
    copy();
    replaceSelection(QString());
}

void LUMAELongTextEdit::paste()
{
    if (m_readOnly || !QGuiApplication::clipboard())
        return;
    QString pasted = QGuiApplication::clipboard()->text();
    // Line ends of other systems come in as this field's own.
    pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The pair is replaced first, so a \r\n becomes one \n rather than two.
    pasted.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!pasted.isEmpty())
        replaceSelection(pasted);
}

// Puts back what the newest step removed in place of what it inserted, restores the cursor and
// anchor it recorded, and moves the step onto the redo stack.
void LUMAELongTextEdit::undo()
{
    if (m_readOnly || m_undo.empty())
        return;
    Edit edit = std::move(m_undo.back());
    m_undo.pop_back();
    m_lines.replace(edit.position, edit.inserted.size(), edit.removed);
    m_cursor = edit.cursorBefore;
    m_anchor = edit.anchorBefore;
    m_redo.push_back(std::move(edit));
    emit undoChanged();
    afterChange();
}

// Applies the step again and leaves the cursor collapsed after its insertion: a step at 4
// inserting three characters leaves it at 7.
void LUMAELongTextEdit::redo()
{
    if (m_readOnly || m_redo.empty())
        return;
    Edit edit = std::move(m_redo.back());
    m_redo.pop_back();
    m_lines.replace(edit.position, edit.removed.size(), edit.inserted);
    m_cursor = m_anchor = edit.position + edit.inserted.size();
    m_undo.push_back(std::move(edit));
    emit undoChanged();
    afterChange();
}

void LUMAELongTextEdit::insert(const QString &text)
{
    if (!m_readOnly)
        replaceSelection(text);
}

void LUMAELongTextEdit::takeTextAndHistory(QObject *textEdit)
{
    if (!textEdit)
        return;
    QTextDocument *document = plainTextDocumentOf(textEdit);
    const auto textNow = [textEdit] { return textEdit->property("text").toString(); };
    const QString text = textNow();
    // Redone to the end of its history, the editor's steps are read undoing them one by one,
    // newest first, each as what it changed between the texts before and after it: the first
    // `redoable` are what it could redo, the rest what it could undo. (The document counts one
    // step to redo fewer than it has.)
    int redoable = 0;
    // The loop runs at most the reported count plus one, and stops early once the document has
    // nothing more to redo.
    for (int left = document ? document->availableRedoSteps() + 1 : 0; left > 0 && document->isRedoAvailable(); --left) {
        document->redo();
        ++redoable;
    }
    // Both lists fill newest first; in redoSteps that leaves at the back the step nearest the
    // current text, which redo pops first.
    std::vector<Edit> redoSteps;
    std::vector<Edit> undoSteps;
    // With nothing redone, the text read first is already the newest.
    QString after = redoable > 0 ? textNow() : text;
    for (int left = document ? document->availableUndoSteps() : 0, done = 0; left > 0 && document->isUndoAvailable();
         --left, ++done) {
        document->undo();
        const QString before = textNow();
        // Each step is what remains once the common prefix and suffix are trimmed away. Example:
        // before "cat", after "cart" gives head 2 and tail 1, so at 2 nothing is removed and "r"
        // is inserted. The tail is bounded by shorter - head, so prefix and suffix never overlap.
        const qsizetype shorter = std::min(before.size(), after.size());
        qsizetype head = 0;
        while (head < shorter && before.at(head) == after.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
            ++tail;
        // A step that left the text the same is not kept.
        if (head + tail == before.size() && head + tail == after.size())
            continue;
        Edit edit;
        edit.position = head;
        edit.removed = before.mid(head, before.size() - head - tail);
        edit.inserted = after.mid(head, after.size() - head - tail);
        // Undone, the cursor stands after what comes back, as in the text editor.
        edit.cursorBefore = edit.anchorBefore = head + edit.removed.size();
        (done < redoable ? redoSteps : undoSteps).push_back(std::move(edit));
        // The next, older step is compared against this one's text before it.
        after = before;
    }
    // The text editor keeps no history after this; its steps now live here.
    if (document)
        document->clearUndoRedoStacks();
    // The steps kept for it go on where its own history starts, from the text it was given.
    KeptHistory kept = std::exchange(m_kept, {});
    // The kept steps only fit if the oldest text reached is the text this editor handed over.
    const bool continues = after == kept.text;
    const bool editedThere = !undoSteps.empty() || !redoSteps.empty();
    // setText clears this editor's history, so the new stacks are put in after it.
    setText(text);
    const bool hadHistory = !m_undo.empty() || !m_redo.empty();
    m_undo = continues ? std::move(kept.undo) : std::vector<Edit>();
    // The undo steps were gathered newest first, so they are appended reversed to leave the newest
    // at the back.
    m_undo.insert(m_undo.end(), std::make_move_iterator(undoSteps.rbegin()), std::make_move_iterator(undoSteps.rend()));
    // What this editor could redo when it gave the text away is lost to an edit made there.
    m_redo = continues && !editedThere ? std::move(kept.redo) : std::move(redoSteps);
    if (hadHistory || canUndo() || canRedo())
        emit undoChanged();
}

// Moves the text and both stacks into m_kept and empties this editor, so takeTextAndHistory can
// continue the history if the same text comes back.
void LUMAELongTextEdit::handTextTo(QObject *textEdit)
{
    KeptHistory kept{m_lines.text(), std::exchange(m_undo, {}), std::exchange(m_redo, {})};
    const bool hadHistory = !kept.undo.empty() || !kept.redo.empty();
    setText(QString());
    if (textEdit) {
        textEdit->setProperty("text", kept.text);
        // A text editor that held this text already has a history of its own before it: that
        // history is not this text's.
        if (QTextDocument *document = plainTextDocumentOf(textEdit))
            document->clearUndoRedoStacks();
    }
    // m_kept is set only after setText, whose clearHistory would reset it.
    m_kept = std::move(kept);
    if (hadHistory)
        emit undoChanged();
}

// True when the text editor has no step of its own to give (for undo, no undo step; for redo,
// neither undo nor redo) while this editor keeps a step of that kind for exactly the text the
// editor shows. A null object or one without a document gives false.
bool LUMAELongTextEdit::keepsStepFor(QObject *textEdit, bool redo) const
{
    const QTextDocument *document = plainTextDocumentOf(textEdit);
    if (!document || document->isUndoAvailable() || (redo && document->isRedoAvailable()))
        return false;
    return !(redo ? m_kept.redo : m_kept.undo).empty() && textEdit->property("text").toString() == m_kept.text;
}

// Kept history goes too; undoChanged fires only if a stack was nonempty.
void LUMAELongTextEdit::clearHistory()
{
    const bool hadHistory = !m_undo.empty() || !m_redo.empty();
    m_undo.clear();
    m_redo.clear();
    m_kept = {};
    if (hadHistory)
        emit undoChanged();
}

int LUMAELongTextEdit::positionAt(double x, double y)
{
    if (m_lines.width() <= 0 || lineHeight() <= 0)
        return 0;
    const qsizetype wanted = std::max<qsizetype>(0, qsizetype(std::floor(y / lineHeight())));
    m_lines.layOutLines(wanted + 1);
    if (m_lines.lineCount() == 0)
        return 0;
    const qsizetype line = std::min(wanted, m_lines.lineCount() - 1);
    QTextLayout layout;
    m_lines.layOutLine(layout, line);
    const int inLine = layout.lineAt(0).xToCursor(x - m_leftPadding);
    return int(std::min(m_lines.lineStart(line) + inLine, m_lines.lineEnd(line)));
}

// A one-pixel-wide caret rectangle on the position's line. While composing at the cursor, the
// preedit is laid into the line and the caret sits at the preedit's own cursor. A position on no
// laid-out line gives a rectangle at the top left of the text.
QRectF LUMAELongTextEdit::positionToRectangle(int position)
{
    const qsizetype at = std::clamp<qsizetype>(position, 0, m_lines.text().size());
    const qsizetype line = m_lines.lineAt(at);
    if (line < 0)
        return QRectF(m_leftPadding, 0, 1, lineHeight());
    QTextLayout layout;
    const bool composing = !m_preedit.isEmpty() && at == m_cursor;
    m_lines.layOutLine(layout, line, composing ? m_cursor : -1, m_preedit);
    const int inLine = int(at - m_lines.lineStart(line)) + (composing ? m_preeditCursor : 0);
    const double x = layout.lineAt(0).cursorToX(inLine);
    return QRectF(m_leftPadding + x, double(line) * lineHeight(), 1, lineHeight());
}

// Positions are given relative to a window of up to 512 characters on each side of the cursor:
// cursor 1000 gives a window from 488, so ImCursorPosition is 512. The anchor is clamped into that
// window so its offset stays inside the surrounding text.
QVariant LUMAELongTextEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const QString &text = m_lines.text();
    const qsizetype from = std::max<qsizetype>(0, m_cursor - kSurroundingText);
    const qsizetype to = std::min<qsizetype>(text.size(), m_cursor + kSurroundingText);
    switch (query) {
    case Qt::ImEnabled:
        return !m_readOnly;
    case Qt::ImReadOnly:
        return m_readOnly;
    case Qt::ImHints:
        return int(Qt::ImhMultiLine);
    case Qt::ImFont:
        return m_font;
    case Qt::ImCursorRectangle:
        return m_cursorRectangle;
    case Qt::ImAnchorRectangle:
        return m_cursorRectangle;
    case Qt::ImCursorPosition:
        return int(m_cursor - from);
    case Qt::ImAnchorPosition:
        return int(std::clamp(m_anchor, from, to) - from);
    case Qt::ImAbsolutePosition:
        return int(m_cursor);
    case Qt::ImSurroundingText:
        return text.mid(from, to - from);
    case Qt::ImTextBeforeCursor:
        return text.mid(from, m_cursor - from);
    case Qt::ImTextAfterCursor:
        return text.mid(m_cursor, to - m_cursor);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImMaximumTextLength:
        return QVariant();
    default:
        return QQuickItem::inputMethodQuery(query);
    }
}

void LUMAELongTextEdit::paintLines(QPainter *painter, double top, double height) const
{
    const double lh = lineHeight();
    if (lh <= 0 || m_lines.lineCount() == 0)
        return;
    const qsizetype first = std::max<qsizetype>(0, qsizetype(std::floor(top / lh)));
    const qsizetype last = std::min<qsizetype>(m_lines.lineCount() - 1, qsizetype(std::floor((top + height) / lh)));
    const bool focused = hasActiveFocus();
    const qsizetype selectionFrom = std::min(m_cursor, m_anchor);
    const qsizetype selectionTo = std::max(m_cursor, m_anchor);
    painter->setPen(m_color);
    for (qsizetype line = first; line <= last; ++line) {
        const qsizetype start = m_lines.lineStart(line);
        const qsizetype end = m_lines.lineEnd(line);
        // At a wrap the cursor shows at the start of the next line.
        const bool holdsCursor = m_cursor >= start && m_cursor <= end
            && (line + 1 >= m_lines.lineCount() || m_cursor < m_lines.lineStart(line + 1));
        const bool composing = holdsCursor && !m_preedit.isEmpty();
        QTextLayout layout;
        m_lines.layOutLine(layout, line, composing ? m_cursor : -1, m_preedit);
        QList<QTextLayout::FormatRange> formats;
        // A line being composed shows the preedit underlined in place of any selection.
        if (composing) {
            QTextLayout::FormatRange composed;
            composed.start = int(m_cursor - start);
            composed.length = int(m_preedit.size());
            composed.format.setFontUnderline(true);
            formats.append(composed);
        } else if (selectionFrom < selectionTo && selectionFrom <= end && selectionTo > start) {
            QTextLayout::FormatRange selected;
            selected.start = int(std::max(selectionFrom, start) - start);
            // A selection going on past the line's break shows over the break too.
            selected.length = int(std::min(selectionTo, end + 1) - std::max(selectionFrom, start));
            selected.format.setBackground(m_selectionColor);
            selected.format.setForeground(m_selectedTextColor);
            formats.append(selected);
        }
        // Each line on whole pixels, as the text area places its lines: evenly spaced and sharp.
        const QPointF at(m_leftPadding, std::round(double(line) * lh - top));
        layout.draw(painter, at, formats);
        // The caret is drawn only while focused, editable and in the shown phase of the blink.
        if (holdsCursor && focused && m_cursorShown && !m_readOnly) {
            const int inLine = int(m_cursor - start) + (composing ? m_preeditCursor : 0);
            layout.drawCursor(painter, at, inLine, 1);
        }
    }
}

void LUMAELongTextEdit::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only a width change re-wraps the lines.
    if (newGeometry.width() != oldGeometry.width()) {
        m_lines.setWidth(textWidth());
        layoutChanged();
    }
}

void LUMAELongTextEdit::updatePolish()
{
    // The lines in view are found before they are drawn, and the view follows the scrolling.
    const double lh = lineHeight();
    if (lh > 0 && m_lines.width() > 0)
        m_lines.layOutLines(qsizetype(std::ceil((m_visibleTop + m_visibleHeight) / lh)) + 1);
    updateContentHeight();
    // On whole pixels, so that the drawn lines stay sharp while the field scrolls.
    const double top = std::floor(std::clamp(m_visibleTop, 0.0, std::max(0.0, m_contentHeight)));
    m_view->setPosition(QPointF(0, top));
    m_view->setSize(QSizeF(width(), std::max(0.0, m_visibleHeight)));
    m_view->update();
    // Text still not laid out is continued from the event loop in steps.
    if (!m_lines.complete())
        m_more.start();
}

bool LUMAELongTextEdit::event(QEvent *event)
{
    // The keys the editor takes are its own, not the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && hasActiveFocus()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (takesKey(key)) {
            // Accepting the override makes the key arrive here as a key press instead of
            // triggering a shortcut.
            key->accept();
            return true;
        }
    }
    return QQuickItem::event(event);
}

// Claims the standard moving and editing keys, Backspace and text-typing keys, even while
// read-only.
bool LUMAELongTextEdit::takesKey(const QKeyEvent *event) const
{
    static const QKeySequence::StandardKey keys[] = {
        QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, QKeySequence::MoveToPreviousChar,
        QKeySequence::SelectPreviousChar, QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord,
        QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, QKeySequence::MoveToNextLine,
        QKeySequence::SelectNextLine, QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine,
        QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, QKeySequence::MoveToPreviousPage,
        QKeySequence::SelectPreviousPage, QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine,
        QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, QKeySequence::MoveToStartOfBlock,
        QKeySequence::SelectStartOfBlock, QKeySequence::MoveToEndOfBlock, QKeySequence::SelectEndOfBlock,
        QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectEndOfDocument, QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
        QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Delete,
        QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
    };
    if (std::any_of(std::begin(keys), std::end(keys), [event](QKeySequence::StandardKey key) { return event->matches(key); }))
        return true;
    return event->key() == Qt::Key_Backspace || typesText(event);
}

// Tab, Backtab and Escape are left to the focus chain and the screen. Moving keys work while
// read-only, editing keys only when editable, and Copy is tried after both so it still works
// read-only. A handled key shows the caret at once.
void LUMAELongTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    if (handleMovingKey(event) || (!m_readOnly && handleEditingKey(event))) {
        event->accept();
        showCursorNow();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    event->ignore();
}

bool LUMAELongTextEdit::handleMovingKey(QKeyEvent *event)
{
    const qsizetype size = m_lines.text().size();
    // A page is the visible lines less one, at least 1: height 200 and line height 20 give 9; a
    // line height under 1 counts as 1.
    const qsizetype page = std::max<qsizetype>(1, qsizetype(m_visibleHeight / std::max(1.0, lineHeight())) - 1);
    // With a selection and no Shift, Right and Left collapse it to its right or left edge instead
    // of stepping. Start of block example: in "ab\ncd" with the cursor at 5, the last break before
    // 4 is at 2, so the cursor goes to 3.
    const struct {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        std::function<qsizetype()> to;
        bool keepsGoal;
    } moves[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar,
         [&] { return m_cursor != m_anchor && !(event->modifiers() & Qt::ShiftModifier) ? std::max(m_cursor, m_anchor)
                                                                                        : nextCharacter(m_cursor); },
         false},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
         [&] { return m_cursor != m_anchor && !(event->modifiers() & Qt::ShiftModifier) ? std::min(m_cursor, m_anchor)
                                                                                        : previousCharacter(m_cursor); },
         false},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, [&] { return nextWord(m_cursor); }, false},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, [&] { return previousWord(m_cursor); }, false},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, [&] { return lineMove(m_cursor, 1); }, true},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, [&] { return lineMove(m_cursor, -1); }, true},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, [&] { return lineMove(m_cursor, page); }, true},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, [&] { return lineMove(m_cursor, -page); }, true},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, [&] { return lineStartOf(m_cursor); }, false},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, [&] { return lineEndOf(m_cursor); }, false},
        {QKeySequence::MoveToStartOfBlock, QKeySequence::SelectStartOfBlock,
         [&] { return m_lines.text().lastIndexOf(QLatin1Char('\n'), std::max<qsizetype>(0, m_cursor - 1)) + 1; }, false},
        {QKeySequence::MoveToEndOfBlock, QKeySequence::SelectEndOfBlock,
         [&] {
             const qsizetype end = m_lines.text().indexOf(QLatin1Char('\n'), m_cursor);
             return end < 0 ? size : end;
         },
         false},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, [] { return qsizetype(0); }, false},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, [&] { return size; }, false},
    };
    // Select All is checked before the table.
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return true;
    }
    for (const auto &move : moves) {
        // A key matching the select form extends from the anchor; one matching the move form
        // collapses the selection.
        const bool selecting = event->matches(move.select);
        if (!selecting && !event->matches(move.move))
            continue;
        // to is computed first: lineMove sets m_goalX when it is unset, goal captures it, and it
        // is put back after moveCursor resets it; the other moves leave it reset.
        const qsizetype to = move.to();
        // Up and Down keep to the column they started from, across short lines.
        const double goal = m_goalX;
        moveCursor(to, selecting);
        if (move.keepsGoal)
            m_goalX = goal;
        return true;
    }
    return false;
}

// Returns false for keys it does not edit with, so keyPressEvent can try Copy and ignore the rest.
// Typed text and Return are marked as typing, single-character Backspace and Delete as removing,
// so replace can merge consecutive ones into one undo step; word deletes and deletes over a
// selection start no run.
bool LUMAELongTextEdit::handleEditingKey(QKeyEvent *event)
{
    const bool hasSelection = m_cursor != m_anchor;
    if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        if (hasSelection)
            replaceSelection(QString());
        else
            replace(previousWord(m_cursor), m_cursor - previousWord(m_cursor), QString());
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        if (hasSelection)
            replaceSelection(QString());
        else
            replace(m_cursor, nextWord(m_cursor) - m_cursor, QString());
    } else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        if (hasSelection)
            replaceSelection(QString());
        else if (m_cursor > 0)
            replace(previousCharacter(m_cursor), m_cursor - previousCharacter(m_cursor), QString(), Run::removing);
    } else if (event->matches(QKeySequence::Delete)) {
        if (hasSelection)
            replaceSelection(QString());
        else if (m_cursor < m_lines.text().size())
            replace(m_cursor, nextCharacter(m_cursor) - m_cursor, QString(), Run::removing);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        replaceSelection(QStringLiteral("\n"), Run::typing);
    } else if (typesText(event)) {
        replaceSelection(event->text(), Run::typing);
    } else {
        return false;
    }
    return true;
}

// A commit or replacement goes in as typing first, over the selection if there is one, or else
// over the span given relative to the cursor, widened to whole characters and clamped to the text.
// Example: cursor 10, replacementStart -3 and length 3 replace 7..10. The preedit and its cursor
// are stored after that, the preedit cursor defaulting to the preedit's end.
void LUMAELongTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_readOnly) {
        event->ignore();
        return;
    }
    const QString commit = event->commitString();
    // A Selection attribute counts from the start of the surrounding text the input method was told of.
    const qsizetype surroundingStart = std::max<qsizetype>(0, m_cursor - kSurroundingText);
    const bool replacing = event->replacementLength() > 0 || event->replacementStart() != 0;
    if (!commit.isEmpty() || replacing) {
        if (m_cursor != m_anchor) {
            replaceSelection(commit, Run::typing);
        } else {
            const qsizetype size = m_lines.text().size();
            // What it replaces takes in every character it reaches into.
            const qsizetype from = characterStart(std::clamp<qsizetype>(m_cursor + event->replacementStart(), 0, size));
            const qsizetype to = characterEnd(
                std::clamp<qsizetype>(m_cursor + event->replacementStart() + event->replacementLength(), from, size));
            replace(from, to - from, commit, Run::typing);
        }
    } else if (!event->preeditString().isEmpty() && m_cursor != m_anchor) {
        // Composing starts over the selection, as typing does.
        replaceSelection(QString());
    }
    const QString preedit = event->preeditString();
    int preeditCursor = int(preedit.size());
    // A Selection attribute is applied only when the event neither commits nor composes.
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            preeditCursor = std::clamp(attribute.start, 0, int(preedit.size()));
        else if (attribute.type == QInputMethodEvent::Selection && commit.isEmpty() && preedit.isEmpty())
            select(int(surroundingStart + attribute.start), int(surroundingStart + attribute.start + attribute.length));
    }
    // Only a changed preedit emits preeditTextChanged, but a moved preedit cursor still updates
    // the caret.
    if (preedit != m_preedit || preeditCursor != m_preeditCursor) {
        const bool changed = preedit != m_preedit;
        m_preedit = preedit;
        m_preeditCursor = preeditCursor;
        if (changed)
            emit preeditTextChanged();
        cursorMoved();
    }
    event->accept();
}

void LUMAELongTextEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    forceActiveFocus(Qt::MouseFocusReason);
    // Shift extends the selection from the anchor; m_selecting lets the moves that follow drag it.
    moveCursor(positionAt(event->position().x(), event->position().y()), event->modifiers() & Qt::ShiftModifier);
    m_selecting = true;
    showCursorNow();
    event->accept();
}

void LUMAELongTextEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_selecting || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    // Dragging keeps the anchor where the press put it.
    moveCursor(positionAt(event->position().x(), event->position().y()), true);
    event->accept();
}

void LUMAELongTextEdit::mouseReleaseEvent(QMouseEvent *event)
{
    m_selecting = false;
    event->accept();
}

void LUMAELongTextEdit::mouseUngrabEvent()
{
    // The field's Flickable took the drag over to scroll.
    m_selecting = false;
}

// Selects the word at the point: stepping one character on before looking back finds the start of
// a word clicked just before its first letter. Example: in "hello world" a click at 6 gives start
// 6 and end 11, selecting "world".
void LUMAELongTextEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const qsizetype at = positionAt(event->position().x(), event->position().y());
    const qsizetype start = at > 0 ? previousWord(nextCharacter(at)) : 0;
    setCursorAndAnchor(nextWord(start), start);
    event->accept();
}

// Editing turns on, the caret shows at once, and the input method reloads every property.
void LUMAELongTextEdit::focusInEvent(QFocusEvent *event)
{
    QQuickItem::focusInEvent(event);
    setEditing(true);
    showCursorNow();
    if (QGuiApplication::inputMethod())
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
}

void LUMAELongTextEdit::focusOutEvent(QFocusEvent *event)
{
    QQuickItem::focusOutEvent(event);
    if (!m_preedit.isEmpty()) {
        // What was being composed is kept as typed.
        const QString composed = m_preedit;
        m_preedit.clear();
        emit preeditTextChanged();
        if (QGuiApplication::inputMethod())
            QGuiApplication::inputMethod()->reset();
        // The composed text goes in as a typing edit, so it can be undone.
        replace(m_cursor, 0, composed, Run::typing);
    }
    // Losing focus to another window or a popup keeps editing on.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        setEditing(false);
    updateBlinking();
    m_view->update();
}

void LUMAELongTextEdit::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window) {
        // UniqueConnection avoids a second connection when the item enters the same window again;
        // blinking then follows the window's activation.
        connect(value.window, &QWindow::activeChanged, this, &LUMAELongTextEdit::updateBlinking, Qt::UniqueConnection);
    }
}

// Records an Edit with the text it removes and the cursor and anchor before it, applies it, drops
// the redo stack and leaves the cursor collapsed after the insertion. A change that removes and
// inserts nothing records nothing.
void LUMAELongTextEdit::replace(qsizetype position, qsizetype removed, const QString &inserted, Run run)
{
    if (removed == 0 && inserted.isEmpty())
        return;
    Edit edit;
    edit.position = position;
    edit.removed = m_lines.text().mid(position, removed);
    edit.inserted = inserted;
    edit.cursorBefore = m_cursor;
    edit.anchorBefore = m_anchor;
    // Letters typed over a selection start no run.
    edit.run = run == Run::typing && removed > 0 ? Run::none : run;
    m_lines.replace(position, removed, inserted);
    // Letters typed one after another are undone as one, and so are characters removed one after
    // another, each next to the last; a line break typed or removed ends the run.
    const QChar lineBreak = QLatin1Char('\n');
    // Only the newest step can absorb this one, and only when it has the same run kind.
    Edit *last = m_undo.empty() || m_undo.back().run != edit.run ? nullptr : &m_undo.back();
    // Example: typing "a" at 5 then "b" at 6 merges into one step inserting "ab" at 5.
    if (edit.run == Run::typing && last && last->position + last->inserted.size() == position
        && !inserted.contains(lineBreak) && !last->inserted.endsWith(lineBreak)) {
        last->inserted += inserted;
    } else if (edit.run == Run::removing && last && !edit.removed.contains(lineBreak) && !last->removed.contains(lineBreak)
               && (position == last->position || position + removed == last->position)) {
        // Delete removes what follows the last removal, Backspace what comes before it.
        if (position == last->position)
            last->removed += edit.removed;
        else
            last->removed.prepend(edit.removed);
        // Backspace example: removing 9..10 and then 8..9 prepends the second, leaving one step at
        // 8 that removed both characters.
        last->position = position;
    } else {
        m_undo.push_back(std::move(edit));
    }
    const bool hadRedo = !m_redo.empty();
    m_redo.clear();
    // undoChanged fires when the undo stack holds exactly one step or a redo stack was dropped.
    if (m_undo.size() == 1 || hadRedo)
        emit undoChanged();
    m_cursor = m_anchor = position + inserted.size();
    afterChange();
}

// Removes the selection, if any, and inserts at its start.
void LUMAELongTextEdit::replaceSelection(const QString &inserted, Run run)
{
    const qsizetype from = std::min(m_cursor, m_anchor);
    replace(from, std::max(m_cursor, m_anchor) - from, inserted, run);
}

// Any change forgets the Up and Down goal column and emits the text, cursor and selection signals
// unconditionally before laying out again.
void LUMAELongTextEdit::afterChange()
{
    m_goalX = -1;
    emit textChanged();
    emit cursorPositionChanged();
    emit selectionChanged();
    layoutChanged();
}

void LUMAELongTextEdit::moveCursor(qsizetype position, bool keepAnchor)
{
    setCursorAndAnchor(position, keepAnchor ? m_anchor : position);
}

// The goal column is reset even when nothing moves. selectionChanged fires only when the selected
// range differs: swapping cursor 3 and anchor 7 for cursor 7 and anchor 3 emits only
// cursorPositionChanged.
void LUMAELongTextEdit::setCursorAndAnchor(qsizetype cursor, qsizetype anchor)
{
    m_goalX = -1;
    if (cursor == m_cursor && anchor == m_anchor)
        return;
    const bool selectionChanges = std::minmax(cursor, anchor) != std::minmax(m_cursor, m_anchor);
    const bool cursorChanges = cursor != m_cursor;
    m_cursor = cursor;
    m_anchor = anchor;
    if (cursorChanges)
        emit cursorPositionChanged();
    if (selectionChanges)
        emit selectionChanged();
    cursorMoved();
}

// Gives the start and end of the grapheme cluster holding a position, or the position twice when
// it sits on a boundary or at either end. It searches from 128 before to 32 after: at 200 it reads
// 72..232, using a window edge where no boundary is found. A surrogate pair is never split by the
// result.
std::pair<qsizetype, qsizetype> LUMAELongTextEdit::characterAround(QStringView text, qsizetype position)
{
    const qsizetype at = std::clamp<qsizetype>(position, 0, text.size());
    if (at == 0 || at == text.size())
        return {at, at};
    // The window's own start reads as a boundary, so it starts well before the position.
    const qsizetype from = std::max<qsizetype>(0, at - kCharacterSearch);
    const qsizetype to = std::min<qsizetype>(text.size(), at + kCharacterSearch / 4);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
    graphemes.setPosition(at - from);
    if (graphemes.isAtBoundary())
        return {at, at};
    const qsizetype previous = graphemes.toPreviousBoundary();
    graphemes.setPosition(at - from);
    const qsizetype next = graphemes.toNextBoundary();
    qsizetype start = previous < 0 ? from : from + previous;
    qsizetype end = next < 0 ? to : from + next;
    const auto splitsPair = [&text](qsizetype i) {
        return i > 0 && i < text.size() && text.at(i - 1).isHighSurrogate() && text.at(i).isLowSurrogate();
    };
    if (splitsPair(start))
        --start;
    if (splitsPair(end))
        ++end;
    return {start, end};
}

qsizetype LUMAELongTextEdit::characterStart(qsizetype position) const
{
    return characterAround(m_lines.text(), position).first;
}

qsizetype LUMAELongTextEdit::characterEnd(qsizetype position) const
{
    return characterAround(m_lines.text(), position).second;
}

void LUMAELongTextEdit::setEditing(bool editing)
{
    if (editing == m_editing)
        return;
    m_editing = editing;
    emit editingChanged();
}

// Recomputes the caret rectangle, tells a focused input method what moved, restarts the blink with
// the caret shown, and repaints.
void LUMAELongTextEdit::cursorMoved()
{
    const QRectF rectangle = positionToRectangle(int(m_cursor));
    if (rectangle != m_cursorRectangle) {
        m_cursorRectangle = rectangle;
        emit cursorRectangleChanged();
    }
    if (hasActiveFocus() && QGuiApplication::inputMethod())
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImCursorPosition | Qt::ImAnchorPosition
                                               | Qt::ImSurroundingText | Qt::ImCurrentSelection);
    showCursorNow();
    m_view->update();
}

void LUMAELongTextEdit::layoutChanged()
{
    // The content height comes first, so the caret rectangle and the polish use the new line
    // estimate.
    updateContentHeight();
    cursorMoved();
    polish();
}

void LUMAELongTextEdit::showCursorNow()
{
    m_cursorShown = true;
    updateBlinking();
    m_view->update();
}

void LUMAELongTextEdit::updateBlinking()
{
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // Blinking needs a positive flash time, active focus, editable text and an active window; the
    // caret toggles every half flash time, so 1000 ms toggles every 500 ms. Otherwise the caret is
    // left shown.
    const bool blinks = flash > 0 && hasActiveFocus() && !m_readOnly && window() && window()->isActive();
    if (!blinks) {
        m_blink.stop();
        if (!m_cursorShown) {
            m_cursorShown = true;
            m_view->update();
        }
        return;
    }
    m_blink.start(flash / 2);
}

void LUMAELongTextEdit::updateContentHeight()
{
    // The estimated line count, rounded and at least 1, times the line height: 12.4 lines of 20
    // give 240. With no wrap width it is one line.
    const double lines = m_lines.width() > 0 ? std::max(1.0, std::round(m_lines.estimatedLineCount())) : 1.0;
    const double height = lines * lineHeight();
    const int count = int(lines);
    if (count != m_lineCount || height != m_contentHeight) {
        m_lineCount = count;
        m_contentHeight = height;
        setImplicitHeight(height);
        emit contentHeightChanged();
    }
}

void LUMAELongTextEdit::layOutInTheBackground()
{
    // One step of up to 16K characters per timeout, restarted while more remains; the caret
    // rectangle is refreshed when the estimated height changes.
    if (m_lines.layOutMore(kLongTextStep))
        m_more.start();
    const double before = m_contentHeight;
    updateContentHeight();
    if (m_contentHeight != before)
        cursorMoved();
}

// Searches a window of up to 256 characters starting at the position; at or past the end it gives
// the text size.
qsizetype LUMAELongTextEdit::nextCharacter(qsizetype position) const
{
    const QString &text = m_lines.text();
    if (position >= text.size())
        return text.size();
    const qsizetype from = position;
    const QString window = text.mid(from, kWordSearch);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, window);
    graphemes.setPosition(0);
    const qsizetype next = graphemes.toNextBoundary();
    // A cluster longer than the window ends past it.
    return next <= 0 || next == window.size() ? characterEnd(std::min(text.size(), from + std::max<qsizetype>(next, 1)))
                                              : from + next;
}

// Searches a window of up to 256 characters ending at the position, backwards from its end; at 0
// it gives 0.
qsizetype LUMAELongTextEdit::previousCharacter(qsizetype position) const
{
    const QString &text = m_lines.text();
    if (position <= 0)
        return 0;
    const qsizetype from = std::max<qsizetype>(0, position - kWordSearch);
    const QString window = text.mid(from, position - from);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, window);
    graphemes.toEnd();
    const qsizetype previous = graphemes.toPreviousBoundary();
    // A cluster longer than the window starts before it.
    return previous <= 0 ? characterStart(std::max<qsizetype>(from, position - 1)) : from + previous;
}

qsizetype LUMAELongTextEdit::nextWord(qsizetype position) const
{
    // The end of the next word, past any space, as the platform's fields move.
    const QString &text = m_lines.text();
    const qsizetype size = text.size();
    const QString window = text.mid(position, kWordSearch);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, window);
    for (qsizetype at = words.toNextBoundary(); at > 0; at = words.toNextBoundary()) {
        // A boundary at the window's very end is not taken, as the word may go on past it.
        if ((words.boundaryReasons() & QTextBoundaryFinder::EndOfItem) && at < window.size())
            return position + at;
    }
    // No word ends in the window: the cursor goes on to its end, or, where the window cuts a
    // character, to that character's start (its end, for a character longer than the window).
    const qsizetype end = position + window.size();
    if (end >= size)
        return size;
    const qsizetype start = characterStart(end);
    return start > position ? start : characterEnd(end);
}

qsizetype LUMAELongTextEdit::previousWord(qsizetype position) const
{
    const QString &text = m_lines.text();
    const qsizetype from = std::max<qsizetype>(0, position - kWordSearch);
    const QString window = text.mid(from, position - from);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, window);
    words.toEnd();
    for (qsizetype at = words.toPreviousBoundary(); at >= 0; at = words.toPreviousBoundary()) {
        // A boundary at the window's start counts only when the window starts at the text's start,
        // since a cut window's start reads as one.
        if ((words.boundaryReasons() & QTextBoundaryFinder::StartOfItem) && (at > 0 || from == 0))
            return from + at;
        if (at == 0)
            break;
    }
    // No word starts in the window: the cursor goes back to its start, or to the start of the
    // character the window cuts.
    return characterStart(from);
}

qsizetype LUMAELongTextEdit::lineMove(qsizetype position, qsizetype lines)
{
    const qsizetype line = m_lines.lineAt(position);
    if (line < 0)
        return position;
    if (m_goalX < 0)
        m_goalX = positionToRectangle(int(position)).x();
    const qsizetype target = line + lines;
    if (target < 0)
        return 0;
    m_lines.layOutLines(target + 1);
    if (target >= m_lines.lineCount())
        return m_lines.text().size();
    return positionAt(m_goalX, (double(target) + 0.5) * lineHeight());
}

qsizetype LUMAELongTextEdit::lineStartOf(qsizetype position)
{
    const qsizetype line = m_lines.lineAt(position);
    return line < 0 ? position : m_lines.lineStart(line);
}

qsizetype LUMAELongTextEdit::lineEndOf(qsizetype position)
{
    const qsizetype line = m_lines.lineAt(position);
    if (line < 0)
        return position;
    // At a wrap the end of a line is the start of the next: the cursor stops before the
    // space or the letter that wrapped.
    const qsizetype end = m_lines.lineEnd(line);
    const bool wrapped = line + 1 < m_lines.lineCount() && m_lines.lineStart(line + 1) == end;
    return wrapped && end > m_lines.lineStart(line) ? previousCharacter(end) : end;
}

double LUMAELongTextEdit::textWidth() const
{
    return width() - m_leftPadding - m_rightPadding;
}

} // namespace vessora::design

#include "moc_LUMAELongTextEdit.cpp"
