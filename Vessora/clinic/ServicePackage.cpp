/*
 * Builds the fixed service-package catalogue. makePackage() turns a short key word into every
 * localisation key of a package. A static list in catalog() holds the four results for the life of
 * the program, and findCatalogPackage() scans that list by id. The kCatalogKeys array repeats the
 * same keys as literals for string extraction, so a key word changed in catalog() must be changed
 * there too.
 */
#include "clinic/ServicePackage.h"

#include <QtGlobal>

namespace vessora::clinic {

// Delegates to enumLabelKey, which uses the EnumInfo prefix and the empty suffix declared for this
// enum.
QString labelKey(ServicePackageCategory category)
{
    return enumLabelKey(category);
}

namespace {

// Every key of a package is "packages.item." + its key word + a suffix.
ServicePackage makePackage(const char *id, ServicePackageCategory category, const char *symbol, const char *word,
                           bool popular)
{
    // For the word "hormone" this is "packages.item.hormone", which gives keys such as
    // "packages.item.hormone.title".
    const QString base = QStringLiteral("packages.item.") + QLatin1String(word);
    ServicePackage p;
    p.id = QLatin1String(id);
    p.category = category;
    p.symbol = QLatin1String(symbol);
    p.titleKey = base + QStringLiteral(".title");
    p.summaryKey = base + QStringLiteral(".summary");
    p.durationKey = base + QStringLiteral(".duration");
    p.priceKey = base + QStringLiteral(".price");
    p.audienceKey = base + QStringLiteral(".audience");
    // Every package gets exactly three highlight keys, h1 to h3.
    p.highlightKeys = {base + QStringLiteral(".h1"), base + QStringLiteral(".h2"), base + QStringLiteral(".h3")};
    // Every catalogue entry is flagged as an example; only isPopular differs between entries.
    p.isExample = true;
    p.isPopular = popular;
    return p;
}

// The keys in full, so the string-table check sees each of them.
[[maybe_unused]] constexpr const char *kCatalogKeys[] = {
    QT_TRID_NOOP("packages.item.essential.title"),  QT_TRID_NOOP("packages.item.essential.summary"),
    QT_TRID_NOOP("packages.item.essential.duration"), QT_TRID_NOOP("packages.item.essential.price"),
    QT_TRID_NOOP("packages.item.essential.audience"), QT_TRID_NOOP("packages.item.essential.h1"),
    QT_TRID_NOOP("packages.item.essential.h2"),     QT_TRID_NOOP("packages.item.essential.h3"),
    QT_TRID_NOOP("packages.item.hormone.title"),    QT_TRID_NOOP("packages.item.hormone.summary"),
    QT_TRID_NOOP("packages.item.hormone.duration"), QT_TRID_NOOP("packages.item.hormone.price"),
    QT_TRID_NOOP("packages.item.hormone.audience"), QT_TRID_NOOP("packages.item.hormone.h1"),
    QT_TRID_NOOP("packages.item.hormone.h2"),       QT_TRID_NOOP("packages.item.hormone.h3"),
    QT_TRID_NOOP("packages.item.pelvic.title"),     QT_TRID_NOOP("packages.item.pelvic.summary"),
    QT_TRID_NOOP("packages.item.pelvic.duration"),  QT_TRID_NOOP("packages.item.pelvic.price"),
    QT_TRID_NOOP("packages.item.pelvic.audience"),  QT_TRID_NOOP("packages.item.pelvic.h1"),
    QT_TRID_NOOP("packages.item.pelvic.h2"),        QT_TRID_NOOP("packages.item.pelvic.h3"),
    QT_TRID_NOOP("packages.item.consult.title"),    QT_TRID_NOOP("packages.item.consult.summary"),
    QT_TRID_NOOP("packages.item.consult.duration"), QT_TRID_NOOP("packages.item.consult.price"),
    QT_TRID_NOOP("packages.item.consult.audience"), QT_TRID_NOOP("packages.item.consult.h1"),
    QT_TRID_NOOP("packages.item.consult.h2"),       QT_TRID_NOOP("packages.item.consult.h3"),
};

} // namespace

// The order here is the order callers see, and findCatalogPackage returns the first entry that
// matches.
const QList<ServicePackage> &ServicePackage::catalog()
{
    // A function-local static: initialised once, safe when first used from two threads.
    static const QList<ServicePackage> list = {
        makePackage("essential-gyne-check", ServicePackageCategory::screening, "heart.text.square", "essential", false),
        makePackage("cycle-hormone-balance", ServicePackageCategory::balance, "sparkles", "hormone", true),
        makePackage("period-comfort-pelvic", ServicePackageCategory::recovery, "leaf", "pelvic", false),
        makePackage("personal-care-consult", ServicePackageCategory::consultation, "person.2.wave.2", "consult", false),
    };
    return list;
}

// The pointer aims into the static list, so it stays valid for the life of the program. Ids are
// matched exactly: the key word "hormone" finds nothing, while "cycle-hormone-balance" finds the
// second package.
const ServicePackage *findCatalogPackage(const QString &id)
{
    for (const ServicePackage &p : ServicePackage::catalog())
        if (p.id == id)
            return &p;
    // No match, including an empty id, gives nullptr.
    return nullptr;
}

} // namespace vessora::clinic
