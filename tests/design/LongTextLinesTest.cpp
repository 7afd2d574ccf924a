// The lines of a long text found a piece at a time are the lines the text layout gives each whole
// paragraph, at word boundaries and anywhere, and stay so through changes anywhere in the text.
#include "design/LUMAELongTextLines.h"

#include <QRandomGenerator>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace vessora::design;

namespace {

// The starts of the lines the text layout gives `text`, each paragraph laid out whole.
std::vector<qsizetype> wholeParagraphLines(const QString &text, const QFont &font, double width, textwrap::Mode wrap)
{
    std::vector<qsizetype> starts;
    qsizetype from = 0;
    while (true) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        if (end == from) {
            starts.push_back(from);
        } else {
            QTextLayout layout(text.mid(from, end - from), font);
            QTextOption option;
            option.setWrapMode(wrap == textwrap::Mode::anywhere ? QTextOption::WrapAnywhere
                                                                : QTextOption::WrapAtWordBoundaryOrAnywhere);
            option.setTextDirection(Qt::LeftToRight);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                starts.push_back(from + line.textStart());
            }
            layout.endLayout();
        }
        if (end == text.size())
            return starts;
        from = end + 1;
    }
}

std::vector<qsizetype> foundLines(LUMAELongTextLines &lines)
{
    lines.layOutTo(lines.text().size());
    std::vector<qsizetype> starts;
    for (qsizetype i = 0; i < lines.lineCount(); ++i)
        starts.push_back(lines.lineStart(i));
    return starts;
}

// Where two lists of line starts first differ, and the starts there: "same" when they do not.
std::string lineDifference(const std::vector<qsizetype> &found, const std::vector<qsizetype> &expected)
{
    size_t i = 0;
    while (i < found.size() && i < expected.size() && found[i] == expected[i])
        ++i;
    if (i == found.size() && i == expected.size())
        return "same";
    auto at = [i](const std::vector<qsizetype> &v, int d) {
        return i + d < v.size() ? std::to_string(v[i + d]) : std::string("-");
    };
    return "line " + std::to_string(i) + " of " + std::to_string(found.size()) + "/" + std::to_string(expected.size())
        + ": found " + at(found, -1) + "," + at(found, 0) + "," + at(found, 1) + " expected " + at(expected, -1) + ","
        + at(expected, 0) + "," + at(expected, 1);
}

const QString kWords = QStringLiteral("Hôm nay em thấy mệt và đau đầu nhẹ sau khi ngủ dậy, uống nước ấm thấy đỡ hơn. ");
const QString kLetters = QStringLiteral("Homnayemthaymetvadaudaunhesaukhingudaybuoisang");

struct LongTextCase {
    const char *name;
    QString text;
    textwrap::Mode wrap;
};

std::vector<LongTextCase> longTextCases()
{
    return {
        {"one paragraph of words", kWords.repeated(400), textwrap::Mode::wordOrAnywhere},
        {"one run of letters", kLetters.repeated(800), textwrap::Mode::anywhere},
        {"letters with marks", QStringLiteral("ệ").repeated(20000), textwrap::Mode::anywhere},
        {"paragraphs, empty ones among them",
         (kWords.repeated(60) + QStringLiteral("\n\n") + kWords.repeated(3) + QLatin1Char('\n')).repeated(4),
         textwrap::Mode::wordOrAnywhere},
        {"words longer than a line, up to the longest run",
         (kWords.repeated(20) + QString(textwrap::kLongestUnbrokenRun - 1, QLatin1Char('w')) + QLatin1Char(' ')).repeated(6),
         textwrap::Mode::wordOrAnywhere},
    };
}

} // namespace

TEST(LongTextLines, PieceByPieceTheLinesAreThoseOfTheWholeParagraph)
{
    const QFont font(QStringLiteral("Sans"), 15);
    for (const LongTextCase &c : longTextCases()) {
        for (const double width : {97.0, 333.3}) {
            LUMAELongTextLines lines;
            lines.setFont(font);
            lines.setWidth(width);
            lines.setWrap(c.wrap);
            lines.setText(c.text);
            // Asked for the start only, it lays out no more than a few pieces.
            lines.layOutLines(3);
            EXPECT_GE(lines.lineCount(), 3) << c.name;
            EXPECT_FALSE(lines.complete()) << c.name;
            EXPECT_EQ(lineDifference(foundLines(lines), wholeParagraphLines(c.text, font, width, c.wrap)), "same")
                << c.name << " at " << width;
            EXPECT_TRUE(lines.complete());
        }
    }
}

