/*
 * Holds the daily log's fixed tables of feel tags, body tags, extra categories and flows. Each
 * table is built once, on its first call, as a function-local static and returned by reference, so
 * every caller shares one instance and sees the order written here.
 */
#include "tracking/LogVocabulary.h"

#include "design/LUMAEIconName.h"

namespace vessora::tracking::vocabulary {

namespace {

using design::LUMAEIconName;

// Pairs a raw name with the asset name of its design-system icon, converted through rawValue.
TagSpec spec(const char *raw, LUMAEIconName icon)
{
    return {QString::fromLatin1(raw), design::rawValue(icon)};
}

} // namespace

const std::vector<TagSpec> &feelTags()
{
    static const std::vector<TagSpec> tags{
        spec("Calm", LUMAEIconName::lotus),       spec("Happy", LUMAEIconName::smile),
        spec("Irritable", LUMAEIconName::bolt),   spec("Anxious", LUMAEIconName::cloudRain),
        spec("Fatigue", LUMAEIconName::batteryLow),
    };
    return tags;
}

const std::vector<TagSpec> &bodyTags()
{
    static const std::vector<TagSpec> tags{
        spec("Cramps", LUMAEIconName::crampsDouble),
        spec("Headache", LUMAEIconName::headache),
        spec("Bloating", LUMAEIconName::stomach),
        spec("Tender breasts", LUMAEIconName::tenderBreasts),
        spec("Acne", LUMAEIconName::acne),
    };
    return tags;
}

const std::vector<TagCategory> &extraCategories()
{
    // The extra categories carry only tag names, with no icons.
    static const std::vector<TagCategory> categories{
        {QStringLiteral("Mood"), {"Glowing", "Sensitive", "Low mood", "Energetic"}},
        {QStringLiteral("Physical"), {"Backache", "Nausea"}},
        {QStringLiteral("Discharge"), {"Dry", "Sticky", "Creamy", "Watery", "Egg white"}},
        {QStringLiteral("Intimacy"), {"Protected sex", "Unprotected sex", "High libido", "Low libido"}},
        {QStringLiteral("Pill"), {"Pill taken", "Pill late", "Pill missed"}},
    };
    return categories;
}

const std::vector<TagSpec> &flows()
{
    static const std::vector<TagSpec> specs{
        spec("Spotting", LUMAEIconName::dropSpotting),
        spec("Light", LUMAEIconName::dropLight),
        spec("Medium", LUMAEIconName::dropMedium),
        spec("Heavy", LUMAEIconName::dropHeavy),
    };
    return specs;
}

// The prefix includes its space, so "Pill taken" matches but a tag such as "Pillow" does not.
bool isPillTag(const QString &tag)
{
    return tag.startsWith(QLatin1String(kPillPrefix));
}

} // namespace vessora::tracking::vocabulary
