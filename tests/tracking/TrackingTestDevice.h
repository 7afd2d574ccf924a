#pragma once

// A journal store over the platform doubles, ready and unlocked, and a navigator, with the clock
// standing at a chosen instant, for the GoogleTests of the tracking screens' controllers.

#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/Navigator.h"
#include "support/FakePlatform.h"

#include <functional>
#include <memory>

namespace vessora::testing {

struct TrackingTestDevice {
    explicit TrackingTestDevice(QDateTime now = QDateTime(QDate(2026, 11, 18), QTime(10, 0)),
                                const std::function<void(core::Journal &)> &journal = {}, const char *language = "vi")
    {
        fake.clock.current = now;
        fake.preferences.setValue(QString::fromLatin1(core::AppStore::kLanguagePreference), QString::fromLatin1(language));
        platform = fake.platform();
        diagnostics = std::make_unique<core::Diagnostics>(platform);
        store = std::make_unique<core::AppStore>(platform, diagnostics.get());
        navigator = std::make_unique<core::Navigator>(now);
        QCoro::waitFor(store->save([&](core::Journal &j) {
            j.onboarded = true;
            if (journal)
                journal(j);
        }));
    }
    ~TrackingTestDevice() { store.reset(); }

    // Every later journal write fails (the file stays as it was), or works again.
    void failWrites(bool fail) { fake.files.failWrites = fail; }
    // The journal as stored in the encrypted file (decrypted with the store's vault).
    core::Journal storedJournal() const
    {
        auto loaded = store->vault()->load();
        return loaded ? std::move(loaded).value() : core::Journal();
    }

    FakePlatform fake;
    platform::Platform platform;
    std::unique_ptr<core::Diagnostics> diagnostics;
    std::unique_ptr<core::AppStore> store;
    // The run's navigator, starting at the device's moment.
    std::unique_ptr<core::Navigator> navigator;
};

} // namespace vessora::testing
