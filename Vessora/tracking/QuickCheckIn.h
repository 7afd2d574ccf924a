#pragma once

// The rules of the Today check-in card: which quick chips show (the default four while the
// favourites are empty or untouched, otherwise the favourites in display order, at most four),
// the display order of tags, each chip's icon, and the one-line summary of a logged day.

#include "core/AppLanguage.h"
#include "core/Journal.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vessora::tracking::quick_check_in {

inline constexpr int kMaxChips = 4;

// "Calm", "Cramps", "Fatigue", "Glowing".
const QStringList &defaultTags();
// The favourites of a new journal, compared as a set.
const core::TagSet &untouchedFavorites();

// The chips for the favourites.
QStringList chipTags(const core::TagSet &favorites);
// True when a comes strictly before b: "Calm", "Cramps", "Fatigue", "Bloating", "Headache"
// first in that order, then every other tag in plain string order.
bool displayOrder(const QString &a, const QString &b);
// The chip's icon (a LUMAEIconName raw value) for a tag; "lumae-icon-sparkles" for any other.
QString chipIcon(const QString &tag);

struct DaySummary {
    // The flow's title (unless "None") and the tags' titles in raw string order, joined by " · ".
    std::optional<QString> line;
    // The note as written, when it has at least one character.
    std::optional<QString> note;
};
DaySummary daySummary(const core::DailyEntry &entry, core::AppLanguage language);

} // namespace vessora::tracking::quick_check_in
