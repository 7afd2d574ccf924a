#include "tracking/CustomerClinicDestination.h"

namespace vessora::tracking {

namespace {

struct Row {
    CustomerClinicDestination destination;
    const char *raw;
    const char *titleKey;
    const char *symbol;
};

constexpr std::array<Row, 9> kRows{{
    {CustomerClinicDestination::preRegistration, "preRegistration", "clinic.entry.prereg", "doc.badge.plus"},
    {CustomerClinicDestination::booking, "booking", "clinic.entry.booking", "calendar.badge.plus"},
    {CustomerClinicDestination::appointments, "appointments", "clinic.entry.appointments", "clock.badge.checkmark"},
    {CustomerClinicDestination::examCalendar, "examCalendar", "clinic.entry.exam_calendar",
     "calendar.day.timeline.left"},
    {CustomerClinicDestination::chat, "chat", "clinic.entry.chat", "bubble.left.and.exclamationmark.bubble.right"},
    {CustomerClinicDestination::history, "history", "clinic.entry.history", "text.book.closed"},
    {CustomerClinicDestination::dailyStatus, "dailyStatus", "clinic.entry.daily_status", "heart.text.clipboard"},
    {CustomerClinicDestination::orders, "orders", "clinic.entry.orders", "bag.badge.checkmark"},
    {CustomerClinicDestination::care, "care", "clinic.entry.care", "hands.and.sparkles"},
}};

const Row &rowOf(CustomerClinicDestination destination)
{
    return kRows[std::size_t(destination)];
}

} // namespace

const std::array<CustomerClinicDestination, 9> &allCustomerClinicDestinations()
{
    static const std::array<CustomerClinicDestination, 9> all = [] {
        std::array<CustomerClinicDestination, 9> out{};
        for (std::size_t i = 0; i < kRows.size(); ++i)
            out[i] = kRows[i].destination;
        return out;
    }();
    return all;
}

QString rawValue(CustomerClinicDestination destination)
{
    return QString::fromLatin1(rowOf(destination).raw);
}

std::optional<CustomerClinicDestination> customerClinicDestinationFromRaw(const QString &raw)
{
    for (const Row &row : kRows) {
        if (raw == QLatin1String(row.raw))
            return row.destination;
    }
    return std::nullopt;
}

QString titleKey(CustomerClinicDestination destination)
{
    return QString::fromLatin1(rowOf(destination).titleKey);
}

QString symbolName(CustomerClinicDestination destination)
{
    return QString::fromLatin1(rowOf(destination).symbol);
}

} // namespace vessora::tracking

#include "moc_CustomerClinicDestination.cpp"
