#include "packages/PackageCardModel.h"

#include "packages/ServicePackageQueries.h"

namespace vessora::packages {

PackageCard packageCard(const clinic::ServicePackage &package, core::AppLanguage language)
{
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

int PackageCardModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant PackageCardModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PackageCard &c = m_cards.at(index.row());
    switch (role) {
    case IdRole: return c.id;
    case ArtworkRole: return c.artwork;
    case CategoryRole: return c.category;
    case PopularBadgeRole: return c.popularBadge;
    case TitleRole: return c.title;
    case SummaryRole: return c.summary;
    case DurationRole: return c.duration;
    case PriceRole: return c.price;
    case PopularRole: return c.popular;
    case IdentifierRole: return c.identifier;
    default: return {};
    }
}

QHash<int, QByteArray> PackageCardModel::roleNames() const
{
    return {{IdRole, "packageId"},   {ArtworkRole, "artwork"},   {CategoryRole, "category"},
            {PopularBadgeRole, "popularBadge"}, {TitleRole, "title"}, {SummaryRole, "summary"},
            {DurationRole, "duration"}, {PriceRole, "price"},     {PopularRole, "popular"},
            {IdentifierRole, "identifier"}};
}

QStringList PackageCardModel::ids() const
{
    QStringList out;
    for (const PackageCard &c : m_cards)
        out.append(c.id);
    return out;
}

void PackageCardModel::setCards(const QList<PackageCard> &cards)
{
    if (cards == m_cards)
        return;
    if (cards.size() != m_cards.size() || ids() != [&] {
            QStringList next;
            for (const PackageCard &c : cards)
                next.append(c.id);
            return next;
        }()) {
        const bool sizeChanged = cards.size() != m_cards.size();
        beginResetModel();
        m_cards = cards;
        endResetModel();
        if (sizeChanged)
            emit countChanged();
        return;
    }
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (cards.at(i) == m_cards.at(i))
            continue;
        m_cards[i] = cards.at(i);
        emit dataChanged(index(int(i)), index(int(i)));
    }
}

} // namespace vessora::packages

#include "moc_PackageCardModel.cpp"
