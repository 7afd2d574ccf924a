#pragma once

// Package cards for a view, every text resolved in one language: the featured card, the other
// packages of the package screen, the related packages of a quiz result.

#include "clinic/ServicePackage.h"
#include "core/AppLanguage.h"

#include <QAbstractListModel>
#include <QList>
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

    bool operator==(const PackageCard &) const = default;
};

PackageCard packageCard(const clinic::ServicePackage &package, core::AppLanguage language);

class PackageCardModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screens")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        ArtworkRole,
        CategoryRole,
        PopularBadgeRole,
        TitleRole,
        SummaryRole,
        DurationRole,
        PriceRole,
        PopularRole,
        IdentifierRole
    };

    explicit PackageCardModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<PackageCard> &cards() const { return m_cards; }
    QStringList ids() const;
    void setCards(const QList<PackageCard> &cards);

signals:
    void countChanged();

private:
    QList<PackageCard> m_cards;
};

} // namespace vessora::packages
