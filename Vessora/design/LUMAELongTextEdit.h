#pragma once

// The editor the multi-line text field switches to for a long text (LUMAETextArea): a megabyte
// in one line opens, scrolls and takes typing at once. It lays out and draws only the lines in
// view: the lines' starts are found a piece at a time (LUMAELongTextLines), the first screen's at
// once and the rest in short steps while the window is idle, and each line shown is laid out
// again as it is drawn. It is as tall as all its lines (the field's Flickable scrolls it) and
// draws only `visibleTop` … `visibleTop + visibleHeight`, which the field gives it.
//
// It edits as the platform's text fields do: typing, the input method's composing, the standard
// keys for moving, selecting, deleting, the clipboard, undo and redo, and the pointer to place the
// cursor and select. Return breaks the line unless a Keys handler takes it. No edit, move or
// cursor set from outside (the field, a screen reader, the input method) leaves the cursor or
// the selection inside a character.

#include "design/LUMAELongTextLines.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <utility>
#include <vector>

namespace vessora::design {

class LUMAELongTextView;

class LUMAELongTextEdit : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int length READ length NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor selectedTextColor READ selectedTextColor WRITE setSelectedTextColor NOTIFY colorsChanged)
    Q_PROPERTY(double leftPadding READ leftPadding WRITE setLeftPadding NOTIFY paddingChanged)
    Q_PROPERTY(double rightPadding READ rightPadding WRITE setRightPadding NOTIFY paddingChanged)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY selectionChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectionChanged)
    Q_PROPERTY(QRectF cursorRectangle READ cursorRectangle NOTIFY cursorRectangleChanged)
    Q_PROPERTY(QString preeditText READ preeditText NOTIFY preeditTextChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY contentHeightChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY contentHeightChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY undoChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY undoChanged)
    Q_PROPERTY(double visibleTop READ visibleTop WRITE setVisibleTop NOTIFY visibleChanged)
    Q_PROPERTY(double visibleHeight READ visibleHeight WRITE setVisibleHeight NOTIFY visibleChanged)
    // True from the editor taking the keyboard until the keyboard goes on to something else: a
    // window left for another and come back to, or a menu opened over it, goes on editing.
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
public:
    explicit LUMAELongTextEdit(QQuickItem *parent = nullptr);
    ~LUMAELongTextEdit() override;

    QString text() const { return m_lines.text(); }
    // Text set from outside starts a new history: it cannot be undone, nor can the steps kept
    // for a text editor.
    void setText(const QString &text);
    int length() const { return int(m_lines.text().size()); }
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(const QColor &color);
    QColor selectedTextColor() const { return m_selectedTextColor; }
    void setSelectedTextColor(const QColor &color);
    double leftPadding() const { return m_leftPadding; }
    void setLeftPadding(double padding);
    double rightPadding() const { return m_rightPadding; }
    void setRightPadding(double padding);
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    int cursorPosition() const { return int(m_cursor); }
    void setCursorPosition(int position);
    int selectionStart() const { return int(std::min(m_cursor, m_anchor)); }
    int selectionEnd() const { return int(std::max(m_cursor, m_anchor)); }
    QString selectedText() const;
    QRectF cursorRectangle() const { return m_cursorRectangle; }
    QString preeditText() const { return m_preedit; }
    double contentHeight() const { return m_contentHeight; }
    int lineCount() const { return m_lineCount; }
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    double visibleTop() const { return m_visibleTop; }
    void setVisibleTop(double top);
    double visibleHeight() const { return m_visibleHeight; }
    void setVisibleHeight(double height);
    bool editing() const { return m_editing; }

    Q_INVOKABLE void select(int start, int end);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void deselect();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void cut();
    Q_INVOKABLE void paste();
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    // Replaces the selection with `text`, as typing it does.
    Q_INVOKABLE void insert(const QString &text);
    // Takes the text of a Qt Quick text editor (a TextArea or TextEdit of plain text) with its
    // history: every edit it can undo is undone here as it was there, in the same steps, and
    // every edit it can redo is redone here; the steps kept for it (handTextTo) come before its
    // own. The editor's history is read by redoing it to its end and undoing it to its start; the
    // editor is left holding the text it had then, with no history.
    Q_INVOKABLE void takeTextAndHistory(QObject *textEdit);
    // Gives the text to a Qt Quick text editor, which starts a history of its own from it, and
    // keeps this editor's history for it: an undo or a redo past the text editor's own steps
    // (keepsStepFor) is taken here once takeTextAndHistory has taken the text back. This editor
    // is left empty.
    Q_INVOKABLE void handTextTo(QObject *textEdit);
    // Whether an undo (or, with `redo`, a redo) that the text editor has no step for is one of the
    // steps kept for it: it holds the text handed to it and, for a redo, has made no edit since.
    Q_INVOKABLE bool keepsStepFor(QObject *textEdit, bool redo) const;
    // Lets go of every step it could undo or redo, also those kept for a text editor.
    Q_INVOKABLE void clearHistory();
    // The place nearest the point (x, y) of the item.
    Q_INVOKABLE int positionAt(double x, double y);
    // Where the cursor shows at `position`, in the item.
    Q_INVOKABLE QRectF positionToRectangle(int position);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Where the character of `text` holding `position` (clamped to the text) starts and where it
    // ends, as the text layout moves the cursor over characters: both `position` itself where a
    // character starts. Only the characters around it are looked at, so that it costs the same in
    // a text of any length; a longer cluster (hundreds of combining marks) is cut between its
    // code points, never inside a surrogate pair.
    static std::pair<qsizetype, qsizetype> characterAround(QStringView text, qsizetype position);

    // Draws the lines that cross `top` … `top + height` of the item, `top` at the painter's 0.
    void paintLines(QPainter *painter, double top, double height) const;

