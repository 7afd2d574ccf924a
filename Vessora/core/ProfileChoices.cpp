/*
 * Holds the focus choices as one static list, built on first use and shared by every caller.
 */
#include "core/ProfileChoices.h"

namespace vessora::core {

const QStringList &focusChoices()
{
    static const QStringList values{QStringLiteral("Track cycles"), QStringLiteral("Monitor irregular cycles"),
                                    QStringLiteral("Just exploring")};
    return values;
}

} // namespace vessora::core
