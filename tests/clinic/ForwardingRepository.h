/*
 * Each ClinicRepository operation is forwarded to an owned LocalClinicRepository, and a subclass
 * may veto it first. A call passes its own name to intercept(). If intercept() returns an error,
 * the coroutine completes with core::fail of that error and the inner store is never touched.
 * Otherwise it awaits the inner store's method of the same name with the same arguments. The one
 * exception is currentSession(), which ignores intercept()'s answer. The inner store is public, so
 * a test can also reach it directly for setup or inspection.
 */
#pragma once

// The base of the repository doubles: every call goes to a local in-memory store, after the
// double's intercept() has seen the operation's name and said whether it fails instead. A double
// overrides intercept() to record or refuse calls, or one operation to change how it runs.

#include "clinic/LocalClinicRepository.h"

#include <QString>

#include <optional>

namespace vessora::clinic::testing {

// Subclasses see each operation only through intercept(), so one override can record or refuse any
// operation by name without rewriting the forwarding.
class ForwardingRepository : public ClinicRepository {
public:
    // The clock is dereferenced here for the creation moment, so it must not be null. The inner
    // store gets a null file pointer and no path, and always runs in internalMock mode.
    explicit ForwardingRepository(platform::Clock *clock)
        : inner(nullptr, clock, std::nullopt, clock->now(), ClinicBuildMode::internalMock)
    {
    }

    // This is the one state every forwarded call shares. A refused call leaves it untouched, so a
    // later call sees no trace of the refusal.
    LocalClinicRepository inner;

    // The session lookup cannot fail: intercept() sees it, and it goes on regardless.
    QCoro::Task<std::optional<ClinicSession>> currentSession() override
    {
        (void)intercept(QStringLiteral("currentSession"));
        // Because the refusal is discarded, a double that lists "currentSession" as failing still
        // gets the real session back.
        co_return co_await inner.currentSession();
    }

// #name stringises the method name, so intercept() receives exactly "verifyOTP", "signOut" and so
// on; RecordingRepository's sets must use those spellings. params and args carry their own
// parentheses and are pasted as whole lists. On refusal, co_return happens before inner is
// reached.
#define VESSORA_FORWARD(Result, name, params, args)                                                                  \
    QCoro::Task<Result> name params override                                                                         \
    {                                                                                                                \
        if (std::optional<ClinicAPIError> refusal = intercept(QStringLiteral(#name)))                                \
            co_return core::fail(*refusal);                                                                     \
        co_return co_await inner.name args;                                                                          \
    }

    // Each expansion carries override, so if its signature drifts from the ClinicRepository
    // virtual it mirrors, compilation fails instead of quietly adding an unrelated method.
    VESSORA_FORWARD(ClinicResult<QString>, requestOTP, (QString phone), (phone))
    VESSORA_FORWARD(ClinicResult<ClinicSession>, verifyOTP,
                    (QString phone, QString code, std::optional<QString> displayName), (phone, code, displayName))
    VESSORA_FORWARD(ClinicResult<void>, signOut, (), ())
    VESSORA_FORWARD(ClinicResult<std::optional<ClinicSession>>, debugSwitchRole, (ClinicRole role), (role))
    VESSORA_FORWARD(ClinicResult<QList<ServicePackage>>, listPackages, (), ())
    VESSORA_FORWARD(ClinicResult<QList<PreRegistration>>, listPreRegistrations, (), ())
    VESSORA_FORWARD(ClinicResult<PreRegistration>, submitPreRegistration, (PreRegistrationDraft draft), (draft))
    VESSORA_FORWARD(ClinicResult<QList<ExamSlot>>, examSlots, (QDateTime day), (day))
    VESSORA_FORWARD(ClinicResult<QList<ClinicAppointment>>, listAppointments, (), ())
    VESSORA_FORWARD(ClinicResult<ClinicAppointment>, bookAppointment, (BookingDraft draft), (draft))
    VESSORA_FORWARD(ClinicResult<ClinicAppointment>, updateAppointmentStatus,
                    (QString id, AppointmentStatus status, std::optional<QDateTime> at), (id, status, at))
    VESSORA_FORWARD(ClinicResult<QList<ChatThread>>, listChatThreads, (), ())
    VESSORA_FORWARD(ClinicResult<QList<ChatMessage>>, listMessages, (QString threadID), (threadID))
    VESSORA_FORWARD(ClinicResult<ChatMessage>, sendMessage,
                    (std::optional<QString> threadID, QString body, bool isUrgent), (threadID, body, isUrgent))
    VESSORA_FORWARD(ClinicResult<QList<ClinicVisitRecord>>, listVisitHistory, (), ())
    VESSORA_FORWARD(ClinicResult<QList<DailyClinicCheckIn>>, listDailyCheckIns, (), ())
    VESSORA_FORWARD(ClinicResult<DailyClinicCheckIn>, submitDailyCheckIn, (DailyClinicCheckInDraft draft), (draft))
    VESSORA_FORWARD(ClinicResult<QList<CustomerProfileRecord>>, listCustomers, (), ())
    VESSORA_FORWARD(ClinicResult<CustomerProfileRecord>, updateCustomerStatus,
                    (QString id, CustomerPipelineStatus status, QString notes), (id, status, notes))
    VESSORA_FORWARD(ClinicResult<QList<ClinicOrder>>, listOrders, (), ())
    VESSORA_FORWARD(ClinicResult<ClinicOrder>, updateOrderProgress, (QString id, OrderStatus status, qint64 done),
                    (id, status, done))
    VESSORA_FORWARD(ClinicResult<QList<CarePlan>>, listCarePlans, (), ())
    VESSORA_FORWARD(ClinicResult<CarePlan>, toggleCareChecklistItem, (QString planID, QString itemID),
                    (planID, itemID))
    VESSORA_FORWARD(ClinicResult<CarePlan>, addCareFollowUp, (QString planID, QString note), (planID, note))
    VESSORA_FORWARD(ClinicResult<QList<ClinicReminder>>, listReminders, (), ())
    VESSORA_FORWARD(ClinicResult<ClinicReminder>, toggleReminderCompleted, (QString id), (id))
    VESSORA_FORWARD(ClinicResult<ClinicReminder>, addReminder, (ClinicReminderDraft draft), (draft))
#undef VESSORA_FORWARD

protected:
    // Sees every operation's name before it runs; an error makes the operation fail with it.
    virtual std::optional<ClinicAPIError> intercept(const QString &operation)
    {
        (void)operation;
        // This default refuses nothing, so a plain ForwardingRepository behaves exactly like its
        // inner store.
        return std::nullopt;
    }
};

} // namespace vessora::clinic::testing
