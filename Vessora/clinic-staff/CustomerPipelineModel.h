#pragma once

// The customer pipeline's cards: the customers of one status (or all of them) in the store's
// order. A card holds the store's list (shared, not copied) and its customer's place in it, and
// makes its texts when the view asks for them, so a store of any size costs one list handle a
// customer until its card is on screen. The roles: key, identifier, fullName, contactLine,
// statusKey, statusHighlighted, assignedStaffName, staffNotes, showsNotes.

#include "clinic/ClinicRecords.h"
#include "core/AppLanguage.h"
#include "core/ListModel.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::clinic_staff {

struct CustomerPipelineCard {
    QList<clinic::CustomerProfileRecord> customers; // the store's list, shared
    qsizetype index = 0;
    core::AppLanguage language = core::kDefaultLanguage;

    const clinic::CustomerProfileRecord &customer() const { return customers.at(index); }
    const QString &key() const { return customer().id; }
    // Cards are equal when they show the same record in the same language.
    friend bool operator==(const CustomerPipelineCard &a, const CustomerPipelineCard &b)
    {
        return a.language == b.language && a.customer() == b.customer();
    }
    static const core::ListRoles<CustomerPipelineCard> &roles();
};

class CustomerPipelineModel : public VESSORA_LIST_MODEL(CustomerPipelineCard) {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using ListModel::ListModel;

    // `customers` is the store's list; `filter` keeps one status.
    void setCustomers(const QList<clinic::CustomerProfileRecord> &customers,
                      std::optional<clinic::CustomerPipelineStatus> filter, core::AppLanguage language);
};

} // namespace vessora::clinic_staff
