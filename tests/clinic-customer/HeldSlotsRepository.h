#pragma once

// A repository double whose exam slot loads can be held per day and let go in any order, so a
// test decides which of several overlapping loads finishes first. Everything else goes to the
// local store in memory; every slot request's day key is recorded in order.

#include "ClinicScreenHarness.h"

#include "clinic/LocalClinicRepository.h"
#include "core/DayKey.h"

#include <QCoro/QCoroTimer>

#include <chrono>

#include <QSet>
#include <QStringList>

namespace vessora::clinic_customer::testing {

using namespace vessora::clinic;

class HeldSlotsRepository final : public ClinicRepository {
public:
    explicit HeldSlotsRepository(platform::Clock *clock)
        : inner(nullptr, clock, std::nullopt, clock->now(), ClinicBuildMode::internalMock)
    {
    }

    // Lets the held loads of that day finish.
    void release(const QString &dayKey)
    {
        held.remove(dayKey);
    }

    LocalClinicRepository inner;
    QSet<QString> held;         // day keys whose loads wait
    QStringList requestedDays;  // day key of every slot request, in order

    QCoro::Task<ClinicResult<QList<ExamSlot>>> examSlots(QDateTime day) override
    {
        const QString key = core::dayKey(day);
        requestedDays << key;
        while (held.contains(key))
            co_await QCoro::sleepFor(std::chrono::milliseconds(2));
        co_return co_await inner.examSlots(day);
    }

#define VESSORA_FORWARD(Result, name, params, args)                                                                  \
    QCoro::Task<Result> name params override { co_return co_await inner.name args; }

    VESSORA_FORWARD(std::optional<ClinicSession>, currentSession, (), ())
    VESSORA_FORWARD(ClinicResult<QString>, requestOTP, (QString phone), (phone))
    VESSORA_FORWARD(ClinicResult<ClinicSession>, verifyOTP,
                    (QString phone, QString code, std::optional<QString> displayName), (phone, code, displayName))
    VESSORA_FORWARD(ClinicResult<void>, signOut, (), ())
    VESSORA_FORWARD(ClinicResult<std::optional<ClinicSession>>, debugSwitchRole, (ClinicRole role), (role))
    VESSORA_FORWARD(ClinicResult<QList<ServicePackage>>, listPackages, (), ())
    VESSORA_FORWARD(ClinicResult<QList<PreRegistration>>, listPreRegistrations, (), ())
    VESSORA_FORWARD(ClinicResult<PreRegistration>, submitPreRegistration, (PreRegistrationDraft draft), (draft))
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
};

// The facade over the held-slots double, on the doubles' fixed clock.
struct HeldSlotsHarness {
    HeldSlotsHarness()
    {
        auto held = std::make_unique<HeldSlotsRepository>(&fake.clock);
        repo = held.get();
        services = std::make_unique<ClinicServices>(ClinicServiceConfig::local(), ClinicBuildMode::internalMock,
                                                    fake.platform(), std::move(held));
    }
    vessora::testing::FakePlatform fake;
    HeldSlotsRepository *repo = nullptr;
    std::unique_ptr<ClinicServices> services;
};

} // namespace vessora::clinic_customer::testing
