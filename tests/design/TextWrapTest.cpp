// The multi-line text field's wrap mode: none before the field has a width or when the text
// would wrap taller than the layout can place lines, anywhere for a text with a run too long for
// any line, at word boundaries otherwise.
#include "design/LUMAERules.h"
#include "design/LUMAETextWrap.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace vessora::design;

TEST(TextWrap, ModeFollowsTheWidthTheHeightAndTheLongestRunWithoutABreak)
{
    const QString words = QStringLiteral("Hôm nay em thấy mệt và đau đầu nhẹ sau khi ngủ dậy. ").repeated(20000);
    const QString run = QString(textwrap::kLongestUnbrokenRun, QLatin1Char('a'));
    // Lines 20 apart, characters 8 wide: these 200,100 characters wrap 4,000,000 high at a width of 8.004.
    const QString manyRuns = (run + run + QLatin1Char(' ')).repeated(100);
    const struct {
        const char *name;
        QString text;
        double width;
        textwrap::Mode mode;
    } cases[] = {
        {"no width yet, empty", QString(), 0, textwrap::Mode::none},
        {"no width yet, words", words, 0, textwrap::Mode::none},
        {"width taken by the padding", run + run, -24, textwrap::Mode::none},
        {"empty", QString(), 300, textwrap::Mode::wordOrAnywhere},
        {"a megabyte of words", words, 300, textwrap::Mode::wordOrAnywhere},
        {"a run of the longest length", run, 300, textwrap::Mode::wordOrAnywhere},
        {"a run one longer", run + QLatin1Char('a'), 300, textwrap::Mode::anywhere},
        {"a long run after words", words + run + run, 300, textwrap::Mode::anywhere},
        // From one place to break to the next, the break's own space or line break included.
        {"long runs cut by line breaks", (run.chopped(1) + QLatin1Char('\n')).repeated(50), 300,
         textwrap::Mode::wordOrAnywhere},
        {"long runs cut by spaces", (run.chopped(1) + QLatin1Char(' ')).repeated(50), 300, textwrap::Mode::wordOrAnywhere},
        {"a run one longer before a space", (run + QLatin1Char(' ')).repeated(50), 300, textwrap::Mode::anywhere},
        {"a long run of letters with marks", QStringLiteral("ệ").repeated(2000), 300, textwrap::Mode::anywhere},
        {"long runs wrapping just under the tallest", manyRuns, 8.01, textwrap::Mode::anywhere},
        {"long runs wrapping over the tallest", manyRuns, 7.99, textwrap::Mode::none},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textwrap::modeFor(c.text, c.width, 20, 8), c.mode) << c.name;
}

TEST(TextWrap, RulesMeasureTheFieldsFont)
{
    QFont font(QStringLiteral("Sans"), 15);
    const QFontMetricsF metrics(font);
    const QString run = QString(200000, QLatin1Char('a'));
    // The width at which these 200,000 characters wrap exactly as tall as the field allows.
    const double width = 200000 * metrics.averageCharWidth() * metrics.lineSpacing() / textwrap::kTallestWrappedText;
    LUMAERules rules;
    EXPECT_EQ(rules.textWrapMode(run, width * 1.01, font), int(textwrap::Mode::anywhere));
    EXPECT_EQ(rules.textWrapMode(run, width * 0.99, font), int(textwrap::Mode::none));
    EXPECT_EQ(rules.textWrapMode(QStringLiteral("Hôm nay em thấy mệt"), 300, font), int(textwrap::Mode::wordOrAnywhere));
    EXPECT_EQ(rules.textWrapMode(QStringLiteral("Hôm nay em thấy mệt"), 0, font), int(textwrap::Mode::none));
}
