/*
 * Builds the pipeline's cards and the roles that turn a card into the values the view reads.
 * setCustomers keeps the customers that pass the optional status filter, in the store's order.
 * Each card records its customer's index into the shared list instead of a copy of the record. The
 * model receives the cards through setRows, and each role lambda reads the record through
 * customer() only when the view asks for that role.
 */
#include "clinic-staff/CustomerPipelineModel.h"

#include "core/TextPreview.h"

namespace vessora::clinic_staff {

using namespace vessora::clinic;

const core::ListRoles<CustomerPipelineCard> &CustomerPipelineCard::roles()
{
    using Card = CustomerPipelineCard;
    // A function-local static, so the table is built on the first call and then shared by every
    // card model.
    static const core::ListRoles<Card> table{
        {"key", [](const Card &card) { return card.customer().id; }},
        {"identifier", [](const Card &card) { return QStringLiteral("crmEdit-") + card.customer().id; }},
        {"fullName", [](const Card &card) { return core::previewText(card.customer().fullName, core::kNameTextLimits); }},
        {"contactLine",
         [](const Card &card) {
             // The phone preview, a middle dot, then the birthday prefix key formatted with
             // birthdayMMDD in the card's language.
             return core::previewText(card.customer().phone, core::kNameTextLimits) + QStringLiteral(" · ")
                    + core::localizedFormat(QStringLiteral("clinic.crm.birthday_prefix"), card.language,
                                            card.customer().birthdayMMDD);
         }},
        {"statusKey", [](const Card &card) { return labelKey(card.customer().status); }},
        {"statusHighlighted",
         [](const Card &card) {
             // Only inService and followUp are highlighted; every other status shows plain.
             return card.customer().status == CustomerPipelineStatus::inService
                    || card.customer().status == CustomerPipelineStatus::followUp;
         }},
        {"assignedStaffName",
         [](const Card &card) { return core::previewText(card.customer().assignedStaffName, core::kNameTextLimits); }},
        // The whole notes are in the edit sheet, one tap away.
        {"staffNotes", [](const Card &card) { return core::previewText(card.customer().staffNotes, core::kCardTextLimits); }},
        {"showsNotes", [](const Card &card) { return !card.customer().staffNotes.isEmpty(); }},
    };
    return table;
}

void CustomerPipelineModel::setCustomers(const QList<CustomerProfileRecord> &customers,
                                         std::optional<CustomerPipelineStatus> filter, core::AppLanguage language)
{
    QList<CustomerPipelineCard> cards;
    for (qsizetype i = 0; i < customers.size(); ++i) {
        // An empty filter keeps every customer, otherwise only an equal status. For example,
        // filter followUp over statuses [newLead, followUp, followUp] gives cards with index 1 and
        // 2.
        if (!filter || customers.at(i).status == *filter)
            cards.append({customers, i, language});
    }
    setRows(std::move(cards));
}

} // namespace vessora::clinic_staff

#include "moc_CustomerPipelineModel.cpp"
