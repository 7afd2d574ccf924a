#pragma once

// One device of a clinic scene (customer or staff screens): the doubles, the journal store (for
// its language) and the clinic facade over the local store in memory, seeded with its sample
// data and, when a role is given, signed in with it; freed with the scene's owner.

#include "SceneRegistry.h"

#include "clinic/ClinicServices.h"
#include "clinic/LocalClinicRepository.h"
#include "core/AppStore.h"
#include "support/FakePlatform.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace vessora::screens {

class ClinicSceneDevice : public QObject {
public:
    ClinicSceneDevice(SceneContext &ctx, std::optional<clinic::ClinicRole> role) : QObject(ctx.owner)
    {
        setSceneAppearance(ctx, true);

        fake.preferences.setValue(QString::fromLatin1(core::AppStore::kLanguagePreference), ctx.language);
        facilities = fake.platform();
        store = std::make_unique<core::AppStore>(facilities);
        auto repository = std::make_unique<clinic::LocalClinicRepository>(
            nullptr, &fake.clock, std::nullopt, fake.clock.now(), clinic::ClinicBuildMode::internalMock);
        clinic = std::make_unique<clinic::ClinicServices>(clinic::ClinicServiceConfig::local(),
                                                          clinic::ClinicBuildMode::internalMock, facilities,
                                                          std::move(repository));
        if (role)
            QCoro::waitFor(clinic->switchRole(*role));
    }
    ~ClinicSceneDevice() override
    {
        clinic.reset();
        store.reset();
    }

    QVariantMap properties() const
    {
        return {{QStringLiteral("store"), QVariant::fromValue(store.get())},
                {QStringLiteral("clinic"), QVariant::fromValue(clinic.get())}};
    }
    // Also hands in a prepared screen object as the view's controller.
    template<class C>
    QVariantMap properties(C *controller) const
    {
        QVariantMap out = properties();
        out.insert(QStringLiteral("controller"), QVariant::fromValue(controller));
        return out;
    }
    // A screen object of the clinic screens on this device's facade, in the scene's language.
    template<class C>
    C *makeController(SceneContext &ctx)
    {
        auto *controller = new C(ctx.owner);
        controller->setClinic(clinic.get());
        controller->setContext(store->context());
        return controller;
    }

    testing::FakePlatform fake;
    platform::Platform facilities;
    std::unique_ptr<core::AppStore> store;
    std::unique_ptr<clinic::ClinicServices> clinic;
};

} // namespace vessora::screens
