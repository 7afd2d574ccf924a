#pragma once

// The session arithmetic of a package order: how full its progress bar is, and what the
// add-session and mark-completed actions send.

#include "clinic/ClinicRecords.h"

namespace vessora::clinic_staff {

// completed / total as a fraction when total is at least 1, else 0 (not clamped).
double orderProgressFraction(qint64 completedSessions, qint64 totalSessions);

struct OrderChange {
    clinic::OrderStatus status = clinic::OrderStatus::inProgress;
    qint64 completedSessions = 0;

    bool operator==(const OrderChange &) const = default;
};

// One more session: min(total, completed + 1), completed once that reaches the total, else in
// progress (whatever the status was). Only offered while completed < total.
OrderChange addSessionChange(const clinic::ClinicOrder &order);
bool canAddSession(const clinic::ClinicOrder &order);
// Marks the order done: completed with every session.
OrderChange markCompletedChange(const clinic::ClinicOrder &order);

} // namespace vessora::clinic_staff
