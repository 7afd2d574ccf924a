#pragma once

// The nine clinic screens a customer reaches from the Today screen, in the order of their tiles:
// the first nine of the navigator's destinations. The raw value (the case name) names the
// destination in the tile's accessibility identifier ("clinicEntry-" + raw value) and in the
// clinic section's rows.

#include "core/Navigator.h"

#include <QString>

#include <array>
#include <optional>

namespace vessora::tracking {

using CustomerClinicDestination = core::Navigator::Destination;

// Every case in declaration order.
const std::array<CustomerClinicDestination, 9> &allCustomerClinicDestinations();

// The case name, e.g. "examCalendar"; an empty text for a destination outside the nine.
QString rawValue(CustomerClinicDestination destination);
// Exactly one of the nine raw values (case-sensitive); any other text gives nothing.
std::optional<CustomerClinicDestination> customerClinicDestinationFromRaw(const QString &raw);

// The tile's title key ("clinic.entry.exam_calendar") and platform symbol name; empty texts for a
// destination outside the nine.
QString titleKey(CustomerClinicDestination destination);
QString symbolName(CustomerClinicDestination destination);

} // namespace vessora::tracking
