#pragma once

// Package cards for a view, every text resolved in one language: the featured card, the other
// packages of the package screen, the related packages of a quiz result.

#include "clinic/ServicePackage.h"
#include "core/AppLanguage.h"

#include "core/ListModel.h"

#include <QtQml/qqmlregistration.h>

namespace vessora::packages {

struct PackageCard {
    QString id;
    QString artwork;      // artwork asset name
    QString category;     // the category's label
    QString popularBadge; // the popular badge's text
    QString title;
    QString summary;
    QString duration;
    QString price;
    bool popular = false;
    QString identifier;   // "servicePackage-" + id

    const QString &key() const { return id; }
    bool operator==(const PackageCard &) const = default;
    static const core::ListRoles<PackageCard> &roles();
};

PackageCard packageCard(const clinic::ServicePackage &package, core::AppLanguage language);

class PackageCardModel : public VESSORA_LIST_MODEL(PackageCard) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screens")
public:
    using ListModel::ListModel;

    QStringList ids() const;
};

} // namespace vessora::packages
