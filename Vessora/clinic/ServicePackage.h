#pragma once

// The four service packages built into the app. Every text of a package is a localisation key,
// so titles, prices and durations exist only in the string tables.

#include "clinic/ClinicJson.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vessora::clinic {

enum class ServicePackageCategory { screening, balance, recovery, consultation };

template<>
struct EnumInfo<ServicePackageCategory> {
    static constexpr std::pair<ServicePackageCategory, const char *> cases[] = {
        {ServicePackageCategory::screening, "screening"},
        {ServicePackageCategory::balance, "balance"},
        {ServicePackageCategory::recovery, "recovery"},
        {ServicePackageCategory::consultation, "consultation"},
    };
    static constexpr const char *labelPrefix = "packages.category.";
    static constexpr const char *labelSuffix = "";
};

// "packages.category." + raw text.
QString labelKey(ServicePackageCategory category);

struct ServicePackage {
    QString id;
    ServicePackageCategory category = ServicePackageCategory::screening;
    QString symbol;
    QString titleKey;
    QString summaryKey;
    QString durationKey;
    QString priceKey;
    QString audienceKey;
    QStringList highlightKeys;
    bool isExample = false;
    bool isPopular = false;

    bool operator==(const ServicePackage &) const = default;
    static constexpr auto fields()
    {
        using R = ServicePackage;
        return std::tuple{json::field("id", &R::id),
                          json::field("category", &R::category),
                          json::field("symbol", &R::symbol),
                          json::field("titleKey", &R::titleKey),
                          json::field("summaryKey", &R::summaryKey),
                          json::field("durationKey", &R::durationKey),
                          json::field("priceKey", &R::priceKey),
                          json::field("audienceKey", &R::audienceKey),
                          json::field("highlightKeys", &R::highlightKeys),
                          json::field("isExample", &R::isExample),
                          json::field("isPopular", &R::isPopular)};
    }

    // The built-in catalogue: the same four packages, in the same order, on every call. Built
    // once on first use (thread-safe), then only read.
    static const QList<ServicePackage> &catalog();
};

// The first catalogue package with that id, or nothing.
const ServicePackage *findCatalogPackage(const QString &id);

} // namespace vessora::clinic
