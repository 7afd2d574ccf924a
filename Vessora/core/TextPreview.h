#pragma once

// The part of a long text that a card or a row draws: at most so many user-perceived characters
// (see Characters.h) and so many lines, cut only between whole characters, and whether anything
// was left out, so that the view can say so and offer the whole. Only the start of the text is
// looked at, however long the text is.

#include <QString>

namespace vessora::core {

struct TextPreviewLimits {
    qsizetype characters = 0;
    qsizetype lines = 0;
};

// A note or a person's text on a card or in a list row.
inline constexpr TextPreviewLimits kCardTextLimits{400, 6};
// A chat message in its bubble.
inline constexpr TextPreviewLimits kMessageTextLimits{1000, 16};
// A name or a one-line label.
inline constexpr TextPreviewLimits kNameTextLimits{80, 1};

struct TextPreview {
    // The start of the text, verbatim.
    QString text;
    // Something of the text is not in `text`.
    bool cut = false;

    // The part followed by an ellipsis when it was cut.
    QString shown() const;
    friend bool operator==(const TextPreview &, const TextPreview &) = default;
};

// The longest start of `text` of at most `limits.characters` characters and `limits.lines`
// lines (a line ends at "\n", "\r", "\r\n", U+2028 or U+2029; the break that would start a line
// past the limit is left out with it). A single character longer than kLongestPreviewCharacter
// code units (a letter under thousands of marks) ends the part before it.
TextPreview textPreview(const QString &text, TextPreviewLimits limits);

inline constexpr qsizetype kLongestPreviewCharacter = 256;

// textPreview(text, limits).shown(): what a card or row draws.
QString previewText(const QString &text, TextPreviewLimits limits);

} // namespace vessora::core
