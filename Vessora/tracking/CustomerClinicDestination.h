#pragma once

// The nine clinic screens a customer reaches from the Today screen, in the order of their tiles.
// The raw value (the case name) names the destination everywhere: the router's screen, the
// tile's accessibility identifier ("clinicEntry-" + raw value) and QML.

#include <QString>

#include <array>
#include <optional>

namespace vessora::tracking {

enum class CustomerClinicDestination {
    preRegistration,
    booking,
    appointments,
    examCalendar,
    chat,
    history,
    dailyStatus,
    orders,
    care,
};

// Every case in declaration order.
const std::array<CustomerClinicDestination, 9> &allCustomerClinicDestinations();

// The case name, e.g. "examCalendar".
QString rawValue(CustomerClinicDestination destination);
// Exactly one of the nine raw values (case-sensitive); any other text gives nothing.
std::optional<CustomerClinicDestination> customerClinicDestinationFromRaw(const QString &raw);

// The tile's title key ("clinic.entry.exam_calendar") and platform symbol name.
QString titleKey(CustomerClinicDestination destination);
QString symbolName(CustomerClinicDestination destination);

} // namespace vessora::tracking