// Changes at the start, the middle and the end, typed, deleted and pasted, each checked against
// the edited text laid out afresh, also when the lines were only partly found before the change.
TEST(LongTextLines, AfterEachChangeTheLinesAreThoseOfTheChangedText)
{
    const QFont font(QStringLiteral("Sans"), 15);
    QRandomGenerator random(77);
    for (const LongTextCase &c : longTextCases()) {
        LUMAELongTextLines lines;
        lines.setFont(font);
        lines.setWidth(211);
        lines.setWrap(c.wrap);
        lines.setText(c.text);
        lines.layOutLines(40);
        QString expected = c.text;
        const QString pieces[] = {QStringLiteral("x"), QStringLiteral("ngủ "), QString(), QStringLiteral("\n"),
                                  kWords.repeated(3), QStringLiteral("é")};
        for (int round = 0; round < 24; ++round) {
            const qsizetype position = round % 3 == 0 ? 0 : round % 3 == 1 ? qsizetype(random.bounded(int(expected.size())))
                                                                           : expected.size();
            const qsizetype removed = std::min<qsizetype>(expected.size() - position, random.bounded(3) * random.bounded(40));
            const QString inserted = pieces[round % 6];
            // Surrogate pairs are edited whole.
            if (position > 0 && position < expected.size() && expected.at(position).isLowSurrogate())
                continue;
            if (removed > 0 && expected.at(position + removed - 1).isHighSurrogate())
                continue;
            expected.replace(position, removed, inserted);
            lines.replace(position, removed, inserted);
            ASSERT_EQ(lines.text(), expected);
            if (round % 4 == 0)
                lines.layOutLines(20 + round);
            else
                EXPECT_EQ(lineDifference(foundLines(lines), wholeParagraphLines(expected, font, 211, lines.wrap())), "same")
                    << c.name << " after round " << round;
        }
        EXPECT_EQ(lineDifference(foundLines(lines), wholeParagraphLines(expected, font, 211, lines.wrap())), "same")
            << c.name;
    }
}

// At word boundaries a word too long for a line is broken anywhere; cut short, it goes back whole
// onto the line before it.
TEST(LongTextLines, AWordCutShortGoesBackWholeOntoTheLineBefore)
{
    const QFont font(QStringLiteral("Sans"), 15);
    const QString word(300, QLatin1Char('w'));
    const QString text = kWords.repeated(3) + QStringLiteral("ab ") + word + QLatin1Char(' ') + kWords.repeated(3);
    LUMAELongTextLines lines;
    lines.setFont(font);
    lines.setWidth(211);
    lines.setWrap(textwrap::Mode::wordOrAnywhere);
    lines.setText(text);
    const auto before = foundLines(lines);
    const qsizetype wordAt = text.indexOf(word);
    // The word runs over two lines or more below the line before it.
    ASSERT_GE(lines.lineAt(wordAt + word.size() - 1) - lines.lineAt(wordAt - 1), 2);
    QString expected = text;
    expected.remove(wordAt + 5, word.size() - 5);
    lines.replace(wordAt + 5, word.size() - 5, QString());
    ASSERT_EQ(lines.text(), expected);
    EXPECT_EQ(lineDifference(foundLines(lines), wholeParagraphLines(expected, font, 211, lines.wrap())), "same");
    EXPECT_NE(foundLines(lines).size(), before.size());
}

// Characters beyond the plane are never cut in two, by a line or by a piece. (Laid out whole, such
// a paragraph may be cut where the layout splits it into items, so the lines are not compared.)
TEST(LongTextLines, CharactersBeyondThePlaneStayWhole)
{
    LUMAELongTextLines lines;
    lines.setFont(QFont(QStringLiteral("Sans"), 15));
    lines.setWidth(97);
    lines.setWrap(textwrap::Mode::anywhere);
    lines.setText(QStringLiteral("😀a").repeated(6000));
    const auto starts = foundLines(lines);
    EXPECT_GT(starts.size(), 100u);
    for (const qsizetype start : starts)
        EXPECT_FALSE(lines.text().at(start).isLowSurrogate()) << start;
}

// A run typed long enough to need breaking anywhere turns the whole text to wrap anywhere; a
// change to the width or the font finds the lines again, and without a width there are none.
TEST(LongTextLines, ALongRunTypedTheWidthAndTheFont)
{
    const QFont font(QStringLiteral("Sans"), 15);
    LUMAELongTextLines lines;
    lines.setFont(font);
    lines.setWrap(textwrap::Mode::wordOrAnywhere);
    lines.setText(kWords.repeated(100));
    EXPECT_EQ(lines.lineAt(10), -1);
    EXPECT_EQ(lines.lineCount(), 0);
    lines.setWidth(250);
    EXPECT_EQ(lines.lineAt(0), 0);
    lines.replace(500, 0, QString(textwrap::kLongestUnbrokenRun, QLatin1Char('z')));
    EXPECT_EQ(lines.wrap(), textwrap::Mode::anywhere);
    EXPECT_EQ(foundLines(lines), wholeParagraphLines(lines.text(), font, 250, textwrap::Mode::anywhere));

    const auto before = foundLines(lines);
    lines.setWidth(400);
    EXPECT_FALSE(lines.complete());
    EXPECT_LT(foundLines(lines).size(), before.size());
    QFont larger = font;
    larger.setPointSize(30);
    lines.setFont(larger);
    EXPECT_EQ(foundLines(lines), wholeParagraphLines(lines.text(), larger, 400, textwrap::Mode::anywhere));
    EXPECT_GT(lines.lineHeight(), QFontMetricsF(font).height());
}
