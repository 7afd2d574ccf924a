#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vessora::design {

// The full-colour artwork images. The raw value is the image's asset name; QML passes
// artwork by it.
enum class LUMAEArtworkAsset {
    bgSilk,
    bgPaper,
    pkgGynecology,
    pkgCycleHormone,
    pkgPrepregnancy,
    pkgSkinWellness,
    emptyNoLogs,
    emptyNoAppointments,
    emptyChatWelcome,
    splashHeroA,
    lilyToday,
    lilyLog,
};

QString rawValue(LUMAEArtworkAsset asset);
// The case whose asset name equals the whole text exactly (case-sensitive); nothing otherwise.
std::optional<LUMAEArtworkAsset> artworkAssetFromRaw(const QString &raw);
// All 12 cases in declaration order.
const QList<LUMAEArtworkAsset> &allArtworkAssets();

// The artwork asset name of a service package's pictures, chosen by the package's id (the
// gynecology artwork for any id without its own), the same on every screen that shows the package.
QString packageArtwork(const QString &packageID);

} // namespace vessora::design
