/*
 * Maps each icon case to its asset name through one constant table, which serves both lookups and
 * the list of all cases.
 */
#include "design/LUMAEIconName.h"

#include "core/RawValues.h"

namespace vessora::design {

namespace {

// The same table backs the case-to-name lookup, the name-to-case lookup and the list of all cases,
// so a row added here reaches all three.
constexpr core::RawCase<LUMAEIconName> kIcons[] = {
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
    return core::rawValueIn(kIcons, name);
}

std::optional<LUMAEIconName> iconNameFromRaw(const QString &raw)
{
    // The optional return gives the caller a way to tell a name with no matching row from a real
    // case.
    return core::caseFromRaw(kIcons, raw);
}

const QList<LUMAEIconName> &allIconNames()
{
    // The list is built once, on the first call, and every later call returns a reference to that
    // same list.
    static const QList<LUMAEIconName> all = core::casesIn(kIcons);
    return all;
}

} // namespace vessora::design
