/*
 * Turns the facade's chat threads into inbox rows: attach ties chatThreadsChanged to refresh, and
 * each refresh rebuilds the whole row list in the facade's order and hands it to the model in one
 * step.
 */
#include "ClinicChatInboxController.h"

#include "core/TextPreview.h"

#include "clinic-kit/ClinicDates.h"

namespace vessora::clinic_customer {

const core::ListRoles<ChatThreadRow> &ChatThreadRow::roles()
{
    // Maps each QML role name to a row field; the function-local static is built on the first call
    // and shared after that.
    static const core::ListRoles<ChatThreadRow> table{
        {"key", &ChatThreadRow::key},
        {"identifier", &ChatThreadRow::identifier},
        {"customerName", &ChatThreadRow::customerName},
        {"preview", &ChatThreadRow::preview},
        {"phoneTime", &ChatThreadRow::phoneTime},
        {"isUrgent", &ChatThreadRow::isUrgent},
    };
    return table;
}

ClinicChatInboxController::ClinicChatInboxController(QObject *parent)
    : ClinicScreenController(parent)
{
}

void ClinicChatInboxController::attach(clinic::ClinicServices *clinic)
{
    connect(clinic, &clinic::ClinicServices::chatThreadsChanged, this, &ClinicChatInboxController::refresh);
}

void ClinicChatInboxController::refresh()
{
    QList<ChatThreadRow> rows;
    // Without a facade the list is replaced by an empty one rather than left as it was.
    if (clinic()) {
        rows.reserve(clinic()->chatThreads().size());
        for (const clinic::ChatThread &t : clinic()->chatThreads()) {
            // phoneTime joins the shortened phone and the last message's time in the interface
            // language, e.g. a phone P and 9:30 give "P · 9:30 AM" in English.
            rows.append({.key = t.id,
                         .identifier = QStringLiteral("chatThread-") + t.id,
                         .customerName = core::previewText(t.customerName, core::kNameTextLimits),
                         .preview = core::previewText(t.lastMessagePreview, core::kCardTextLimits),
                         .phoneTime =
                             core::previewText(t.customerPhone, core::kNameTextLimits) + QStringLiteral(" · ") + dates::time(t.lastMessageAt, language()),
                         .isUrgent = t.isUrgent});
        }
    }
    m_rows.setRows(std::move(rows));
}

} // namespace vessora::clinic_customer

#include "moc_ClinicChatInboxController.cpp"
