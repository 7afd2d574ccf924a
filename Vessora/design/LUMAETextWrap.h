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

// A text longer than this (in characters) takes noticeable time to lay out (about a quarter of a
// second a megabyte): the field gives it to its text area only once its form has been laid out,
// so that it is laid out once, at the field's own width and wrap mode, instead of again at every
// width the form's layouts pass the field through on their way. Shorter texts go straight in.
constexpr qsizetype kLongestTextLaidOutAtOnce = 64 * 1024;

// Whether `text` waits for the field's width before its text area takes it.
bool waitsForWidth(const QString &text);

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
