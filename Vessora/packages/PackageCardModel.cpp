/*
 * Builds package cards with every text resolved in one language and exposes them to QML as named
 * roles, while PackageCardModel lists the cards' ids in row order for the controller's carousel
 * lookups.
 */
#include "packages/PackageCardModel.h"

#include "packages/ServicePackageQueries.h"

namespace vessora::packages {

PackageCard packageCard(const clinic::ServicePackage &package, core::AppLanguage language)
{
    // The card holds copies of the resolved texts, so a later language change needs a new card
    // rather than an update of this one.
    PackageCard card;
    card.id = package.id;
    card.artwork = packageArtwork(package.id);
    card.category = core::localized(clinic::labelKey(package.category), language);
    card.popularBadge = core::localized(QStringLiteral("packages.popular_badge"), language);
    card.title = core::localized(package.titleKey, language);
    card.summary = core::localized(package.summaryKey, language);
    card.duration = core::localized(package.durationKey, language);
    card.price = core::localized(package.priceKey, language);
    card.popular = package.isPopular;
    card.identifier = QStringLiteral("servicePackage-") + package.id;
    return card;
}

const core::ListRoles<PackageCard> &PackageCard::roles()
{
    // Built once on first call; the role names are what QML delegates read, and the lambda role
    // computes its value from the card instead of a stored field.
    static const core::ListRoles<PackageCard> table{
        {"packageId", &PackageCard::id},       {"artwork", &PackageCard::artwork},
        {"category", &PackageCard::category},  {"popularBadge", &PackageCard::popularBadge},
        {"title", &PackageCard::title},        {"summary", &PackageCard::summary},
        {"duration", &PackageCard::duration},  {"price", &PackageCard::price},
        {"popular", &PackageCard::popular},    {"identifier", &PackageCard::identifier},
        // What the card says of the package besides its title, for the screen reader.
        {"spokenDetails",
         [](const PackageCard &card) {
             QStringList parts;
             // Empty texts are skipped so the spoken line has no stray commas: category "Skin", an
             // empty summary, duration "45 min" and price "40" read "Skin, 45 min, 40".
             for (const QString *part : {&card.category, &card.summary, &card.duration, &card.price}) {
                 if (!part->isEmpty())
                     parts.append(*part);
             }
             return parts.join(QStringLiteral(", "));
         }},
    };
    return table;
}

QStringList PackageCardModel::ids() const
{
    QStringList out;
    for (const PackageCard &c : rows())
        out.append(c.id);
    return out;
}

} // namespace vessora::packages

#include "moc_PackageCardModel.cpp"
