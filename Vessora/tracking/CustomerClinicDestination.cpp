#include "tracking/CustomerClinicDestination.h"

namespace vessora::tracking {

namespace {

struct ClinicTileRow {
    CustomerClinicDestination destination;
    const char *raw;
    const char *titleKey;
    const char *symbol;
};

constexpr std::array<ClinicTileRow, 9> kClinicTileRows{{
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

const ClinicTileRow *clinicTileRowOf(CustomerClinicDestination destination)
{
    for (const ClinicTileRow &row : kClinicTileRows) {
        if (row.destination == destination)
            return &row;
    }
    return nullptr;
}

} // namespace

const std::array<CustomerClinicDestination, 9> &allCustomerClinicDestinations()
{
    static const std::array<CustomerClinicDestination, 9> all = [] {
        std::array<CustomerClinicDestination, 9> out{};
        for (std::size_t i = 0; i < kClinicTileRows.size(); ++i)
            out[i] = kClinicTileRows[i].destination;
        return out;
    }();
    return all;
}

QString rawValue(CustomerClinicDestination destination)
{
    const ClinicTileRow *row = clinicTileRowOf(destination);
    return row ? QString::fromLatin1(row->raw) : QString();
}

std::optional<CustomerClinicDestination> customerClinicDestinationFromRaw(const QString &raw)
{
    for (const ClinicTileRow &row : kClinicTileRows) {
        if (raw == QLatin1String(row.raw))
            return row.destination;
    }
    return std::nullopt;
}

QString titleKey(CustomerClinicDestination destination)
{
    const ClinicTileRow *row = clinicTileRowOf(destination);
    return row ? QString::fromLatin1(row->titleKey) : QString();
}

QString symbolName(CustomerClinicDestination destination)
{
    const ClinicTileRow *row = clinicTileRowOf(destination);
    return row ? QString::fromLatin1(row->symbol) : QString();
}

} // namespace vessora::tracking
