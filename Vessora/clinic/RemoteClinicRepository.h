/*
 * Declares a ClinicRepository whose only state is a base URL. The constructor stores the URL,
 * baseURL() reads it back, and the private refused() turns it into the failure that the overrides
 * in the matching source file return. Each member is marked override, so a signature change in
 * ClinicRepository stops this class from compiling until the list here follows it.
 */
#pragma once

// The placeholder for a server-backed clinic store: it answers no session and refuses every
// other operation with remoteTransportNotConfigured and its base URL. It does no network access.

#include "clinic/ClinicRepository.h"

#include <QUrl>

namespace vessora::clinic {

// Marked final, so no subclass can replace the refusals.
class RemoteClinicRepository final : public ClinicRepository {
public:
    // explicit, so a bare QUrl does not silently become a repository. The URL is kept as given,
    // including an empty or invalid one.
    explicit RemoteClinicRepository(QUrl baseURL) : m_baseURL(std::move(baseURL)) {}

    // Returns a copy of the stored URL.
    QUrl baseURL() const { return m_baseURL; }

    // The only member without a ClinicResult, so it cannot report a refusal.
    QCoro::Task<std::optional<ClinicSession>> currentSession() override;
    QCoro::Task<ClinicResult<QString>> requestOTP(QString phone) override;
    QCoro::Task<ClinicResult<ClinicSession>> verifyOTP(QString phone, QString code,
                                                       std::optional<QString> displayName) override;
    QCoro::Task<ClinicResult<void>> signOut() override;
    QCoro::Task<ClinicResult<std::optional<ClinicSession>>> debugSwitchRole(ClinicRole role) override;
    // Every ClinicResult-returning member from here down resolves to refused(), whatever its
    // arguments.
    QCoro::Task<ClinicResult<QList<ServicePackage>>> listPackages() override;
    QCoro::Task<ClinicResult<QList<PreRegistration>>> listPreRegistrations() override;
    QCoro::Task<ClinicResult<PreRegistration>> submitPreRegistration(PreRegistrationDraft draft) override;
    QCoro::Task<ClinicResult<QList<ExamSlot>>> examSlots(QDateTime day) override;
    QCoro::Task<ClinicResult<QList<ClinicAppointment>>> listAppointments() override;
    // Draft parameters are taken by value, so the caller's draft is copied in and never changed.
    QCoro::Task<ClinicResult<ClinicAppointment>> bookAppointment(BookingDraft draft) override;
    QCoro::Task<ClinicResult<ClinicAppointment>> updateAppointmentStatus(QString appointmentID, AppointmentStatus status,
                                                                         std::optional<QDateTime> scheduledAt) override;
    QCoro::Task<ClinicResult<QList<ChatThread>>> listChatThreads() override;
    QCoro::Task<ClinicResult<QList<ChatMessage>>> listMessages(QString threadID) override;
    QCoro::Task<ClinicResult<ChatMessage>> sendMessage(std::optional<QString> threadID, QString body,
                                                       bool isUrgent) override;
    QCoro::Task<ClinicResult<QList<ClinicVisitRecord>>> listVisitHistory() override;
    QCoro::Task<ClinicResult<QList<DailyClinicCheckIn>>> listDailyCheckIns() override;
    QCoro::Task<ClinicResult<DailyClinicCheckIn>> submitDailyCheckIn(DailyClinicCheckInDraft draft) override;
    QCoro::Task<ClinicResult<QList<CustomerProfileRecord>>> listCustomers() override;
    QCoro::Task<ClinicResult<CustomerProfileRecord>> updateCustomerStatus(QString customerID,
                                                                          CustomerPipelineStatus status,
                                                                          QString staffNotes) override;
    QCoro::Task<ClinicResult<QList<ClinicOrder>>> listOrders() override;
    QCoro::Task<ClinicResult<ClinicOrder>> updateOrderProgress(QString orderID, OrderStatus status,
                                                               qint64 completedSessions) override;
    QCoro::Task<ClinicResult<QList<CarePlan>>> listCarePlans() override;
    QCoro::Task<ClinicResult<CarePlan>> toggleCareChecklistItem(QString planID, QString itemID) override;
    QCoro::Task<ClinicResult<CarePlan>> addCareFollowUp(QString planID, QString note) override;
    QCoro::Task<ClinicResult<QList<ClinicReminder>>> listReminders() override;
    QCoro::Task<ClinicResult<ClinicReminder>> toggleReminderCompleted(QString reminderID) override;
    QCoro::Task<ClinicResult<ClinicReminder>> addReminder(ClinicReminderDraft draft) override;

private:
    // Built fresh on each call from m_baseURL, so every refusal names the same URL.
    core::Failure<ClinicAPIError> refused() const { return core::fail(ClinicAPIError::remoteTransportNotConfigured(m_baseURL)); }
    // Set once by the constructor and never changed by the shown members.
    QUrl m_baseURL;
};

} // namespace vessora::clinic
