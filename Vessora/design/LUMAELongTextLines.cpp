#include "design/LUMAELongTextLines.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>

namespace vessora::design {

namespace {

QTextOption longTextOption(QTextOption::WrapMode wrap)
{
    QTextOption option;
    option.setWrapMode(wrap);
    option.setTextDirection(Qt::LeftToRight);
    return option;
}

// How far before a change the lines are found again: from the line before the one holding this
// place. Anywhere, a line ends where its next character no longer fits, so only the line before
// the change's may move. At word boundaries, the word holding the change may move as a whole, and
// the line before its start with it; such a word is never longer than kLongestUnbrokenRun there
// (a longer run wraps anywhere).
qsizetype changeReach(textwrap::Mode wrap)
{
    return wrap == textwrap::Mode::anywhere ? 0 : textwrap::kLongestUnbrokenRun + 1;
}

} // namespace

void LUMAELongTextLines::setText(const QString &text)
{
    m_text = text;
    restart();
}

void LUMAELongTextLines::setFont(const QFont &font)
{
    if (font == m_font && m_lineHeight > 0)
        return;
    m_font = font;
    m_lineHeight = QFontMetricsF(m_font).height();
    restart();
}

void LUMAELongTextLines::setWidth(double width)
{
    if (width == m_width)
        return;
    m_width = width;
    restart();
}

void LUMAELongTextLines::setWrap(textwrap::Mode mode)
{
    if (mode == m_wrap)
        return;
    m_wrap = mode;
    restart();
}

void LUMAELongTextLines::restart()
{
    if (m_lineHeight <= 0)
        m_lineHeight = QFontMetricsF(m_font).height();
    m_starts.clear();
    m_after.clear();
    m_afterAt = 0;
    m_afterNext = -1;
    m_next = m_width > 0 ? 0 : -1;
}

void LUMAELongTextLines::replace(qsizetype position, qsizetype removed, const QString &inserted)
{
    position = std::clamp<qsizetype>(position, 0, m_text.size());
    removed = std::clamp<qsizetype>(removed, 0, m_text.size() - position);
    m_text.replace(position, removed, inserted);
    if (m_width <= 0)
        return;
    // A run without a place to break that grew too long for any line wraps anywhere from now on;
    // such a run holds the change, so only the text around it is looked at.
    if (m_wrap != textwrap::Mode::anywhere) {
        const qsizetype from = std::max<qsizetype>(0, position - textwrap::kLongestUnbrokenRun - 1);
        const qsizetype to = std::min<qsizetype>(m_text.size(), position + inserted.size() + textwrap::kLongestUnbrokenRun + 1);
        if (to - from > textwrap::kLongestUnbrokenRun
            && textwrap::longestUnbrokenRun(m_text.mid(from, to - from)) > textwrap::kLongestUnbrokenRun) {
            m_wrap = textwrap::Mode::anywhere;
            restart();
            return;
        }
    }
    const qsizetype delta = inserted.size() - removed;
    const qsizetype oldEnd = position + removed;
    if (m_next >= 0 && m_next <= position) {
        // The change comes after every line found so far. Lines after an earlier change that
        // are still to be taken over are kept up to the first the change may move, which is
        // then where they end.
        if (!m_after.empty() && (m_afterNext < 0 || m_afterNext > position)) {
            const size_t kept = firstMovedLine(m_after, position);
            if (kept == 0) {
                m_after.clear();
            } else {
                m_afterNext = m_after[kept];
                m_after.resize(kept);
                m_afterAt = std::min(m_afterAt, kept);
            }
        }
        return;
    }
    const size_t keep = firstMovedLine(m_starts, position);
    const qsizetype restartAt = m_starts.empty() ? 0 : m_starts[keep];
    // The lines after the change, shifted, for taking over once a line starts where one did.
    // Lines still to be taken over from an earlier change are given up: those found before
    // them would leave a gap.
    std::vector<qsizetype> after;
    if (m_next < 0 || m_next >= oldEnd) {
        for (auto it = std::lower_bound(m_starts.begin(), m_starts.end(), std::max(oldEnd, position + 1));
             it != m_starts.end(); ++it)
            after.push_back(*it + delta);
        m_afterNext = m_next < 0 ? -1 : m_next + delta;
    }
    m_starts.resize(keep);
    m_after = std::move(after);
    m_afterAt = 0;
    m_next = restartAt;
}

size_t LUMAELongTextLines::firstMovedLine(const std::vector<qsizetype> &starts, qsizetype position) const
{
    // The line before the one holding the first text a change at `position` may move.
    const qsizetype reach = std::max<qsizetype>(0, position - changeReach(m_wrap));
    auto line = std::upper_bound(starts.begin(), starts.end(), reach);
    for (int back = 0; back < 2 && line != starts.begin(); ++back)
        --line;
    return size_t(line - starts.begin());
}

void LUMAELongTextLines::layOutTo(qsizetype position)
{
    while (m_next >= 0 && m_next <= position)
        layOutPiece(kPiece);
}

void LUMAELongTextLines::layOutLines(qsizetype count)
{
    while (m_next >= 0 && lineCount() < count)
        layOutPiece(kPiece);
}

bool LUMAELongTextLines::layOutMore(qsizetype characters)
{
    const qsizetype target = m_next + characters;
    while (m_next >= 0 && m_next < target)
        layOutPiece(kPiece);
    return m_next >= 0;
}

double LUMAELongTextLines::estimatedLineCount() const
{
    if (m_next < 0)
        return double(lineCount());
    const qsizetype rest = m_text.size() - m_next;
    double perLine = 0;
    if (lineCount() > 0 && m_next > 0)
        perLine = double(m_next) / double(lineCount());
    else
        perLine = m_width / std::max(1.0, QFontMetricsF(m_font).averageCharWidth());
    return double(lineCount()) + std::max(1.0, double(rest) / std::max(1.0, perLine));
}

qsizetype LUMAELongTextLines::lineEnd(qsizetype line) const
{
    const qsizetype start = lineStart(line);
    qsizetype end = m_text.size();
    if (line + 1 < lineCount())
        end = lineStart(line + 1);
    else if (m_next >= 0)
        end = m_next;
    if (end > start && m_text.at(end - 1) == QLatin1Char('\n'))
        --end;
    return end;
}

qsizetype LUMAELongTextLines::lineAt(qsizetype position)
{
    if (m_width <= 0)
        return -1;
    layOutTo(position);
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), position);
    return std::max<qsizetype>(0, (it - m_starts.begin()) - 1);
}

