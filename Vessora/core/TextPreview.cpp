#include "core/TextPreview.h"

#include "core/Characters.h"

#include <QStringView>

#include <optional>

namespace vessora::core {

namespace {

bool startsLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The decision on the characters of text[0, window): the part, or nothing when the window ended
// before the limits were reached and the text goes on.
std::optional<TextPreview> previewWithin(const QString &text, qsizetype window, TextPreviewLimits limits)
{
    // Whole code points only: a window never ends between the halves of a pair.
    if (window < text.size() && window > 0 && text.at(window - 1).isHighSurrogate())
        ++window;
    const bool whole = window >= text.size();
    const QList<qsizetype> ends = characterEnds(QStringView(text).left(window));
    qsizetype start = 0;
    qsizetype characters = 0;
    qsizetype lines = 1;
    for (const qsizetype end : ends) {
        // The window's end is a character's end only where the text ends.
        if (end == window && !whole)
            break;
        if (startsLine(text.at(start)) && lines++ == limits.lines)
            return TextPreview{text.left(start), true};
        if (characters++ == limits.characters || end - start > kLongestPreviewCharacter)
            return TextPreview{text.left(start), true};
        start = end;
    }
    if (whole)
        return TextPreview{text, false};
    if (window - start > kLongestPreviewCharacter)
        return TextPreview{text.left(start), true};
    return std::nullopt;
}

} // namespace

QString TextPreview::shown() const
{
    return cut ? text + QChar(0x2026) : text;
}

TextPreview textPreview(const QString &text, TextPreviewLimits limits)
{
    if (text.isEmpty())
        return {};
    if (limits.characters <= 0 || limits.lines <= 0)
        return {QString(), true};
    // Characters of a few code units each decide within the first window; the second holds one
    // character more than the limit even when each is as long as a character may be, so it
    // always decides. Neither depends on the length of the text.
    const qsizetype windows[] = {limits.characters * 4 + kLongestPreviewCharacter + 2,
                                 (limits.characters + 1) * (kLongestPreviewCharacter + 1) + 2};
    for (const qsizetype window : windows) {
        if (window >= text.size())
            break;
        if (std::optional<TextPreview> preview = previewWithin(text, window, limits))
            return *preview;
    }
    return *previewWithin(text, text.size(), limits);
}

QString previewText(const QString &text, TextPreviewLimits limits)
{
    return textPreview(text, limits).shown();
}

} // namespace vessora::core
