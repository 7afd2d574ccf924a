#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vessora::design {

// The custom template icons. The raw value is the icon's asset name; QML passes icons by it.
enum class LUMAEIconName {
    lotus,
    bolt,
    moonZzz,
    sparkles,
    dropSpotting,
    dropLight,
    dropMedium,
    dropHeavy,
    smile,
    cloudRain,
    batteryLow,
    crampsDouble,
    headache,
    stomach,
    tenderBreasts,
    acne,
    plus,
    lock,
    chevronLeft,
    chevronRight,
    tabToday,
    tabCalendar,
    tabHistory,
    tabSettings,
};

QString rawValue(LUMAEIconName name);
// The case whose asset name equals the text exactly (case-sensitive); nothing otherwise.
std::optional<LUMAEIconName> iconNameFromRaw(const QString &raw);
// All 24 cases in declaration order.
const QList<LUMAEIconName> &allIconNames();

} // namespace vessora::design
