#pragma once

// The staff chat inbox: one row per loaded chat thread, in the facade's order (newest activity
// first), with the customer, the last message's preview, the phone and time, and the urgent mark.

#include "clinic-kit/ClinicScreenController.h"
#include "core/RowListModel.h"

namespace vessora::clinic_customer {

class ClinicChatInboxController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Rows: key (thread id), identifier ("chatThread-" + id), customerName, preview, phoneTime,
    // isUrgent.
    Q_PROPERTY(vessora::core::RowListModel *threads READ threads CONSTANT)

public:
    explicit ClinicChatInboxController(QObject *parent = nullptr);
    core::RowListModel *threads() { return &m_rows; }

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    core::RowListModel m_rows;
};

} // namespace vessora::clinic_customer
