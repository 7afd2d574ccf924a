#include "design/LUMAEIconName.h"

namespace vessora::design {

namespace {

struct Entry {
    LUMAEIconName name;
    const char *raw;
};

constexpr Entry kIcons[] = {
    {LUMAEIconName::lotus, "lumae-icon-lotus"},
    {LUMAEIconName::bolt, "lumae-icon-bolt"},
    {LUMAEIconName::moonZzz, "lumae-icon-moon-zzz"},
    {LUMAEIconName::sparkles, "lumae-icon-sparkles"},
    {LUMAEIconName::dropSpotting, "lumae-icon-drop-spotting"},
    {LUMAEIconName::dropLight, "lumae-icon-drop-light"},
    {LUMAEIconName::dropMedium, "lumae-icon-drop-medium"},
    {LUMAEIconName::dropHeavy, "lumae-icon-drop-heavy"},
    {LUMAEIconName::smile, "lumae-icon-smile"},
    {LUMAEIconName::cloudRain, "lumae-icon-cloud-rain"},
    {LUMAEIconName::batteryLow, "lumae-icon-battery-low"},
    {LUMAEIconName::crampsDouble, "lumae-icon-cramps-double"},
    {LUMAEIconName::headache, "lumae-icon-headache"},
    {LUMAEIconName::stomach, "lumae-icon-stomach"},
    {LUMAEIconName::tenderBreasts, "lumae-icon-tender-breasts"},
    {LUMAEIconName::acne, "lumae-icon-acne"},
    {LUMAEIconName::plus, "lumae-icon-plus"},
    {LUMAEIconName::lock, "lumae-icon-lock"},
    {LUMAEIconName::chevronLeft, "lumae-icon-chevron-left"},
    {LUMAEIconName::chevronRight, "lumae-icon-chevron-right"},
    {LUMAEIconName::tabToday, "lumae-tab-today"},
    {LUMAEIconName::tabCalendar, "lumae-tab-calendar"},
    {LUMAEIconName::tabHistory, "lumae-tab-history"},
    {LUMAEIconName::tabSettings, "lumae-tab-settings"},
};

} // namespace

QString rawValue(LUMAEIconName name)
{
    for (const Entry &e : kIcons) {
        if (e.name == name)
            return QString::fromLatin1(e.raw);
    }
    return {};
}

std::optional<LUMAEIconName> iconNameFromRaw(const QString &raw)
{
    for (const Entry &e : kIcons) {
        if (raw == QLatin1String(e.raw))
            return e.name;
    }
    return std::nullopt;
}

const QList<LUMAEIconName> &allIconNames()
{
    static const QList<LUMAEIconName> all = [] {
        QList<LUMAEIconName> out;
        for (const Entry &e : kIcons)
            out.append(e.name);
        return out;
    }();
    return all;
}

} // namespace vessora::design
