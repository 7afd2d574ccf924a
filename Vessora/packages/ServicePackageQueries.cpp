/*
 * Filters and orders copies of the built-in catalogue; none of these functions changes the
 * catalogue itself.
 */
#include "packages/ServicePackageQueries.h"

#include <QHash>

#include <algorithm>

namespace vessora::packages {

QList<ServicePackage> packagesInCategory(std::optional<ServicePackageCategory> category)
{
    const QList<ServicePackage> &catalog = ServicePackage::catalog();
    if (!category)
        return catalog;
    QList<ServicePackage> out;
    for (const ServicePackage &p : catalog)
        if (p.category == *category)
            out.append(p);
    return out;
}

QList<ServicePackage> packagesWithIDs(const QStringList &ids)
{
    // The index costs one hash lookup per requested id; if two catalogue packages shared an id,
    // the later one would win since insert replaces.
    QHash<QString, const ServicePackage *> index;
    for (const ServicePackage &p : ServicePackage::catalog())
        index.insert(p.id, &p);
    QList<ServicePackage> out;
    for (const QString &id : ids)
        if (const ServicePackage *p = index.value(id))
            out.append(*p);
    return out;
}

QList<ServicePackage> sortPackagesPopularFirst(QList<ServicePackage> packages)
{
    std::stable_sort(packages.begin(), packages.end(),
                     [](const ServicePackage &a, const ServicePackage &b) { return a.isPopular && !b.isPopular; });
    return packages;
}

} // namespace vessora::packages
