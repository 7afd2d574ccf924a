#pragma once

// Queries over the built-in package catalogue used by the package screen and the quiz result:
// by category, by a list of ids, popular first (each package's artwork is the design layer's).

#include "clinic/ServicePackage.h"
#include "design/LUMAEArtworkAsset.h"

#include <optional>

namespace vessora::packages {

using design::packageArtwork;
using clinic::ServicePackage;
using clinic::ServicePackageCategory;

// No category: the whole catalogue unchanged; otherwise its packages of that category, in
// catalogue order.
QList<ServicePackage> packagesInCategory(std::optional<ServicePackageCategory> category);
// The catalogue packages with those ids, in the order of the list; unknown ids are skipped and
// an id listed twice gives its package twice.
QList<ServicePackage> packagesWithIDs(const QStringList &ids);
// Popular packages first; a stable sort, so each group keeps its order.
QList<ServicePackage> sortPackagesPopularFirst(QList<ServicePackage> packages);

} // namespace vessora::packages
