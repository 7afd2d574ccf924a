/*
 * Gives the clinic repository interface a ClinicMockStore that lives on its own QThread. The
 * constructor starts the thread and queues the store's creation to a worker QObject moved there.
 * Each public method hands a store member function and its arguments to call(), which wraps them
 * in a std::function for run(). run() queues that function to the same worker and returns a
 * coroutine that awaits a QFuture fed by a QPromise. All work is posted to one object, so it
 * executes in the order it was queued, and m_store is dereferenced only inside those queued
 * lambdas.
 */
#include "clinic/LocalClinicRepository.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QFuture>
#include <QPromise>

#include <functional>
#include <type_traits>

namespace vessora::clinic {

// m_store is created here, but its inner pointer stays null until the queued load runs. The
// lambdas share the outer shared_ptr, so the slot outlives any lambda still waiting in the queue.
LocalClinicRepository::LocalClinicRepository(platform::AppFiles *files, platform::Clock *clock,
                                             std::optional<QString> storagePath, const QDateTime &now,
                                             ClinicBuildMode buildMode)
    : m_store(std::make_shared<std::unique_ptr<ClinicMockStore>>())
{
    m_thread.setObjectName(QStringLiteral("clinic-mock-store"));
    // The worker has no parent because Qt will not move an object that has one, so the destructor
    // deletes it by hand.
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    // Events posted to the worker before its thread's event loop runs wait in the queue, so the
    // load queued below is not lost.
    m_thread.start();
    // The load is queued first, so every operation runs after it.
    QMetaObject::invokeMethod(
        m_worker,
        [store = m_store, files, clock, path = std::move(storagePath), now, buildMode] {
            *store = std::make_unique<ClinicMockStore>(files, clock, path, now, buildMode);
        },
        Qt::QueuedConnection);
}

// The blocking call waits on the caller's thread, so the destructor must not run on the store's
// thread, where it would wait for itself.
LocalClinicRepository::~LocalClinicRepository()
{
    // Operations are queued in order, so once this no-op has run every earlier one has too.
    QMetaObject::invokeMethod(m_worker, [] {}, Qt::BlockingQueuedConnection);
    // The worker can be deleted only after the thread has stopped, because then no event on it can
    // still be running.
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

namespace {

// What an operation whose answer never came hands back. The store's thread answers every
// operation queued before the repository goes away, so this is only a guard.
template<class R>
struct IsClinicResult : std::false_type {};
// Matches only ClinicResult<T>; every other return type falls to the false primary template.
template<class T>
struct IsClinicResult<ClinicResult<T>> : std::true_type {};

template<class R>
R unanswered()
{
    // Chosen at compile time. ClinicResult types get a storageFailed failure and all others a
    // default value, so currentSession yields nullopt and loadReport a default-built report.
    if constexpr (IsClinicResult<R>::value)
        return core::fail(ClinicAPIError::storageFailed(QStringLiteral("the clinic store did not answer")));
    else
        return R{};
}

} // namespace

// The promise is shared between the queued lambda and this coroutine, and whichever lets go last
// frees it. start() marks the future as running, so isFinished() stays false until the lambda
// calls finish().
template<class R>
QCoro::Task<R> LocalClinicRepository::run(std::function<R(ClinicMockStore &)> operation)
{
    auto promise = std::make_shared<QPromise<R>>();
    QFuture<R> future = promise->future();
    promise->start();
    QMetaObject::invokeMethod(
        m_worker,
        [store = m_store, operation = std::move(operation), promise] {
            // The load was queued before any operation, so *store is already filled when this
            // runs.
            promise->addResult(operation(**store));
            promise->finish();
        },
        Qt::QueuedConnection);
    // A caller never sees an operation end inside the call that started it: when the store's
    // thread was done before this line, the answer still waits for the next turn of the event
    // loop. Otherwise a second tap handled in the same turn would find the first one finished
    // and send again.
    if (future.isFinished())
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    else
        co_await QFuture<void>(future);
    // A QPromise released without a result is cancelled and finished by its destructor and holds
    // no result, as when the lambda is destroyed without having run.
    if (future.resultCount() == 0)
        co_return unanswered<R>();
    // result() hands back a copy of the value the store's thread added.
    co_return future.result();
}

// R is worked out with const argument types because the lambda below is not mutable, so its
// captured copies are const when it is invoked. Each argument arrives by value and is then moved
// into the lambda.
template<class Operation, class... Args>
auto LocalClinicRepository::call(Operation operation, Args... args)
{
    using R = std::invoke_result_t<Operation, ClinicMockStore &, const Args &...>;
    return run<R>([operation, ... args = std::move(args)](ClinicMockStore &store) {
        // std::invoke calls the member-function pointer with store as the object, for example
        // store.requestOTP(phone).
        return std::invoke(operation, store, args...);
    });
}

// Queued after the load like every other operation, so the report describes a finished load.
QCoro::Task<ClinicMockStore::LoadReport> LocalClinicRepository::loadReport()
{
    return call(&ClinicMockStore::loadReport);
}

// Every operation: the store's method of the same name, on the store's thread, with copies of
// the arguments.

QCoro::Task<std::optional<ClinicSession>> LocalClinicRepository::currentSession()
{
    // currentSession has no failure channel, so an operation that never answers yields an empty
    // optional.
    return call(&ClinicMockStore::currentSession);
}

QCoro::Task<ClinicResult<QString>> LocalClinicRepository::requestOTP(QString phone)
{
    return call(&ClinicMockStore::requestOTP, phone);
}

QCoro::Task<ClinicResult<ClinicSession>> LocalClinicRepository::verifyOTP(QString phone, QString code,
                                                                          std::optional<QString> displayName)
{
    return call(&ClinicMockStore::verifyOTP, phone, code, displayName);
}

QCoro::Task<ClinicResult<void>> LocalClinicRepository::signOut()
{
    return call(&ClinicMockStore::signOut);
}

QCoro::Task<ClinicResult<std::optional<ClinicSession>>> LocalClinicRepository::debugSwitchRole(ClinicRole role)
{
    return call(&ClinicMockStore::debugSwitchRole, role);
}

QCoro::Task<ClinicResult<QList<ServicePackage>>> LocalClinicRepository::listPackages()
{
    return call(&ClinicMockStore::listPackages);
}

QCoro::Task<ClinicResult<QList<PreRegistration>>> LocalClinicRepository::listPreRegistrations()
{
    return call(&ClinicMockStore::listPreRegistrations);
}

QCoro::Task<ClinicResult<PreRegistration>> LocalClinicRepository::submitPreRegistration(PreRegistrationDraft draft)
{
    return call(&ClinicMockStore::submitPreRegistration, draft);
}

QCoro::Task<ClinicResult<QList<ExamSlot>>> LocalClinicRepository::examSlots(QDateTime day)
{
    return call(&ClinicMockStore::examSlots, day);
}

QCoro::Task<ClinicResult<QList<ClinicAppointment>>> LocalClinicRepository::listAppointments()
{
    return call(&ClinicMockStore::listAppointments);
}

QCoro::Task<ClinicResult<ClinicAppointment>> LocalClinicRepository::bookAppointment(BookingDraft draft)
{
    return call(&ClinicMockStore::bookAppointment, draft);
}

QCoro::Task<ClinicResult<ClinicAppointment>>
LocalClinicRepository::updateAppointmentStatus(QString appointmentID, AppointmentStatus status,
                                               std::optional<QDateTime> scheduledAt)
{
    return call(&ClinicMockStore::updateAppointmentStatus, appointmentID, status, scheduledAt);
}

QCoro::Task<ClinicResult<QList<ChatThread>>> LocalClinicRepository::listChatThreads()
{
    return call(&ClinicMockStore::listChatThreads);
}

QCoro::Task<ClinicResult<QList<ChatMessage>>> LocalClinicRepository::listMessages(QString threadID)
{
    return call(&ClinicMockStore::listMessages, threadID);
}

QCoro::Task<ClinicResult<ChatMessage>> LocalClinicRepository::sendMessage(std::optional<QString> threadID, QString body,
                                                                          bool isUrgent)
{
    return call(&ClinicMockStore::sendMessage, threadID, body, isUrgent);
}

QCoro::Task<ClinicResult<QList<ClinicVisitRecord>>> LocalClinicRepository::listVisitHistory()
{
    return call(&ClinicMockStore::listVisitHistory);
}

QCoro::Task<ClinicResult<QList<DailyClinicCheckIn>>> LocalClinicRepository::listDailyCheckIns()
{
    return call(&ClinicMockStore::listDailyCheckIns);
}

QCoro::Task<ClinicResult<DailyClinicCheckIn>> LocalClinicRepository::submitDailyCheckIn(DailyClinicCheckInDraft draft)
{
    return call(&ClinicMockStore::submitDailyCheckIn, draft);
}

QCoro::Task<ClinicResult<QList<CustomerProfileRecord>>> LocalClinicRepository::listCustomers()
{
    return call(&ClinicMockStore::listCustomers);
}

QCoro::Task<ClinicResult<CustomerProfileRecord>>
LocalClinicRepository::updateCustomerStatus(QString customerID, CustomerPipelineStatus status, QString staffNotes)
{
    return call(&ClinicMockStore::updateCustomerStatus, customerID, status, staffNotes);
}

QCoro::Task<ClinicResult<QList<ClinicOrder>>> LocalClinicRepository::listOrders()
{
    return call(&ClinicMockStore::listOrders);
}

QCoro::Task<ClinicResult<ClinicOrder>> LocalClinicRepository::updateOrderProgress(QString orderID, OrderStatus status,
                                                                                  qint64 completedSessions)
{
    return call(&ClinicMockStore::updateOrderProgress, orderID, status, completedSessions);
}

QCoro::Task<ClinicResult<QList<CarePlan>>> LocalClinicRepository::listCarePlans()
{
    return call(&ClinicMockStore::listCarePlans);
}

QCoro::Task<ClinicResult<CarePlan>> LocalClinicRepository::toggleCareChecklistItem(QString planID, QString itemID)
{
    return call(&ClinicMockStore::toggleCareChecklistItem, planID, itemID);
}

QCoro::Task<ClinicResult<CarePlan>> LocalClinicRepository::addCareFollowUp(QString planID, QString note)
{
    return call(&ClinicMockStore::addCareFollowUp, planID, note);
}

QCoro::Task<ClinicResult<QList<ClinicReminder>>> LocalClinicRepository::listReminders()
{
    return call(&ClinicMockStore::listReminders);
}

QCoro::Task<ClinicResult<ClinicReminder>> LocalClinicRepository::toggleReminderCompleted(QString reminderID)
{
    return call(&ClinicMockStore::toggleReminderCompleted, reminderID);
}

QCoro::Task<ClinicResult<ClinicReminder>> LocalClinicRepository::addReminder(ClinicReminderDraft draft)
{
    // Like every call here, the draft is copied now, so later changes made by the caller never
    // reach the store.
    return call(&ClinicMockStore::addReminder, draft);
}

} // namespace vessora::clinic
