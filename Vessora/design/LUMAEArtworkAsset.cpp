#include "design/LUMAEArtworkAsset.h"

namespace vessora::design {

namespace {

struct Entry {
    LUMAEArtworkAsset asset;
    const char *raw;
};

constexpr Entry kArtwork[] = {
    {LUMAEArtworkAsset::bgSilk, "LUMAEBgSilk"},
    {LUMAEArtworkAsset::bgPaper, "LUMAEBgPaper"},
    {LUMAEArtworkAsset::pkgGynecology, "LUMAEPkgGynecology"},
    {LUMAEArtworkAsset::pkgCycleHormone, "LUMAEPkgCycleHormone"},
    {LUMAEArtworkAsset::pkgPrepregnancy, "LUMAEPkgPrepregnancy"},
    {LUMAEArtworkAsset::pkgSkinWellness, "LUMAEPkgSkinWellness"},
    {LUMAEArtworkAsset::emptyNoLogs, "LUMAEEmptyNoLogs"},
    {LUMAEArtworkAsset::emptyNoAppointments, "LUMAEEmptyNoAppointments"},
    {LUMAEArtworkAsset::emptyChatWelcome, "LUMAEEmptyChatWelcome"},
    {LUMAEArtworkAsset::splashHeroA, "LUMAESplashHeroA"},
    {LUMAEArtworkAsset::lilyToday, "LUMAELilyToday"},
    {LUMAEArtworkAsset::lilyLog, "LUMAELilyLog"},
};

} // namespace

QString rawValue(LUMAEArtworkAsset asset)
{
    for (const Entry &e : kArtwork) {
        if (e.asset == asset)
            return QString::fromLatin1(e.raw);
    }
    return {};
}

std::optional<LUMAEArtworkAsset> artworkAssetFromRaw(const QString &raw)
{
    for (const Entry &e : kArtwork) {
        if (raw == QLatin1String(e.raw))
            return e.asset;
    }
    return std::nullopt;
}

const QList<LUMAEArtworkAsset> &allArtworkAssets()
{
    static const QList<LUMAEArtworkAsset> all = [] {
        QList<LUMAEArtworkAsset> out;
        for (const Entry &e : kArtwork)
            out.append(e.asset);
        return out;
    }();
    return all;
}

} // namespace vessora::design
