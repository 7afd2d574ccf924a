/*
 * Derives the staff dashboard's counters and appointment queue from the clinic's lists, one pass
 * over each list and without state.
 */
#include "clinic-staff/StaffCounts.h"

namespace vessora::clinic_staff {

using namespace vessora::clinic;

StaffCounters staffCounters(const QList<ClinicAppointment> &appointments, const QList<CustomerProfileRecord> &customers,
                            const QList<ClinicReminder> &reminders, const QList<ChatThread> &threads)
{
    StaffCounters out;
    // Only pending and confirmed appointments count as active.
    for (const ClinicAppointment &a : appointments)
        if (a.status == AppointmentStatus::pending || a.status == AppointmentStatus::confirmed)
            ++out.activeAppointments;
    out.customers = int(customers.size());
    for (const ClinicReminder &r : reminders)
        if (!r.completed)
            ++out.pendingReminders;
    for (const ChatThread &t : threads)
        out.unreadChat += t.unreadForStaff;
    return out;
}

QList<ClinicAppointment> staffQueue(const QList<ClinicAppointment> &appointments)
{
    // The first kStaffQueueLength appointments in the given order, or all of them when there are
    // fewer.
    return appointments.mid(0, kStaffQueueLength);
}

} // namespace vessora::clinic_staff
