#pragma once

// Rules of the kit components: the accordion's header identifier and subtitle, and the
// filter chip's identifier.

#include <QString>

#include <optional>

namespace vessora::design::kit {

// The given identifier, else the title.
QString accordionIdentifier(const QString &title, const std::optional<QString> &identifier);
// The subtitle line shows only when a subtitle is given and not empty.
bool accordionShowsSubtitle(const std::optional<QString> &subtitle);
// The chevron's rotation: 180 degrees while expanded, 0 while collapsed.
double accordionChevronRotation(bool expanded);
// The given id, else the title.
QString filterChipIdentifier(const QString &title, const std::optional<QString> &id);

} // namespace vessora::design::kit
