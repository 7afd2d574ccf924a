#pragma once

// A repository double for the facade tests: every call goes to a local in-memory store unless
// the test names the operation in `failing`, and every call is recorded in order.

#include "clinic/LocalClinicRepository.h"

#include <QSet>
#include <QStringList>

namespace vessora::clinic::testing {

class RecordingRepository final : public ClinicRepository {
public:
    explicit RecordingRepository(platform::Clock *clock)
        : inner(nullptr, clock, std::nullopt, clock->now(), ClinicBuildMode::internalMock)
    {
    }

    LocalClinicRepository inner;
    QStringList calls;
    QSet<QString> failing;

#define VESSORA_FORWARD(Result, name, params, args)                                                                  \
    QCoro::Task<Result> name params override                                                                         \
    {                                                                                                                \
        calls << QStringLiteral(#name);                                                                              \
        if (failing.contains(QStringLiteral(#name)))                                                                 \
            co_return ClinicAPIError::validationFailed(QStringLiteral("scripted"));                                  \
        co_return co_await inner.name args;                                                                          \
    }

    QCoro::Task<std::optional<ClinicSession>> currentSession() override
    {
        calls << QStringLiteral("currentSession");
        co_return co_await inner.currentSession();
    }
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
};

} // namespace vessora::clinic::testing
