#include "ClinicVisitHistoryController.h"

#include "clinic-kit/ClinicDates.h"

namespace vessora::clinic_customer {

ClinicVisitHistoryController::ClinicVisitHistoryController(QObject *parent)
    : ClinicScreenController(parent)
    , m_rows({QStringLiteral("key"), QStringLiteral("date"), QStringLiteral("isExample"),
              QStringLiteral("serviceTitleKey"), QStringLiteral("clinicianName"), QStringLiteral("customerName"),
              QStringLiteral("summary"), QStringLiteral("followUpNote")})
{
}

void ClinicVisitHistoryController::attach(clinic::ClinicServices *clinic)
{
    connect(clinic, &clinic::ClinicServices::visitHistoryChanged, this, &ClinicVisitHistoryController::refresh);
    connect(clinic, &clinic::ClinicServices::sessionChanged, this, &ClinicVisitHistoryController::refresh);
}

void ClinicVisitHistoryController::refresh()
{
    QList<QVariantMap> rows;
    if (clinic()) {
        const bool staff = staffViewer();
        for (const clinic::ClinicVisitRecord &v : clinic()->visitHistory()) {
            rows.append({{QStringLiteral("key"), v.id},
                         {QStringLiteral("date"), dates::dayMonthYear(v.visitedAt, language())},
                         {QStringLiteral("isExample"), v.isExample},
                         {QStringLiteral("serviceTitleKey"), v.serviceTitleKey},
                         {QStringLiteral("clinicianName"), v.clinicianName},
                         {QStringLiteral("customerName"), staff ? v.customerName : QString()},
                         {QStringLiteral("summary"), v.summary},
                         {QStringLiteral("followUpNote"), v.followUpNote}});
        }
    }
    m_rows.setRows(std::move(rows));
}

} // namespace vessora::clinic_customer

#include "moc_ClinicVisitHistoryController.cpp"
