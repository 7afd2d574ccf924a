/*
 * Computes, without state, how full an order's bar is and the change each staff action sends.
 */
#include "clinic-staff/OrderProgress.h"

#include <algorithm>

namespace vessora::clinic_staff {

using clinic::OrderStatus;

double orderProgressFraction(qint64 completedSessions, qint64 totalSessions)
{
    // A total of 0 or less gives 0 instead of dividing by zero.
    return totalSessions >= 1 ? double(completedSessions) / double(totalSessions) : 0.0;
}

OrderChange addSessionChange(const clinic::ClinicOrder &order)
{
    const qint64 next = order.completedSessions + 1;
    // For example, 4 of 5 gives completed with 5, and 2 of 5 gives in progress with 3.
    return {next >= order.totalSessions ? OrderStatus::completed : OrderStatus::inProgress,
            std::min(order.totalSessions, next)};
}

bool canAddSession(const clinic::ClinicOrder &order)
{
    return order.completedSessions < order.totalSessions;
}

OrderChange markCompletedChange(const clinic::ClinicOrder &order)
{
    return {OrderStatus::completed, order.totalSessions};
}

} // namespace vessora::clinic_staff
