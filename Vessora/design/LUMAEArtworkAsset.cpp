/*
 * Maps each artwork case to its asset name through one table. The forward lookup, the reverse
 * lookup and the list of all cases are all read from that table, so a new case needs only a new
 * row here. packageArtwork chooses a package's artwork by its id.
 */
#include "design/LUMAEArtworkAsset.h"

#include "core/RawValues.h"

namespace vessora::design {

namespace {

// The rows follow the enum's declaration order.
constexpr core::RawCase<LUMAEArtworkAsset> kArtwork[] = {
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
    return core::rawValueIn(kArtwork, asset);
}

std::optional<LUMAEArtworkAsset> artworkAssetFromRaw(const QString &raw)
{
    return core::caseFromRaw(kArtwork, raw);
}

const QList<LUMAEArtworkAsset> &allArtworkAssets()
{
    // Built once, on the first call, and shared by every caller after that; the returned reference
    // stays valid.
    static const QList<LUMAEArtworkAsset> all = core::casesIn(kArtwork);
    return all;
}

QString packageArtwork(const QString &packageID)
{
    // Any id without a match, the empty id included, keeps the gynecology artwork. For example,
    // "period-comfort-pelvic" gets the skin-wellness artwork.
    LUMAEArtworkAsset asset = LUMAEArtworkAsset::pkgGynecology;
    if (packageID == QLatin1String("cycle-hormone-balance"))
        asset = LUMAEArtworkAsset::pkgCycleHormone;
    else if (packageID == QLatin1String("period-comfort-pelvic"))
        asset = LUMAEArtworkAsset::pkgSkinWellness;
    else if (packageID == QLatin1String("personal-care-consult"))
        asset = LUMAEArtworkAsset::pkgPrepregnancy;
    return rawValue(asset);
}

} // namespace vessora::design
