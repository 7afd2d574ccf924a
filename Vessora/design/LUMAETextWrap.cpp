/*
 * Chooses the text field's wrap mode and editor from the text's length and its longest unbroken
 * run.
 */
#include "design/LUMAETextWrap.h"

#include <QTextBoundaryFinder>

namespace vessora::design::textwrap {

qsizetype longestUnbrokenRun(const QString &text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype longest = 0;
    qsizetype from = 0;
    // Each boundary closes the run since the previous one: "ab cd" gives runs of 3, space
    // included, and 2, so 3.
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
        longest = std::max(longest, at - from);
        from = at;
    }
    return std::max(longest, text.size() - from);
}

bool editsAsLongText(const QString &text, bool wasLong)
{
    // Long above 64 Ki characters, and once long, until 32 Ki or fewer: a 40,000-character text
    // stays in whichever editor it had.
    return text.size() > (wasLong ? kShortestLongText : kLongestTextLaidOutWhole);
}

Mode modeFor(const QString &text, double width, double lineHeight, double averageAdvance)
{
    if (!(width > 0))
        return Mode::none;
    // Lines times line height: 1,000,000 characters 8 wide in a 400-pixel field make 20,000 lines,
    // 400,000 pixels at 20 a line.
    if (double(text.size()) * averageAdvance / width * lineHeight > kTallestWrappedText)
        return Mode::none;
    // The length test spares the boundary scan for texts too short to hold such a run.
    if (text.size() > kLongestUnbrokenRun && longestUnbrokenRun(text) > kLongestUnbrokenRun)
        return Mode::anywhere;
    return Mode::wordOrAnywhere;
}

} // namespace vessora::design::textwrap
