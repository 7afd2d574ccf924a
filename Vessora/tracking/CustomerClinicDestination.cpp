/*
 * Maps each clinic destination to its raw string, title key and symbol name through one nine-row
 * table, and maps a raw string back to its destination. Every lookup scans the table in order. A
 * destination or raw string not found in it gives an empty string or nullopt. The table's order is
 * also the order allCustomerClinicDestinations returns.
 */
#include "tracking/CustomerClinicDestination.h"

namespace vessora::tracking {

namespace {

struct DestinationTileRow {
    CustomerClinicDestination destination;
    const char *raw;
    const char *titleKey;
    const char *symbol;
};

// The raw strings are the table's own, not the enum names: VisitHistory is stored as "history".
// All nine raw strings differ, so rawValue and customerClinicDestinationFromRaw round-trip for
// each row.
constexpr std::array<DestinationTileRow, 9> kDestinationTileRows{{
    {CustomerClinicDestination::PreRegistration, "preRegistration", "clinic.entry.prereg", "doc.badge.plus"},
    {CustomerClinicDestination::Booking, "booking", "clinic.entry.booking", "calendar.badge.plus"},
    {CustomerClinicDestination::Appointments, "appointments", "clinic.entry.appointments", "clock.badge.checkmark"},
    {CustomerClinicDestination::ExamCalendar, "examCalendar", "clinic.entry.exam_calendar",
     "calendar.day.timeline.left"},
    {CustomerClinicDestination::Chat, "chat", "clinic.entry.chat", "bubble.left.and.exclamationmark.bubble.right"},
    {CustomerClinicDestination::VisitHistory, "history", "clinic.entry.history", "text.book.closed"},
    {CustomerClinicDestination::DailyStatus, "dailyStatus", "clinic.entry.daily_status", "heart.text.clipboard"},
    {CustomerClinicDestination::Orders, "orders", "clinic.entry.orders", "bag.badge.checkmark"},
    {CustomerClinicDestination::Care, "care", "clinic.entry.care", "hands.and.sparkles"},
}};

const DestinationTileRow *destinationTileRowOf(CustomerClinicDestination destination)
{
    for (const DestinationTileRow &row : kDestinationTileRows) {
        if (row.destination == destination)
            return &row;
    }
    return nullptr;
}

} // namespace

const std::array<CustomerClinicDestination, 9> &allCustomerClinicDestinations()
{
    // Built once from the table on the first call, so it follows the table's row order.
    static const std::array<CustomerClinicDestination, 9> all = [] {
        std::array<CustomerClinicDestination, 9> out{};
        for (std::size_t i = 0; i < kDestinationTileRows.size(); ++i)
            out[i] = kDestinationTileRows[i].destination;
        return out;
    }();
    return all;
}

QString rawValue(CustomerClinicDestination destination)
{
    const DestinationTileRow *row = destinationTileRowOf(destination);
    return row ? QString::fromLatin1(row->raw) : QString();
}

std::optional<CustomerClinicDestination> customerClinicDestinationFromRaw(const QString &raw)
{
    for (const DestinationTileRow &row : kDestinationTileRows) {
        // Matching is exact and case-sensitive; there is no trimming or other normalisation.
        if (raw == QLatin1String(row.raw))
            return row.destination;
    }
    return std::nullopt;
}

QString titleKey(CustomerClinicDestination destination)
{
    const DestinationTileRow *row = destinationTileRowOf(destination);
    return row ? QString::fromLatin1(row->titleKey) : QString();
}

QString symbolName(CustomerClinicDestination destination)
{
    const DestinationTileRow *row = destinationTileRowOf(destination);
    return row ? QString::fromLatin1(row->symbol) : QString();
}

} // namespace vessora::tracking
