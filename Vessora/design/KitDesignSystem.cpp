/*
 * Pure choices for the kit components: identifiers, subtitle visibility and chevron rotation, each
 * made from its arguments alone.
 */
#include "design/KitDesignSystem.h"

namespace vessora::design::kit {

QString accordionIdentifier(const QString &title, const std::optional<QString> &identifier)
{
    // A given identifier is used even when it is empty.
    return identifier ? *identifier : title;
}

bool accordionShowsSubtitle(const std::optional<QString> &subtitle)
{
    return subtitle && !subtitle->isEmpty();
}

double accordionChevronRotation(bool expanded)
{
    return expanded ? 180.0 : 0.0;
}

QString filterChipIdentifier(const QString &title, const std::optional<QString> &id)
{
    return id ? *id : title;
}

} // namespace vessora::design::kit
