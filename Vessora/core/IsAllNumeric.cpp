#include "core/IsAllNumeric.h"

#include <QTextBoundaryFinder>

namespace vessora::core {

namespace {

// Calls f(start, length) for every grapheme cluster; stops early when f answers false.
template<typename F>
bool forEachCharacter(const QString &text, F f)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        finder.setPosition(start);
        qsizetype end = finder.toNextBoundary();
        if (end <= start)
            end = text.size();
        if (!f(start, end - start))
            return false;
        start = end;
    }
    return true;
}

} // namespace

bool isAllNumeric(const QString &text)
{
    return forEachCharacter(text, [&](qsizetype start, qsizetype) {
        const QChar first = text.at(start);
        char32_t codePoint = first.unicode();
        if (first.isHighSurrogate() && start + 1 < text.size() && text.at(start + 1).isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(first, text.at(start + 1));
        return QChar::isNumber(codePoint);
    });
}

qsizetype characterCount(const QString &text)
{
    qsizetype count = 0;
    forEachCharacter(text, [&](qsizetype, qsizetype) {
        ++count;
        return true;
    });
    return count;
}

} // namespace vessora::core
