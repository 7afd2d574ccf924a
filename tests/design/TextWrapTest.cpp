// The multi-line text field's wrap mode: none before the field has a width, anywhere for a text
// with a run too long for any line, at word boundaries otherwise.
#include "design/LUMAERules.h"
#include "design/LUMAETextWrap.h"

#include <gtest/gtest.h>

using namespace vessora::design;

TEST(TextWrap, ModeFollowsTheWidthAndTheLongestRunWithoutABreak)
{
    const QString words = QStringLiteral("Hôm nay em thấy mệt và đau đầu nhẹ sau khi ngủ dậy. ").repeated(20000);
    const QString run = QString(textwrap::kLongestUnbrokenRun, QLatin1Char('a'));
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
    };
    LUMAERules rules;
    for (const auto &c : cases) {
        EXPECT_EQ(textwrap::modeFor(c.text, c.width), c.mode) << c.name;
        EXPECT_EQ(rules.textWrapMode(c.text, c.width), int(c.mode)) << c.name;
    }
}
