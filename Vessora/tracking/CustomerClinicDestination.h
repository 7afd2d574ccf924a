#pragma once

// The nine clinic screens a customer reaches from the Today screen, in the order of their tiles.
// The raw value (the case name) names the destination everywhere: the router's screen, the
// tile's accessibility identifier ("clinicEntry-" + raw value) and QML.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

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

// The nine cases for QML, where an enumerator starts with a capital letter: the same order and
// values (CustomerClinicScreen.Chat is CustomerClinicDestination::chat). The Today screen asks
// the home shell for one of these screens.
namespace CustomerClinicScreen {
Q_NAMESPACE
QML_ELEMENT
enum Screen { PreRegistration, Booking, Appointments, ExamCalendar, Chat, History, DailyStatus, Orders, Care };
Q_ENUM_NS(Screen)
} // namespace CustomerClinicScreen

// The QML value of a case.
constexpr int screenOf(CustomerClinicDestination destination)
{
    return int(destination);
}
static_assert(screenOf(CustomerClinicDestination::preRegistration) == CustomerClinicScreen::PreRegistration);
static_assert(screenOf(CustomerClinicDestination::care) == CustomerClinicScreen::Care);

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
