#pragma once

// The fixed vocabulary of the daily log: the raw tag and flow names a DailyEntry stores, in the
// order the sheet shows them, with their icons (design-system asset names) and the further
// categories. The raw names are also the ends of the "tag.", "flow." and "category." keys.

#include <QString>
#include <QStringList>

#include <vector>

namespace vessora::tracking {

struct TagSpec {
    QString raw;
    QString icon; // asset name; empty for none
};

struct TagCategory {
    QString name;
    QStringList tags;
};

namespace vocabulary {

inline constexpr auto kNoFlow = "None";
inline constexpr auto kSpotting = "Spotting";
// A tag starting with this (the space included) is a pill tag; at most one is kept.
inline constexpr auto kPillPrefix = "Pill ";

const std::vector<TagSpec> &feelTags();
const std::vector<TagSpec> &bodyTags();
const std::vector<TagCategory> &extraCategories();
// The four flows with a button, lightest first ("None" has none).
const std::vector<TagSpec> &flows();

bool isPillTag(const QString &tag);

} // namespace vocabulary
} // namespace vessora::tracking
