#pragma once

// The local mock store: all clinic data in memory and in one JSON file of the app's files.
// Loading (or seeding) the file is the first operation on the repository's own thread, so the
// constructor returns at once; every operation runs on that thread after it, one at a time and
// each to its end (file write included), while the caller awaits the result without blocking
// its thread. An operation called while the file still loads waits for the load.

#include "clinic/ClinicMockStore.h"
#include "clinic/ClinicRepository.h"

#include <QThread>

#include <functional>
#include <memory>

namespace vessora::platform {
class AppFiles;
class Clock;
} // namespace vessora::platform

namespace vessora::clinic {

class LocalClinicRepository final : public ClinicRepository {
public:
    // `storagePath` is the store file within `files`; without it the store lives in memory only.
    LocalClinicRepository(platform::AppFiles *files, platform::Clock *clock, std::optional<QString> storagePath,
                          const QDateTime &now, ClinicBuildMode buildMode);
    // Lets every operation already started finish, then stops the thread.
    ~LocalClinicRepository() override;

    LocalClinicRepository(const LocalClinicRepository &) = delete;
    LocalClinicRepository &operator=(const LocalClinicRepository &) = delete;

    // How the store came by its data, once it has loaded.
    QCoro::Task<ClinicMockStore::LoadReport> loadReport();

    QCoro::Task<std::optional<ClinicSession>> currentSession() override;
    QCoro::Task<ClinicResult<QString>> requestOTP(QString phone) override;
    QCoro::Task<ClinicResult<ClinicSession>> verifyOTP(QString phone, QString code,
                                                       std::optional<QString> displayName) override;
    QCoro::Task<ClinicResult<void>> signOut() override;
    QCoro::Task<ClinicResult<std::optional<ClinicSession>>> debugSwitchRole(ClinicRole role) override;
    QCoro::Task<ClinicResult<QList<ServicePackage>>> listPackages() override;

    QCoro::Task<ClinicResult<QList<PreRegistration>>> listPreRegistrations() override;
    QCoro::Task<ClinicResult<PreRegistration>> submitPreRegistration(PreRegistrationDraft draft) override;
    QCoro::Task<ClinicResult<QList<ExamSlot>>> examSlots(QDateTime day) override;
    QCoro::Task<ClinicResult<QList<ClinicAppointment>>> listAppointments() override;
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
    // Queues the operation on the store's thread and awaits its result.
    template<class R>
    QCoro::Task<R> run(std::function<R(ClinicMockStore &)> operation);
    // Runs the store's method with copies of the arguments through run().
    template<class Operation, class... Args>
    auto call(Operation operation, Args... args);

    // Filled by the load on the store's thread; read only there.
    std::shared_ptr<std::unique_ptr<ClinicMockStore>> m_store;
    QThread m_thread;
    QObject *m_worker = nullptr; // lives on m_thread; operations are queued to it in order
};

} // namespace vessora::clinic