bool LUMAELongTextLines::appendStart(qsizetype start)
{
    if (!m_after.empty()) {
        while (m_afterAt < m_after.size() && m_after[m_afterAt] < start)
            ++m_afterAt;
        if (m_afterAt < m_after.size() && m_after[m_afterAt] == start) {
            // From here on the text and so its lines are those before the change.
            m_starts.insert(m_starts.end(), m_after.begin() + qsizetype(m_afterAt), m_after.end());
            m_next = m_afterNext;
            m_after.clear();
            m_afterAt = 0;
            return true;
        }
    }
    m_starts.push_back(start);
    return false;
}

void LUMAELongTextLines::layOutPiece(qsizetype characters)
{
    const qsizetype from = m_next;
    qsizetype paragraphEnd = m_text.indexOf(QLatin1Char('\n'), from);
    if (paragraphEnd < 0)
        paragraphEnd = m_text.size();
    if (from == paragraphEnd) {
        // An empty paragraph is one empty line.
        m_next = paragraphEnd < m_text.size() ? paragraphEnd + 1 : -1;
        appendStart(from);
        return;
    }
    for (qsizetype length = characters;; length *= 2) {
        qsizetype end = std::min(paragraphEnd, from + length);
        // A piece never ends between the two halves of a character.
        if (end < paragraphEnd && m_text.at(end - 1).isHighSurrogate())
            ++end;
        const bool whole = end == paragraphEnd;
        QTextLayout layout(m_text.mid(from, end - from), m_font);
        layout.setCacheEnabled(false);
        layout.setTextOption(longTextOption(m_wrap == textwrap::Mode::anywhere ? QTextOption::WrapAnywhere
                                                                                  : QTextOption::WrapAtWordBoundaryOrAnywhere));
        std::vector<qsizetype> starts;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(m_width);
            starts.push_back(from + line.textStart());
        }
        layout.endLayout();
        if (starts.empty())
            starts.push_back(from);
        qsizetype kept = qsizetype(starts.size());
        qsizetype next = -1;
        if (whole) {
            next = paragraphEnd < m_text.size() ? paragraphEnd + 1 : -1;
        } else {
            // The last line holds the cut, and may end elsewhere in the whole paragraph (a word
            // cut short fits where the whole would not, a character cut in two); the lines
            // before it end where they would: a line is never moved on by what follows it on
            // the next. A piece with only one line is laid out again, longer.
            kept = qsizetype(starts.size()) - 1;
            if (kept == 0)
                continue;
            next = starts[size_t(kept)];
        }
        m_next = next;
        for (qsizetype i = 0; i < kept; ++i) {
            if (appendStart(starts[size_t(i)]))
                return; // the lines after a change are taken over
        }
        return;
    }
}

void LUMAELongTextLines::layOutLine(QTextLayout &layout, qsizetype line, qsizetype preeditAt,
                                    const QString &preedit) const
{
    const qsizetype start = lineStart(line);
    const qsizetype end = lineEnd(line);
    layout.setText(m_text.mid(start, end - start));
    layout.setFont(m_font);
    layout.setTextOption(longTextOption(QTextOption::NoWrap));
    layout.setCacheEnabled(true);
    if (preeditAt >= start && preeditAt <= end && !preedit.isEmpty())
        layout.setPreeditArea(int(preeditAt - start), preedit);
    else
        layout.setPreeditArea(-1, QString());
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    if (textLine.isValid()) {
        textLine.setLineWidth(std::max(1.0, m_width));
        textLine.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
}

} // namespace vessora::design
