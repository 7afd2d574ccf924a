#pragma once

// Shared pieces of the tracking tests: a journal store and a navigator over the platform doubles
// with the clock fixed, awaiting a task on the main thread, and dates as the device calendar's days.

#include "core/AppStore.h"
#include "core/DayKey.h"
#include "core/Navigator.h"
#include "support/FakePlatform.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace vessora::tracking::testing {

template<class T>
T await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}
inline void await(QCoro::Task<> task)
{
    QCoro::waitFor(std::move(task));
}

// 12:00 of a day in the device calendar.
inline QDateTime noon(int y, int m, int d)
{
    return core::Calendar().at(QDate(y, m, d), QTime(12, 0));
}

// A ready store over the doubles: onboarded journal, clock at `now`, language `language`.
struct Device {
    explicit Device(QDateTime now = QDateTime(QDate(2026, 3, 15), QTime(9, 0)), const QString &language = "vi")
    {
        fake.clock.current = now;
        fake.preferences.setValue(QString::fromLatin1(core::AppStore::kLanguagePreference), language);
        platform = fake.platform();
        diagnostics = std::make_unique<core::Diagnostics>(platform);
        store = std::make_unique<core::AppStore>(platform, diagnostics.get());
        navigator = std::make_unique<core::Navigator>(now);
        QCoro::waitFor(store->save([](core::Journal &journal) { journal.onboarded = true; }));
    }
    ~Device() { store.reset(); }

    vessora::testing::FakePlatform fake;
    platform::Platform platform;
    std::unique_ptr<core::Diagnostics> diagnostics;
    std::unique_ptr<core::AppStore> store;
    // The run's navigator, starting at the device's moment.
    std::unique_ptr<core::Navigator> navigator;
};

} // namespace vessora::tracking::testing
