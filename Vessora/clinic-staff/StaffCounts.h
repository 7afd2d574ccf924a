#pragma once

// The staff pages' numbers over the clinic facade's lists: the queue home's four counters and
// its queue, and the hub rows' counts.

#include "clinic/ClinicRecords.h"

#include <QList>

namespace vessora::clinic_staff {

struct StaffCounters {
    int activeAppointments = 0; // pending or confirmed
    int customers = 0;
    int pendingReminders = 0;   // not completed
    int unreadChat = 0;         // unreadForStaff summed over the threads

    bool operator==(const StaffCounters &) const = default;
};

StaffCounters staffCounters(const QList<clinic::ClinicAppointment> &appointments,
                            const QList<clinic::CustomerProfileRecord> &customers,
                            const QList<clinic::ClinicReminder> &reminders,
                            const QList<clinic::ChatThread> &threads);

// The first four appointments in the list's own order (all when fewer).
QList<clinic::ClinicAppointment> staffQueue(const QList<clinic::ClinicAppointment> &appointments);

inline constexpr int kStaffQueueLength = 4;

} // namespace vessora::clinic_staff
