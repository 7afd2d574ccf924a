#pragma once

#include <QString>

namespace vessora::core {

// True when every user-perceived character of the text is numeric in the Unicode sense (decimal
// digits of any script, fractions, Roman numerals, superscript and circled digits...). A
// character counts by its first code point. The empty text is all numeric. Callers add their
// own length rules.
bool isAllNumeric(const QString &text);

} // namespace vessora::core
