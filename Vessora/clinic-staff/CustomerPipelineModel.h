#pragma once

// The customer pipeline's cards: the customers of one status (or all of them) in the store's
// order. A card holds its customer's record (shared with the store's list, not copied) and makes
// its texts when the view asks for them, so a store of any size costs one record handle a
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
    clinic::CustomerProfileRecord customer;
    core::AppLanguage language = core::kDefaultLanguage;

    const QString &key() const { return customer.id; }
    friend bool operator==(const CustomerPipelineCard &, const CustomerPipelineCard &) = default;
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
