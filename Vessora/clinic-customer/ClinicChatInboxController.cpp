#include "ClinicChatInboxController.h"

#include "clinic-kit/ClinicDates.h"

namespace vessora::clinic_customer {

ClinicChatInboxController::ClinicChatInboxController(QObject *parent)
    : ClinicScreenController(parent)
    , m_rows({QStringLiteral("key"), QStringLiteral("identifier"), QStringLiteral("customerName"),
              QStringLiteral("preview"), QStringLiteral("phoneTime"), QStringLiteral("isUrgent")})
{
}

void ClinicChatInboxController::attach(clinic::ClinicServices *clinic)
{
    connect(clinic, &clinic::ClinicServices::chatThreadsChanged, this, &ClinicChatInboxController::refresh);
}

void ClinicChatInboxController::refresh()
{
    QList<QVariantMap> rows;
    if (clinic()) {
        for (const clinic::ChatThread &t : clinic()->chatThreads()) {
            rows.append({{QStringLiteral("key"), t.id},
                         {QStringLiteral("identifier"), QStringLiteral("chatThread-") + t.id},
                         {QStringLiteral("customerName"), t.customerName},
                         {QStringLiteral("preview"), t.lastMessagePreview},
                         {QStringLiteral("phoneTime"),
                          t.customerPhone + QStringLiteral(" · ") + dates::time(t.lastMessageAt, language())},
                         {QStringLiteral("isUrgent"), t.isUrgent}});
        }
    }
    m_rows.setRows(std::move(rows));
}

} // namespace vessora::clinic_customer

#include "moc_ClinicChatInboxController.cpp"
