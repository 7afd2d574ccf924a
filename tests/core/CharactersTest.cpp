// Counting and cutting user-perceived characters: clusters that Qt's own boundary finder splits
// (a spacing mark followed by an emoji, an emoji followed by a flag) stay whole, and no cut ever
// falls inside a surrogate pair.
#include "core/Characters.h"

#include <gtest/gtest.h>

using namespace vessora::core;

namespace {

TEST(CharactersTest, CountsClustersNotCodeUnits)
{
    // Counts are in user-perceived characters, so the CRLF pair in "a\r\nb" counts as one and
    // gives 3, each flag pair counts once, and a lone high surrogate still counts as one character
    // rather than zero.
    const struct {
        const char *name;
        QString text;
        qsizetype count;
    } cases[] = {
        {"empty", QString(), 0},
        {"ascii", QStringLiteral("abc"), 3},
        {"family", QStringLiteral("👨‍👩‍👧‍👦"), 1},
        {"skin tone", QStringLiteral("👍🏽"), 1},
        {"two flags", QStringLiteral("🇻🇳🇫🇷"), 2},
        {"emoji then flag", QStringLiteral("😀🇻🇳"), 2},
        {"devanagari then emoji", QStringLiteral("कि😀"), 2},
        {"thai then emoji", QStringLiteral("กำ😀"), 2},
        {"combining marks", QStringLiteral("e\u0323\u0302"), 1},
        {"hangul jamo", QStringLiteral("\u1112\u1161\u11AB\u1100\u1173\u11AF"), 2},
        {"keycap", QStringLiteral("1\uFE0F\u20E3"), 1},
        {"rainbow flag", QStringLiteral("🏳️‍🌈"), 1},
        {"crlf", QStringLiteral("a\r\nb"), 3},
        {"math digit", QStringLiteral("\U0001D7D8"), 1},
        {"lone high surrogate", QString(QChar(0xD83D)), 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(characterCount(c.text), c.count) << c.name;
}

TEST(CharactersTest, PrefixesEndOnClusterBoundariesOnly)
{
    // The text holds 11 clusters: a, कि, 😀, 🇻🇳, the family, 👍🏽, e with its accent, the Hangul
    // syllable, กำ, the keycap and z.
    const QString text = QStringLiteral("aकि😀🇻🇳👨‍👩‍👧‍👦👍🏽e\u0301\u1112\u1161\u11ABกำ1\uFE0F\u20E3z");
    const QList<qsizetype> ends = characterEnds(text);
    ASSERT_EQ(ends.size(), 11);
    EXPECT_EQ(ends.constLast(), text.size());
    // n runs to ends.size() + 1, so the last two rounds ask for more clusters than exist and must
    // clamp to the whole text.
    for (qsizetype n = 0; n <= ends.size() + 1; ++n) {
        const QString prefix = prefixCharacters(text, n);
        EXPECT_TRUE(prefix.isValidUtf16()) << n;
        EXPECT_EQ(characterCount(prefix), std::min(n, ends.size())) << n;
        EXPECT_TRUE(text.startsWith(prefix)) << n;
        // A prefix of n clusters is as long as the nth end offset: n = 1 gives 1 code unit ("a"),
        // and n = 12 clamps to the 11th end, the full length.
        EXPECT_EQ(prefix.size(), n == 0 ? 0 : ends.at(std::min(n, ends.size()) - 1)) << n;
    }
    EXPECT_EQ(prefixCharacters(text, 3), QStringLiteral("aकि😀"));
    // The fourth cluster is the flag, kept whole after the emoji.
    EXPECT_EQ(prefixCharacters(text, 4), QStringLiteral("aकि😀🇻🇳"));
    EXPECT_EQ(prefixCharacters(text, -1), QString());
}

} // namespace