signals:
    void textChanged();
    void fontChanged();
    void colorsChanged();
    void paddingChanged();
    void readOnlyChanged();
    void cursorPositionChanged();
    void selectionChanged();
    void cursorRectangleChanged();
    void preeditTextChanged();
    void contentHeightChanged();
    void undoChanged();
    void visibleChanged();
    void editingChanged();

protected:
    bool event(QEvent *event) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    // Edits of one kind one after another, undone together as the text area undoes them: letters
    // typed, or characters removed with Backspace and Delete.
    enum class Run { none, typing, removing };
    struct Edit {
        qsizetype position = 0;
        QString removed;
        QString inserted;
        qsizetype cursorBefore = 0;
        qsizetype anchorBefore = 0;
        Run run = Run::none;
    };
    // The history given away with the text (handTextTo), for the text it was given with.
    struct KeptHistory {
        QString text;
        std::vector<Edit> undo;
        std::vector<Edit> redo;
    };

    // What the edits below change, in one place: the text, the history, the cursor.
    void replace(qsizetype position, qsizetype removed, const QString &inserted, Run run = Run::none);
    void replaceSelection(const QString &inserted, Run run = Run::none);
    void moveCursor(qsizetype position, bool keepAnchor);
    void setCursorAndAnchor(qsizetype cursor, qsizetype anchor);
    // Where the character holding `position` starts, and where it ends (characterAround).
    qsizetype characterStart(qsizetype position) const;
    qsizetype characterEnd(qsizetype position) const;
    void setEditing(bool editing);
    void afterChange();
    void cursorMoved();
    void layoutChanged();
    void showCursorNow();
    void updateBlinking();
    void updateContentHeight();
    void layOutInTheBackground();
    bool takesKey(const QKeyEvent *event) const;
    bool handleEditingKey(QKeyEvent *event);
    bool handleMovingKey(QKeyEvent *event);

    // Places for moving and deleting.
    qsizetype nextCharacter(qsizetype position) const;
    qsizetype previousCharacter(qsizetype position) const;
    qsizetype nextWord(qsizetype position) const;
    qsizetype previousWord(qsizetype position) const;
    qsizetype lineMove(qsizetype position, qsizetype lines);
    qsizetype lineStartOf(qsizetype position);
    qsizetype lineEndOf(qsizetype position);
    double textWidth() const;
    double lineHeight() const { return m_lines.lineHeight(); }

    LUMAELongTextLines m_lines;
    LUMAELongTextView *m_view = nullptr;
    QFont m_font;
    QColor m_color = Qt::black;
    QColor m_selectionColor = QColor(0, 120, 215);
    QColor m_selectedTextColor = Qt::white;
    double m_leftPadding = 0;
    double m_rightPadding = 0;
    bool m_readOnly = false;
    qsizetype m_cursor = 0;
    qsizetype m_anchor = 0;
    // Where Up and Down keep the cursor across lines; none after a move along a line.
    double m_goalX = -1;
    QString m_preedit;
    int m_preeditCursor = 0;
    QRectF m_cursorRectangle;
    double m_contentHeight = 0;
    int m_lineCount = 0;
    double m_visibleTop = 0;
    double m_visibleHeight = 0;
    std::vector<Edit> m_undo;
    std::vector<Edit> m_redo;
    KeptHistory m_kept;
    bool m_cursorShown = true;
    bool m_selecting = false;
    bool m_editing = false;
    QTimer m_blink;
    QTimer m_more;
};

} // namespace vessora::design
