#pragma once

// The visit history: one card per loaded visit in the facade's order (newest first), with the
// visit date, the sample mark, the service, the clinician, the customer for staff, the summary
// and the follow-up note when there is one.

#include "clinic-kit/ClinicScreenController.h"
#include "core/RowListModel.h"

namespace vessora::clinic_customer {

class ClinicVisitHistoryController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Rows: key, date, isExample, serviceTitleKey, clinicianName, customerName (staff only;
    // empty otherwise), summary, followUpNote (empty: no follow-up line).
    Q_PROPERTY(vessora::core::RowListModel *visits READ visits CONSTANT)

public:
    explicit ClinicVisitHistoryController(QObject *parent = nullptr);
    core::RowListModel *visits() { return &m_rows; }

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    core::RowListModel m_rows;
};

} // namespace vessora::clinic_customer
