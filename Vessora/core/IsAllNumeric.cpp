/*
 * Steps through the boundaries from characterEnds and tests each character's first code point,
 * joining a valid surrogate pair, stopping at the first non-numeric one.
 */
#include "core/IsAllNumeric.h"

#include "core/Characters.h"

namespace vessora::core {

bool isAllNumeric(const QString &text)
{
    qsizetype start = 0;
    for (const qsizetype end : characterEnds(text)) {
        const QChar first = text.at(start);
        char32_t codePoint = first.unicode();
        // A lone high surrogate is tested as itself.
        if (first.isHighSurrogate() && start + 1 < end && text.at(start + 1).isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(first, text.at(start + 1));
        if (!QChar::isNumber(codePoint))
            return false;
        start = end;
    }
    return true;
}

} // namespace vessora::core
