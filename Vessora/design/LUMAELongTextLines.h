#pragma once

// Where the lines of a long text begin, found a piece at a time. The text is wrapped greedily at
// a width, as the text layout wraps a paragraph: the layout of a line depends only on the text
// from its start on, so a paragraph can be laid out a piece at a time, each piece starting where
// the last whole line of the previous one ended, and give the very lines the whole paragraph
// would. Only the lines' starts are kept (a few bytes a line); a line's glyphs are laid out again
// when it is drawn. Lines are found as far as asked (to a position or a number of lines), and
// `layOutMore` goes on a piece at a time, so that a view shows the start of a megabyte at once
// and finds the rest in small steps. After a change, the lines from shortly before it are found
// again, and the lines after it are taken over, shifted, as soon as a line starts where one did.

#include "design/LUMAETextWrap.h"

#include <QFont>
#include <QString>

#include <vector>

class QTextLayout;

namespace vessora::design {

class LUMAELongTextLines {
public:
    // The characters one piece of a paragraph is laid out with: a few screens of text.
    static constexpr qsizetype kPiece = 4096;

    const QString &text() const { return m_text; }
    void setText(const QString &text);
    void setFont(const QFont &font);
    const QFont &font() const { return m_font; }
    // The width lines wrap at; none (0 or less) finds no lines.
    void setWidth(double width);
    double width() const { return m_width; }
    // Word boundaries (anywhere inside a word longer than a line), or anywhere.
    void setWrap(textwrap::Mode mode);
    textwrap::Mode wrap() const { return m_wrap; }

    // Replaces `removed` characters at `position` with `inserted`.
    void replace(qsizetype position, qsizetype removed, const QString &inserted);

    // True once every line of the text has been found.
    bool complete() const { return m_next < 0; }
    // Finds the lines until `position` is in a found line; the whole text for its length.
    void layOutTo(qsizetype position);
    // Finds the lines until `count` are known, or all of them.
    void layOutLines(qsizetype count);
    // Lays out about `characters` more characters; false once the text is complete.
    bool layOutMore(qsizetype characters = kPiece);

    // The lines found so far, and the whole text's lines once complete; with a width and any
    // text, an empty one included, there is at least one line.
    qsizetype lineCount() const { return qsizetype(m_starts.size()); }
    // The lines found, and the rest estimated from the characters a line has held so far.
    double estimatedLineCount() const;
    qsizetype lineStart(qsizetype line) const { return m_starts[size_t(line)]; }
    // Where the line's text ends: before the line break that ends its paragraph, if it does.
    qsizetype lineEnd(qsizetype line) const;
    // The line holding `position` (the line it starts, at a wrap), found first if need be;
    // -1 without a width.
    qsizetype lineAt(qsizetype position);
    // The height of every line.
    double lineHeight() const { return m_lineHeight; }

    // Lays one found line out on its own, for drawing and for finding places in it. `preedit`
    // is shown at `preeditAt` (a position of the text, inside the line) as the input method
    // composes it.
    void layOutLine(QTextLayout &layout, qsizetype line, qsizetype preeditAt = -1,
                    const QString &preedit = QString()) const;

private:
    void restart();
    // Finds the lines of one piece of text from m_next.
    void layOutPiece(qsizetype characters);
    // The first of `starts` whose line a change at `position` may move.
    size_t firstMovedLine(const std::vector<qsizetype> &starts, qsizetype position) const;
    // Adds a found line's start; true if the lines after a change were taken over from there.
    bool appendStart(qsizetype start);

    QString m_text;
    QFont m_font;
    double m_width = 0;
    double m_lineHeight = 0;
    textwrap::Mode m_wrap = textwrap::Mode::wordOrAnywhere;
    std::vector<qsizetype> m_starts;
    // Where the next line to find starts; -1 once all are found.
    qsizetype m_next = -1;
    // The starts of the lines after a change, shifted by what it inserted and removed, and where
    // the lines were to be found next then: once a line is found where one of them starts, the
    // lines from there are the same.
    std::vector<qsizetype> m_after;
    size_t m_afterAt = 0;
    qsizetype m_afterNext = -1;
};

} // namespace vessora::design
