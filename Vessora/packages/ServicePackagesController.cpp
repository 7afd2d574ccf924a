/*
 * Turns the catalogue and the store's language into the screen's models: refresh rebuilds the
 * chips, the featured card and the others from the chosen category, and the carousel's active card
 * is kept as an id, so its index is recomputed from the others model on each read. openPackage and
 * closePackage drive the overlay, while the detail object keeps its package separately.
 */
#include "packages/ServicePackagesController.h"

#include "core/AppStore.h"
#include "packages/PackageCarouselLayout.h"
#include "packages/ServicePackageQueries.h"

#include <algorithm>

namespace vessora::packages {

using clinic::ServicePackageCategory;

ServicePackagesController::ServicePackagesController(QObject *parent)
    : StoreScreenController(parent)
    , m_chips(new TextRowModel(this))
    , m_featured(new PackageCardModel(this))
    , m_others(new PackageCardModel(this))
    , m_detail(new ServicePackageDetail(this))
{
    refresh();
}

QString ServicePackagesController::selectedCategory() const
{
    return m_category ? clinic::rawValue(*m_category) : QString();
}

void ServicePackagesController::refresh()
{
    const core::AppLanguage lang = language();

    QList<TextRow> chips;
    // The all chip has an empty raw value, matching selectCategory's "", and is selected while no
    // category is set.
    chips.append(TextRow{QString(), QString(), core::localized(QStringLiteral("packages.category.all"), lang),
                         QStringLiteral("packageFilter-all"), !m_category});
    for (ServicePackageCategory c : clinic::allCases<ServicePackageCategory>())
        chips.append(TextRow{clinic::rawValue(c), QString(), core::localized(clinic::labelKey(c), lang),
                             QStringLiteral("packageFilter-") + clinic::rawValue(c), m_category == c});
    m_chips->setRows(chips);

    // After the popular-first sort the first popular package becomes the featured card, further
    // popular ones are dropped, and the rest fill the carousel in catalogue order.
    const QList<ServicePackage> visible = sortPackagesPopularFirst(packagesInCategory(m_category));
    QList<PackageCard> featured;
    QList<PackageCard> others;
    for (const ServicePackage &p : visible) {
        if (p.isPopular) {
            if (featured.isEmpty())
                featured.append(packageCard(p, lang));
        } else {
            others.append(packageCard(p, lang));
        }
    }
    // Derived values are sampled before the models change so signals fire only when the result
    // differs: going from 3 others to 2 keeps showsCarousel true and emits no packagesChanged.
    const bool carouselBefore = showsCarousel();
    const bool singleBefore = showsSingleOther();
    const QString counterBefore = carouselCounter();
    m_featured->setRows(featured);
    m_others->setRows(others);
    if (carouselBefore != showsCarousel() || singleBefore != showsSingleOther())
        emit packagesChanged();
    if (counterBefore != carouselCounter())
        emit carouselChanged();
    // The detail re-resolves the open package in the new language and returns early when the
    // language is unchanged.
    m_detail->setLanguage(lang);
}

void ServicePackagesController::setActiveCarouselPackageID(const QString &id)
{
    const std::optional<QString> next = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
    if (next == m_activeCarouselID)
        return;
    m_activeCarouselID = next;
    emit carouselChanged();
}

int ServicePackagesController::carouselIndex() const
{
    return carousel::activeIndex(m_others->ids(), m_activeCarouselID);
}

QString ServicePackagesController::carouselCounter() const
{
    return carousel::counterText(carouselIndex(), m_others->rowCount());
}

bool ServicePackagesController::carouselMoreToRight() const
{
    return carousel::hasMoreToRight(carouselIndex(), m_others->rowCount());
}

double ServicePackagesController::cardWidth(double windowWidth) const
{
    return carousel::cardWidth(windowWidth);
}

QString ServicePackagesController::dotLabel(int index) const
{
    return core::localizedFormat(QStringLiteral("packages.carousel.a11y_dot"), language(), index + 1,
                                 m_others->rowCount());
}

double ServicePackagesController::carouselOffset(double cardWidth) const
{
    return carousel::offsetForIndex(carouselIndex(), cardWidth);
}

void ServicePackagesController::carouselScrolled(double offset, double cardWidth, double maxOffset)
{
    const QStringList ids = m_others->ids();
    if (ids.isEmpty())
        return;
    // With width 300, offset 330 gives 330 / 312, rounded to card 1; at the scroll's end the last
    // card wins.
    setActiveCarouselPackageID(ids.at(carousel::indexAtOffset(offset, cardWidth, int(ids.size()), maxOffset)));
}

void ServicePackagesController::stepCarousel(int steps)
{
    const QStringList ids = m_others->ids();
    if (ids.isEmpty())
        return;
    // Clamped, so a step past either end keeps the first or last card, and the unchanged id emits
    // nothing.
    setActiveCarouselPackageID(ids.at(std::clamp(carouselIndex() + steps, 0, int(ids.size()) - 1)));
}

void ServicePackagesController::appear()
{
    if (m_screenName != QLatin1String("ServicePackages")) {
        m_screenName = QStringLiteral("ServicePackages");
        emit screenNameChanged();
    }
    // Only an unset carousel is positioned, so coming back to the screen keeps the card it showed.
    if (!m_activeCarouselID && m_others->rowCount() > 0)
        setActiveCarouselPackageID(m_others->rows().first().id);
}

void ServicePackagesController::selectCategory(const QString &raw)
{
    std::optional<ServicePackageCategory> next;
    if (!raw.isEmpty()) {
        // An unknown raw value is ignored, leaving the filter and the carousel as they were.
        next = clinic::fromRawValue<ServicePackageCategory>(raw);
        if (!next)
            return;
    }
    if (next == m_category)
        return;
    m_category = next;
    refresh();
    emit selectedCategoryChanged();
    // Set after refresh so the first card of the new list is picked; an empty list clears the
    // active id.
    setActiveCarouselPackageID(m_others->rowCount() > 0 ? m_others->rows().first().id : QString());
}

void ServicePackagesController::openPackage(const QString &id)
{
    const ServicePackage *package = clinic::findCatalogPackage(id);
    // Reopening the open package does nothing, and an unknown id leaves any open package in place.
    if (!package || (m_activePackage && m_activePackage->id == id))
        return;
    m_activePackage = *package;
    m_detail->setPackage(m_activePackage);
    emit activePackageChanged();
}

void ServicePackagesController::closePackage()
{
    if (!m_activePackage)
        return;
    // The detail keeps the package: the overlay still shows it while it leaves.
    m_activePackage.reset();
    emit activePackageChanged();
}

} // namespace vessora::packages

#include "moc_ServicePackagesController.cpp"
