#pragma once

// One device for screen tests: the platform doubles, and a journal store with a diagnostics log
// of its own over them, with the run's navigator. Prepare `fake` (language, clock, keychain, HTTP answers) first, then
// open(); the objects stay owned by C++ when handed to QML. A fixture that needs more per
// device derives from it.
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/Navigator.h"
#include "support/FakePlatform.h"

#include <QQmlEngine>

#include <memory>

namespace vessora::testing {

struct StoreDevice {
    StoreDevice() = default;
    StoreDevice(const StoreDevice &) = delete;
    StoreDevice &operator=(const StoreDevice &) = delete;
    // The store watches the doubles: it goes first.
    virtual ~StoreDevice() { store.reset(); }

    // The interface language the store starts in: "vi" or "en".
    void setLanguage(const QVariant &raw)
    {
        fake.preferences.setValue(QString::fromLatin1(core::AppStore::kLanguagePreference), raw);
    }

    core::AppStore *open()
    {
        diagnostics = std::make_unique<core::Diagnostics>(platform);
        store = std::make_unique<core::AppStore>(platform, diagnostics.get());
        navigator = std::make_unique<core::Navigator>(fake.clock.now());
        QQmlEngine::setObjectOwnership(diagnostics.get(), QQmlEngine::CppOwnership);
        QQmlEngine::setObjectOwnership(store.get(), QQmlEngine::CppOwnership);
        QQmlEngine::setObjectOwnership(navigator.get(), QQmlEngine::CppOwnership);
        return store.get();
    }

    FakePlatform fake;
    Platform platform = fake.platform();
    std::unique_ptr<core::Diagnostics> diagnostics;
    std::unique_ptr<core::AppStore> store;
    std::unique_ptr<core::Navigator> navigator;
};

} // namespace vessora::testing
