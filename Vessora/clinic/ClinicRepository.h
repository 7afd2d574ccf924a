#pragma once

// Every clinic operation goes through this interface. All are awaited by the caller on the main
// thread; all but currentSession can be refused with a ClinicAPIError. The local mock store
// (LocalClinicRepository) and the remote placeholder (RemoteClinicRepository) implement it.

#include "clinic/ClinicAPIError.h"
#include "clinic/ClinicRecords.h"
#include "clinic/ServicePackage.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace vessora::clinic {

class ClinicRepository {
public:
    virtual ~ClinicRepository() = default;

    // Sessions and sign-in.
    virtual QCoro::Task<std::optional<ClinicSession>> currentSession() = 0;
    virtual QCoro::Task<ClinicResult<QString>> requestOTP(QString phone) = 0;
    virtual QCoro::Task<ClinicResult<ClinicSession>> verifyOTP(QString phone, QString code,
                                                               std::optional<QString> displayName) = 0;
    virtual QCoro::Task<ClinicResult<void>> signOut() = 0;
    virtual QCoro::Task<ClinicResult<std::optional<ClinicSession>>> debugSwitchRole(ClinicRole role) = 0;
    virtual QCoro::Task<ClinicResult<QList<ServicePackage>>> listPackages() = 0;

    // Pre-registration, exam slots, appointments and chat.
    virtual QCoro::Task<ClinicResult<QList<PreRegistration>>> listPreRegistrations() = 0;
    virtual QCoro::Task<ClinicResult<PreRegistration>> submitPreRegistration(PreRegistrationDraft draft) = 0;
    virtual QCoro::Task<ClinicResult<QList<ExamSlot>>> examSlots(QDateTime day) = 0;
    virtual QCoro::Task<ClinicResult<QList<ClinicAppointment>>> listAppointments() = 0;
    virtual QCoro::Task<ClinicResult<ClinicAppointment>> bookAppointment(BookingDraft draft) = 0;
    virtual QCoro::Task<ClinicResult<ClinicAppointment>>
    updateAppointmentStatus(QString appointmentID, AppointmentStatus status, std::optional<QDateTime> scheduledAt) = 0;
    virtual QCoro::Task<ClinicResult<QList<ChatThread>>> listChatThreads() = 0;
    virtual QCoro::Task<ClinicResult<QList<ChatMessage>>> listMessages(QString threadID) = 0;
    virtual QCoro::Task<ClinicResult<ChatMessage>> sendMessage(std::optional<QString> threadID, QString body,
                                                               bool isUrgent) = 0;

    // Visits, check-ins, customers, orders, care plans and reminders.
    virtual QCoro::Task<ClinicResult<QList<ClinicVisitRecord>>> listVisitHistory() = 0;
    virtual QCoro::Task<ClinicResult<QList<DailyClinicCheckIn>>> listDailyCheckIns() = 0;
    virtual QCoro::Task<ClinicResult<DailyClinicCheckIn>> submitDailyCheckIn(DailyClinicCheckInDraft draft) = 0;
    virtual QCoro::Task<ClinicResult<QList<CustomerProfileRecord>>> listCustomers() = 0;
    virtual QCoro::Task<ClinicResult<CustomerProfileRecord>>
    updateCustomerStatus(QString customerID, CustomerPipelineStatus status, QString staffNotes) = 0;
    virtual QCoro::Task<ClinicResult<QList<ClinicOrder>>> listOrders() = 0;
    virtual QCoro::Task<ClinicResult<ClinicOrder>> updateOrderProgress(QString orderID, OrderStatus status,
                                                                       qint64 completedSessions) = 0;
    virtual QCoro::Task<ClinicResult<QList<CarePlan>>> listCarePlans() = 0;
    virtual QCoro::Task<ClinicResult<CarePlan>> toggleCareChecklistItem(QString planID, QString itemID) = 0;
    virtual QCoro::Task<ClinicResult<CarePlan>> addCareFollowUp(QString planID, QString note) = 0;
    virtual QCoro::Task<ClinicResult<QList<ClinicReminder>>> listReminders() = 0;
    virtual QCoro::Task<ClinicResult<ClinicReminder>> toggleReminderCompleted(QString reminderID) = 0;
    virtual QCoro::Task<ClinicResult<ClinicReminder>> addReminder(ClinicReminderDraft draft) = 0;
};

// The customer used where an operation needs the session's customer id and it has none.
inline constexpr char kFallbackCustomerID[] = "cust-demo-01";

// A new record id: the prefix and the first 8 characters of a new UUID's upper-case text.
QString newClinicID(const QString &prefix);

} // namespace vessora::clinic
