#pragma once

// The visit history: one card per loaded visit in the facade's order (newest first), with the
// visit date, the sample mark, the service, the clinician, the customer for staff, the summary
// and the follow-up note when there is one.

#include "clinic-kit/ClinicScreenController.h"
#include "core/ListModel.h"

namespace vessora::clinic_customer {

// One visit card.
struct VisitRow {
    QString key; // the visit's id
    QString date;
    bool isExample = false;
    QString serviceTitleKey;
    QString clinicianName;
    QString customerName; // staff only; empty otherwise
    QString summary;
    QString followUpNote; // empty: no follow-up line
    friend bool operator==(const VisitRow &, const VisitRow &) = default;
    static const core::ListRoles<VisitRow> &roles();
};

class ClinicVisitHistoryController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vessora::core::ListModelBase *visits READ visits CONSTANT)

public:
    explicit ClinicVisitHistoryController(QObject *parent = nullptr);
    core::ListModel<VisitRow> *visits() { return &m_rows; }

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    core::ListModel<VisitRow> m_rows;
};

} // namespace vessora::clinic_customer
