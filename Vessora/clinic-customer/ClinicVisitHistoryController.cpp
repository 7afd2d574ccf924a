/*
 * Turns the facade's visit history into card rows, in the facade's order. refresh reruns on
 * visitHistoryChanged and also on sessionChanged, because whether the customer's name is shown
 * depends on whether the viewer is staff. Names are cut to name limits, summary and follow-up note
 * to card limits, and the date is formatted in the interface language.
 */
#include "ClinicVisitHistoryController.h"

#include "core/TextPreview.h"

#include "clinic-kit/ClinicDates.h"

namespace vessora::clinic_customer {

const core::ListRoles<VisitRow> &VisitRow::roles()
{
    static const core::ListRoles<VisitRow> table{
        {"key", &VisitRow::key},
        {"date", &VisitRow::date},
        {"isExample", &VisitRow::isExample},
        {"serviceTitleKey", &VisitRow::serviceTitleKey},
        {"clinicianName", &VisitRow::clinicianName},
        {"customerName", &VisitRow::customerName},
        {"summary", &VisitRow::summary},
        {"followUpNote", &VisitRow::followUpNote},
    };
    return table;
}

ClinicVisitHistoryController::ClinicVisitHistoryController(QObject *parent)
    : ClinicScreenController(parent)
{
}

void ClinicVisitHistoryController::attach(clinic::ClinicServices *clinic)
{
    connect(clinic, &clinic::ClinicServices::visitHistoryChanged, this, &ClinicVisitHistoryController::refresh);
    connect(clinic, &clinic::ClinicServices::sessionChanged, this, &ClinicVisitHistoryController::refresh);
}

void ClinicVisitHistoryController::refresh()
{
    QList<VisitRow> rows;
    if (clinic()) {
        // Read once per refresh. For non-staff viewers every row gets an empty customer name.
        const bool staff = staffViewer();
        for (const clinic::ClinicVisitRecord &v : clinic()->visitHistory()) {
            rows.append({.key = v.id,
                         .date = dates::dayMonthYear(v.visitedAt, language()),
                         .isExample = v.isExample,
                         .serviceTitleKey = v.serviceTitleKey,
                         .clinicianName = core::previewText(v.clinicianName, core::kNameTextLimits),
                         .customerName = staff ? core::previewText(v.customerName, core::kNameTextLimits) : QString(),
                         .summary = core::previewText(v.summary, core::kCardTextLimits),
                         .followUpNote = core::previewText(v.followUpNote, core::kCardTextLimits)});
        }
    }
    // Replaces all rows at once; without a facade the list becomes empty.
    m_rows.setRows(std::move(rows));
}

} // namespace vessora::clinic_customer

#include "moc_ClinicVisitHistoryController.cpp"
