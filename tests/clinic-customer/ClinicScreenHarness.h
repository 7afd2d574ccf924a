#pragma once

// The clinic facade the screen tests run against: the local store in memory behind the
// recording repository double (which can refuse named operations), on the fixed clock of the
// platform doubles (2026-03-15 09:00), with helpers to take a role and to await a task.

#include "clinic/ClinicTestSupport.h"
#include "clinic/RecordingRepository.h"

#include "clinic/ClinicServices.h"
#include "core/AppContext.h"
#include "support/CheckedModels.h"
#include "support/FakePlatform.h"
#include "support/ModelRows.h"

#include <QTest>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace vessora::clinic_customer::testing {

using namespace vessora::clinic;
using vessora::testing::column;
using vessora::testing::keys;
using vessora::testing::rowMaps;

struct ClinicHarness {
    // The external production build gets the plain local store in that mode (which refuses the
    // demonstration sign-in and role switch), without the recording double.
    explicit ClinicHarness(ClinicBuildMode mode = ClinicBuildMode::internalMock)
    {
        std::unique_ptr<ClinicRepository> repository;
        if (mode == ClinicBuildMode::internalMock) {
            auto recording = std::make_unique<clinic::testing::RecordingRepository>(&fake.clock);
            repo = recording.get();
            repository = std::move(recording);
        } else {
            repository = std::make_unique<LocalClinicRepository>(nullptr, &fake.clock, std::nullopt, fake.clock.now(),
                                                                 mode);
        }
        services = std::make_unique<ClinicServices>(ClinicServiceConfig::local(), mode, fake.platform(),
                                                    std::move(repository));
    }

    // The run's context in the language, for a screen's setContext (a change reaches the
    // screens already on it).
    vessora::core::AppContext *context(vessora::core::AppLanguage language)
    {
        appContext.setLanguage(language);
        return &appContext;
    }
    // Switches the session to the role (guest: no session) and refreshes the lists.
    void become(ClinicRole role) { clinic::testing::await(services->switchRole(role)); }
    int callCount(const QString &operation) const { return int(repo->calls.count(operation)); }
    // Books an appointment of the signed-in customer at the instant: its id, empty when refused.
    QString book(const QDateTime &at)
    {
        BookingDraft draft;
        draft.packageID = QStringLiteral("essential-gyne-check");
        draft.slotDate = at;
        draft.roomName = QStringLiteral("P1");
        auto booked = clinic::testing::await(services->repository().bookAppointment(draft));
        return booked.has_value() ? booked.value().id : QString();
    }
    // The loaded appointment with this id, if the facade lists one.
    std::optional<ClinicAppointment> appointment(const QString &id) const
    {
        for (const ClinicAppointment &a : services->appointments())
            if (a.id == id)
                return a;
        return std::nullopt;
    }

    vessora::testing::FakePlatform fake;
    vessora::core::AppContext appContext{&fake.clock};
    clinic::testing::RecordingRepository *repo = nullptr; // null in the external production build
    std::unique_ptr<ClinicServices> services;
};

template<class T>
T await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

// Spins the event loop until `done` holds (or five seconds pass); says whether it held.
template<class F>
bool settle(F done)
{
    return QTest::qWaitFor(done, 5000);
}

} // namespace vessora::clinic_customer::testing
