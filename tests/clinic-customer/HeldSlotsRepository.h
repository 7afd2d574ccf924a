#pragma once

// A repository double whose exam slot loads can be held per day and let go in any order, so a
// test decides which of several overlapping loads finishes first. Everything else goes to the
// local store in memory; every slot request's day key is recorded in order.

#include "ClinicScreenHarness.h"

#include "clinic/ForwardingRepository.h"
#include "core/DayKey.h"

#include <QCoro/QCoroTimer>

#include <chrono>

#include <QSet>
#include <QStringList>

namespace vessora::clinic_customer::testing {

using namespace vessora::clinic;

class HeldSlotsRepository final : public clinic::testing::ForwardingRepository {
public:
    using ForwardingRepository::ForwardingRepository;

    // Lets the held loads of that day finish.
    void release(const QString &dayKey)
    {
        held.remove(dayKey);
    }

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
