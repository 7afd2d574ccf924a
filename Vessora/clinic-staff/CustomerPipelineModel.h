#pragma once

// The customer pipeline's cards: the customers of one status (or all of them) in the store's
// order, each card's texts made when the view asks for them, so a store of any size costs one
// index a customer until its card is on screen. The roles are those of a screen row: key,
// identifier, fullName, contactLine, statusKey, statusHighlighted, assignedStaffName, staffNotes,
// showsNotes.
//
// setCustomers() says nothing when nothing shown changes; the same customers in the same order
// change in place (a card keeps its state), any other change resets the list.

#include "clinic/ClinicRecords.h"
#include "core/AppLanguage.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace vessora::clinic_staff {

class CustomerPipelineModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    // `customers` is the store's list (shared, not copied); `filter` keeps one status.
    void setCustomers(const QList<clinic::CustomerProfileRecord> &customers,
                      std::optional<clinic::CustomerPipelineStatus> filter, core::AppLanguage language);

    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // One card's values by role name (empty out of range), for QML and tests.
    Q_INVOKABLE QVariantMap row(int index) const;
    QList<QVariantMap> rows() const;

signals:
    void countChanged();

private:
    QVariant value(const clinic::CustomerProfileRecord &customer, int role) const;

    QList<clinic::CustomerProfileRecord> m_customers;
    // Indexes into m_customers of the customers shown, in order.
    std::vector<qsizetype> m_rows;
    core::AppLanguage m_language = core::kDefaultLanguage;
};

} // namespace vessora::clinic_staff
