#pragma once

// How the multi-line text field wraps its text (LUMAETextArea, through LUMAERules).

#include <QString>

namespace vessora::design::textwrap {

// The wrap modes, as QTextOption and TextEdit number them.
enum class Mode { none = 0, anywhere = 3, wordOrAnywhere = 4 };

// A run of this many characters without a place to break the line is wider than any field's
// line, so it wraps anywhere whatever the mode.
constexpr qsizetype kLongestUnbrokenRun = 1000;

// The text layout cannot place a line lower than 8,388,607 pixels (its fixed-point limit): a
// text that wraps taller than that never finishes its layout, it keeps looking for room below.
// The field wraps a text only while its estimated height stays under half of that.
constexpr double kTallestWrappedText = 4'000'000;

// A text longer than this (in characters) takes noticeable time to lay out whole (about a quarter
// of a second a megabyte, and much memory): the field edits it in LUMAELongTextEdit, which lays
// out only the lines in view. It goes back to the text area once it is shorter than
// kShortestLongText, so that a text about that long does not switch editors at every letter.
constexpr qsizetype kLongestTextLaidOutWhole = 64 * 1024;
constexpr qsizetype kShortestLongText = 32 * 1024;

// Whether the field edits `text` as a long text, `wasLong` telling whether it did until now.
bool editsAsLongText(const QString &text, bool wasLong);

// The longest run of `text` from one place where a line may break to the next (UAX #14, as the
// text layout finds them; a line break is one), the space or line break ending it included.
qsizetype longestUnbrokenRun(const QString &text);

// The mode for `text` laid out `width` wide in lines `lineHeight` apart, its characters
// `averageAdvance` wide on average:
// - no wrapping while there is no width yet (the field before its layout gives it one): laid
//   out with no width, each character would take a line of its own;
// - no wrapping either when the text would wrap taller than kTallestWrappedText (megabytes in
//   a narrow field): it then runs on in long lines instead of never showing;
// - anywhere when the text holds a run longer than kLongestUnbrokenRun: at word boundaries the
//   layout would look for the end of that run again on each of its lines, which takes a time
//   that grows with the square of the run's length (minutes for a megabyte);
// - at word boundaries, or anywhere inside a word too long for a line, otherwise.
Mode modeFor(const QString &text, double width, double lineHeight, double averageAdvance);

} // namespace vessora::design::textwrap
