#pragma once

// User-perceived characters (extended grapheme clusters): a letter with its combining marks, a
// Hangul syllable, an Indic syllable part with its vowel signs, an emoji with its skin tone or
// joined family, a flag. Every count or cut of "characters" in the app goes through here, so a
// cut never splits a cluster or a surrogate pair.

#include <QList>
#include <QString>
#include <QStringView>

namespace vessora::core {

// The end offsets (in UTF-16 units) of the text's characters, in order; the last one is the
// text's length. Empty for the empty text.
QList<qsizetype> characterEnds(QStringView text);

// The number of characters of the text.
qsizetype characterCount(QStringView text);

// The first `count` characters of the text (the whole text when it has no more than that).
QString prefixCharacters(const QString &text, qsizetype count);

// The text with every lone surrogate (half of a pair, without its other half) replaced by
// U+FFFD, the replacement character; the text itself, shared, when it has none.
QString withoutLoneSurrogates(const QString &text);

} // namespace vessora::core
