/*
 * Splits UTF-16 text into user-perceived characters with ICU's character break iterator, and
 * derives counts and prefixes from the resulting end offsets. characterEnds is the single source:
 * it drops any boundary between a surrogate pair's halves and always closes with the text's
 * length. The count and prefix functions only read its list. withoutLoneSurrogates stands apart
 * and copies the text only once a lone half turns up.
 */
#include "core/Characters.h"

#include <unicode/ubrk.h>
#include <unicode/utypes.h>

#include <memory>

namespace vessora::core {

namespace {

// Lets unique_ptr close the iterator on every return path.
struct BreakIteratorCloser {
    void operator()(UBreakIterator *iterator) const { ubrk_close(iterator); }
};

// A code point never ends between the two halves of a surrogate pair, whatever the break rules.
bool splitsSurrogatePair(QStringView text, qsizetype offset)
{
    return offset > 0 && offset < text.size() && text.at(offset - 1).isHighSurrogate()
           && text.at(offset).isLowSurrogate();
}

} // namespace

QList<qsizetype> characterEnds(QStringView text)
{
    QList<qsizetype> ends;
    if (text.isEmpty())
        return ends;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBreakIterator, BreakIteratorCloser> iterator(
        ubrk_open(UBRK_CHARACTER, "", reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()), &status));
    if (U_FAILURE(status) || !iterator) {
        // No break data: whole code points still never split.
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!splitsSurrogatePair(text, i + 1))
                ends.append(i + 1);
        }
        return ends;
    }
    // Starting from offset 0 yields the end of each character and never the leading 0 itself.
    for (int32_t end = ubrk_following(iterator.get(), 0); end != UBRK_DONE; end = ubrk_next(iterator.get())) {
        if (!splitsSurrogatePair(text, end))
            ends.append(end);
    }
    // Makes sure the list always closes with the length, so a cut at the last entry keeps the
    // whole text.
    if (ends.isEmpty() || ends.constLast() != text.size())
        ends.append(text.size());
    return ends;
}

qsizetype characterCount(QStringView text)
{
    return characterEnds(text).size();
}

QString prefixCharacters(const QString &text, qsizetype count)
{
    if (count <= 0)
        return QString();
    const QList<qsizetype> ends = characterEnds(text);
    if (count >= ends.size())
        return text;
    // Example: for "e", a combining acute and "x", the ends are [2, 3]; a count of 1 cuts at 2,
    // which keeps the mark with its letter.
    return text.left(ends.at(count - 1));
}

QString withoutLoneSurrogates(const QString &text)
{
    QString repaired;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        // The copy is made only at the first lone surrogate, so text without one comes back as the
        // input itself.
        if (repaired.isNull())
            repaired = text;
        repaired[i] = QChar::ReplacementCharacter;
    }
    return repaired.isNull() ? text : repaired;
}

} // namespace vessora::core
