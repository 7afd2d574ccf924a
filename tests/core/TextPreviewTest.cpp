// The part of a long text a card draws: whole characters and lines only, within both limits,
// the start of the text verbatim, and only the start of a long text looked at.
#include "core/TextPreview.h"

#include "core/Characters.h"

#include <QElapsedTimer>

#include <limits>

#include <gtest/gtest.h>

using namespace vessora::core;

namespace {

TEST(TextPreviewTest, KeepsWholeCharactersAndLinesWithinTheLimits)
{
    const QString zalgo = QStringLiteral("a") + QString(300, QChar(0x0301));
    const struct {
        const char *name;
        QString text;
        TextPreviewLimits limits;
        QString part;
        bool cut;
    } cases[] = {
        {"empty", QString(), {3, 2}, QString(), false},
        {"fits", QStringLiteral("abc"), {3, 1}, QStringLiteral("abc"), false},
        {"one character over", QStringLiteral("abcd"), {3, 1}, QStringLiteral("abc"), true},
        {"emoji are one character each", QStringLiteral("😀😀😀😀"), {3, 1}, QStringLiteral("😀😀😀"), true},
        {"skin tone stays with its hand", QStringLiteral("a👍🏽b"), {2, 1}, QStringLiteral("a👍🏽"), true},
        {"family stays whole", QStringLiteral("👨‍👩‍👧‍👦👨‍👩‍👧‍👦"), {1, 1}, QStringLiteral("👨‍👩‍👧‍👦"), true},
        {"flags stay whole", QStringLiteral("🇻🇳🇫🇷🇯🇵"), {2, 1}, QStringLiteral("🇻🇳🇫🇷"), true},
        {"emoji then flag", QStringLiteral("😀🇻🇳x"), {2, 1}, QStringLiteral("😀🇻🇳"), true},
        {"combining marks stay on their letter", QStringLiteral("e\u0323\u0302e\u0323\u0302"), {1, 1},
         QStringLiteral("e\u0323\u0302"), true},
        {"precomposed Vietnamese", QStringLiteral("Hôm nay mệt"), {7, 1}, QStringLiteral("Hôm nay"), true},
        {"line limit", QStringLiteral("one\ntwo\nthree"), {100, 2}, QStringLiteral("one\ntwo"), true},
        {"lines within the limit", QStringLiteral("one\ntwo"), {100, 2}, QStringLiteral("one\ntwo"), false},
        {"crlf is one break", QStringLiteral("a\r\nb\r\nc"), {100, 2}, QStringLiteral("a\r\nb"), true},
        {"lone cr breaks", QStringLiteral("a\rb"), {100, 1}, QStringLiteral("a"), true},
        {"line separator", QStringLiteral("a\u2028b"), {100, 1}, QStringLiteral("a"), true},
        {"paragraph separator", QStringLiteral("a\u2029b"), {100, 1}, QStringLiteral("a"), true},
        {"empty lines count", QStringLiteral("\n\n\nx"), {100, 3}, QStringLiteral("\n\n"), true},
        {"a break counts as a character", QStringLiteral("ab\ncd"), {3, 5}, QStringLiteral("ab\n"), true},
        {"trailing break past the line limit", QStringLiteral("a\n"), {100, 1}, QStringLiteral("a"), true},
        {"no characters allowed", QStringLiteral("a"), {0, 1}, QString(), true},
        {"a character too long to draw ends the part", QStringLiteral("xy") + zalgo + QStringLiteral("z"), {10, 1},
         QStringLiteral("xy"), true},
        {"a lone surrogate is kept as it is", QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"), {3, 1},
         QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"), false},
    };
    for (const auto &c : cases) {
        const TextPreview preview = textPreview(c.text, c.limits);
        EXPECT_EQ(preview.text, c.part) << c.name;
        EXPECT_EQ(preview.cut, c.cut) << c.name;
        EXPECT_EQ(preview.shown(), c.cut ? c.part + QChar(0x2026) : c.part) << c.name;
        EXPECT_EQ(previewText(c.text, c.limits), preview.shown()) << c.name;
    }
}

// Texts far longer than the first window the part is looked for in: the cut still falls between
// whole characters and within both limits, whatever the characters are made of.
TEST(TextPreviewTest, CutsLongTextsOfEveryKindBetweenWholeCharacters)
{
    const struct {
        const char *name;
        QString piece;
    } kinds[] = {
        {"letters", QStringLiteral("Homnayemthaymet")},
        {"emoji", QStringLiteral("🌸😀👍🏽🇻🇳👩‍⚕️💊🌙")},
        {"short lines", QStringLiteral("Hôm nay mệt\nĐau đầu nhẹ\n")},
        {"stacked marks", QStringLiteral("a") + QString(40, QChar(0x0323)) + QStringLiteral("😀")},
        {"crlf lines", QStringLiteral("x\r\n")},
    };
    const TextPreviewLimits limitsTable[] = {kCardTextLimits, kMessageTextLimits, kNameTextLimits, {7, 3}};
    for (const auto &kind : kinds) {
        const QString text = kind.piece.repeated(20000);
        for (const TextPreviewLimits limits : limitsTable) {
            const TextPreview preview = textPreview(text, limits);
            ASSERT_TRUE(preview.cut) << kind.name;
            EXPECT_TRUE(text.startsWith(preview.text)) << kind.name;
            EXPECT_FALSE(preview.text.isEmpty()) << kind.name;
            // Ends where the whole text has a character boundary.
            const QString more = text.left(preview.text.size() + 600);
            const QList<qsizetype> ends = characterEnds(more);
            EXPECT_TRUE(ends.contains(preview.text.size())) << kind.name << " " << preview.text.size();
            EXPECT_LE(characterCount(preview.text), limits.characters) << kind.name;
            EXPECT_LE(preview.text.count(QLatin1Char('\n')), limits.lines - 1) << kind.name;
            // The longest part within the limits: one character more would break one of them.
            const qsizetype next = ends.at(ends.indexOf(preview.text.size()) + 1);
            const QString longer = text.left(next);
            EXPECT_TRUE(characterCount(longer) > limits.characters
                        || longer.count(QLatin1Char('\n')) + longer.count(QLatin1Char('\r')) > limits.lines - 1
                        || next - preview.text.size() > kLongestPreviewCharacter)
                << kind.name;
        }
    }
}

// A long text's part is found from its start: it takes a small share of one pass over the text,
// in one line or in many, with characters of one unit or of hundreds.
TEST(TextPreviewTest, LooksOnlyAtTheStartOfALongText)
{
    for (const QString &piece : {QStringLiteral("a"), QStringLiteral("😀"), QStringLiteral("ab\n"),
                                 QStringLiteral("a") + QString(200, QChar(0x0301))}) {
        const QString huge = piece.repeated(4 * 1024 * 1024 / piece.size());
        QElapsedTimer timer;
        timer.start();
        const qsizetype characters = characterCount(huge);
        const qint64 wholePassNs = timer.nsecsElapsed();
        ASSERT_GT(characters, kCardTextLimits.characters);
        // The quickest of three, so that a moment without the processor does not count.
        qint64 previewNs = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 3; ++i) {
            timer.restart();
            const TextPreview preview = textPreview(huge, kCardTextLimits);
            previewNs = std::min(previewNs, timer.nsecsElapsed());
            ASSERT_TRUE(preview.cut);
            EXPECT_EQ(preview.text, textPreview(huge.left(preview.text.size() + 300), kCardTextLimits).text);
        }
        // A pass over the whole text would take about as long as the pass it is compared with.
        EXPECT_LT(previewNs * 4, wholePassNs) << piece.size();
    }
}

} // namespace
