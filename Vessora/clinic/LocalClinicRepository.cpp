#include "clinic/LocalClinicRepository.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>

namespace vessora::clinic {

LocalClinicRepository::LocalClinicRepository(platform::AppFiles *files, platform::Clock *clock,
                                             std::optional<QString> storagePath, const QDateTime &now,
                                             ClinicBuildMode buildMode)
    : m_store(std::make_shared<ClinicMockStore>(files, clock, std::move(storagePath), now, buildMode))
    , m_loadOutcome(m_store->loadOutcome())
    , m_movedAsidePath(m_store->movedAsidePath())
{
    m_thread.setObjectName(QStringLiteral("clinic-mock-store"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

LocalClinicRepository::~LocalClinicRepository()
{
    // Operations are queued in order, so once this no-op has run every earlier one has too.
    QMetaObject::invokeMethod(m_worker, [] {}, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

template<class R>
QCoro::Task<R> LocalClinicRepository::run(std::function<R(ClinicMockStore &)> operation)
{
    auto promise = std::make_shared<QPromise<R>>();
    QFuture<R> future = promise->future();
    promise->start();
    QMetaObject::invokeMethod(
        m_worker,
        [store = m_store, operation = std::move(operation), promise] {
            promise->addResult(operation(*store));
            promise->finish();
        },
        Qt::QueuedConnection);
    co_await QFuture<void>(future);
    if (future.resultCount() == 0)
        co_return R{};
    co_return future.result();
}

QCoro::Task<std::optional<ClinicSession>> LocalClinicRepository::currentSession()
{
    return run<std::optional<ClinicSession>>([](ClinicMockStore &s) { return s.currentSession(); });
}

QCoro::Task<ClinicResult<QString>> LocalClinicRepository::requestOTP(QString phone)
{
    return run<ClinicResult<QString>>([phone](ClinicMockStore &s) { return s.requestOTP(phone); });
}

QCoro::Task<ClinicResult<ClinicSession>> LocalClinicRepository::verifyOTP(QString phone, QString code,
                                                                          std::optional<QString> displayName)
{
    return run<ClinicResult<ClinicSession>>(
        [phone, code, displayName](ClinicMockStore &s) { return s.verifyOTP(phone, code, displayName); });
}

QCoro::Task<ClinicResult<void>> LocalClinicRepository::signOut()
{
    return run<ClinicResult<void>>([](ClinicMockStore &s) { return s.signOut(); });
}

QCoro::Task<ClinicResult<std::optional<ClinicSession>>> LocalClinicRepository::debugSwitchRole(ClinicRole role)
{
    return run<ClinicResult<std::optional<ClinicSession>>>(
        [role](ClinicMockStore &s) { return s.debugSwitchRole(role); });
}

QCoro::Task<ClinicResult<QList<ServicePackage>>> LocalClinicRepository::listPackages()
{
    return run<ClinicResult<QList<ServicePackage>>>([](ClinicMockStore &s) { return s.listPackages(); });
}

QCoro::Task<ClinicResult<QList<PreRegistration>>> LocalClinicRepository::listPreRegistrations()
{
    return run<ClinicResult<QList<PreRegistration>>>([](ClinicMockStore &s) { return s.listPreRegistrations(); });
}

QCoro::Task<ClinicResult<PreRegistration>> LocalClinicRepository::submitPreRegistration(PreRegistrationDraft draft)
{
    return run<ClinicResult<PreRegistration>>(
        [draft](ClinicMockStore &s) { return s.submitPreRegistration(draft); });
}

QCoro::Task<ClinicResult<QList<ExamSlot>>> LocalClinicRepository::examSlots(QDateTime day)
{
    return run<ClinicResult<QList<ExamSlot>>>([day](ClinicMockStore &s) { return s.examSlots(day); });
}

QCoro::Task<ClinicResult<QList<ClinicAppointment>>> LocalClinicRepository::listAppointments()
{
    return run<ClinicResult<QList<ClinicAppointment>>>([](ClinicMockStore &s) { return s.listAppointments(); });
}

QCoro::Task<ClinicResult<ClinicAppointment>> LocalClinicRepository::bookAppointment(BookingDraft draft)
{
    return run<ClinicResult<ClinicAppointment>>([draft](ClinicMockStore &s) { return s.bookAppointment(draft); });
}

QCoro::Task<ClinicResult<ClinicAppointment>>
LocalClinicRepository::updateAppointmentStatus(QString appointmentID, AppointmentStatus status,
                                               std::optional<QDateTime> scheduledAt)
{
    return run<ClinicResult<ClinicAppointment>>([appointmentID, status, scheduledAt](ClinicMockStore &s) {
        return s.updateAppointmentStatus(appointmentID, status, scheduledAt);
    });
}

QCoro::Task<ClinicResult<QList<ChatThread>>> LocalClinicRepository::listChatThreads()
{
    return run<ClinicResult<QList<ChatThread>>>([](ClinicMockStore &s) { return s.listChatThreads(); });
}

QCoro::Task<ClinicResult<QList<ChatMessage>>> LocalClinicRepository::listMessages(QString threadID)
{
    return run<ClinicResult<QList<ChatMessage>>>([threadID](ClinicMockStore &s) { return s.listMessages(threadID); });
}

QCoro::Task<ClinicResult<ChatMessage>> LocalClinicRepository::sendMessage(std::optional<QString> threadID, QString body,
                                                                          bool isUrgent)
{
    return run<ClinicResult<ChatMessage>>(
        [threadID, body, isUrgent](ClinicMockStore &s) { return s.sendMessage(threadID, body, isUrgent); });
}

QCoro::Task<ClinicResult<QList<ClinicVisitRecord>>> LocalClinicRepository::listVisitHistory()
{
    return run<ClinicResult<QList<ClinicVisitRecord>>>([](ClinicMockStore &s) { return s.listVisitHistory(); });
}

QCoro::Task<ClinicResult<QList<DailyClinicCheckIn>>> LocalClinicRepository::listDailyCheckIns()
{
    return run<ClinicResult<QList<DailyClinicCheckIn>>>([](ClinicMockStore &s) { return s.listDailyCheckIns(); });
}

QCoro::Task<ClinicResult<DailyClinicCheckIn>> LocalClinicRepository::submitDailyCheckIn(DailyClinicCheckInDraft draft)
{
    return run<ClinicResult<DailyClinicCheckIn>>([draft](ClinicMockStore &s) { return s.submitDailyCheckIn(draft); });
}

QCoro::Task<ClinicResult<QList<CustomerProfileRecord>>> LocalClinicRepository::listCustomers()
{
    return run<ClinicResult<QList<CustomerProfileRecord>>>([](ClinicMockStore &s) { return s.listCustomers(); });
}

QCoro::Task<ClinicResult<CustomerProfileRecord>>
LocalClinicRepository::updateCustomerStatus(QString customerID, CustomerPipelineStatus status, QString staffNotes)
{
    return run<ClinicResult<CustomerProfileRecord>>([customerID, status, staffNotes](ClinicMockStore &s) {
        return s.updateCustomerStatus(customerID, status, staffNotes);
    });
}

QCoro::Task<ClinicResult<QList<ClinicOrder>>> LocalClinicRepository::listOrders()
{
    return run<ClinicResult<QList<ClinicOrder>>>([](ClinicMockStore &s) { return s.listOrders(); });
}

QCoro::Task<ClinicResult<ClinicOrder>> LocalClinicRepository::updateOrderProgress(QString orderID, OrderStatus status,
                                                                                  qint64 completedSessions)
{
    return run<ClinicResult<ClinicOrder>>([orderID, status, completedSessions](ClinicMockStore &s) {
        return s.updateOrderProgress(orderID, status, completedSessions);
    });
}

QCoro::Task<ClinicResult<QList<CarePlan>>> LocalClinicRepository::listCarePlans()
{
    return run<ClinicResult<QList<CarePlan>>>([](ClinicMockStore &s) { return s.listCarePlans(); });
}

QCoro::Task<ClinicResult<CarePlan>> LocalClinicRepository::toggleCareChecklistItem(QString planID, QString itemID)
{
    return run<ClinicResult<CarePlan>>(
        [planID, itemID](ClinicMockStore &s) { return s.toggleCareChecklistItem(planID, itemID); });
}

QCoro::Task<ClinicResult<CarePlan>> LocalClinicRepository::addCareFollowUp(QString planID, QString note)
{
    return run<ClinicResult<CarePlan>>([planID, note](ClinicMockStore &s) { return s.addCareFollowUp(planID, note); });
}

QCoro::Task<ClinicResult<QList<ClinicReminder>>> LocalClinicRepository::listReminders()
{
    return run<ClinicResult<QList<ClinicReminder>>>([](ClinicMockStore &s) { return s.listReminders(); });
}

QCoro::Task<ClinicResult<ClinicReminder>> LocalClinicRepository::toggleReminderCompleted(QString reminderID)
{
    return run<ClinicResult<ClinicReminder>>(
        [reminderID](ClinicMockStore &s) { return s.toggleReminderCompleted(reminderID); });
}

QCoro::Task<ClinicResult<ClinicReminder>> LocalClinicRepository::addReminder(ClinicReminderDraft draft)
{
    return run<ClinicResult<ClinicReminder>>([draft](ClinicMockStore &s) { return s.addReminder(draft); });
}

} // namespace vessora::clinic
