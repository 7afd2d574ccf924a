// Scenes of the clinic staff screens: the staff shell's queue home as reception, clinical staff
// and manager, each hub and the support tab. They run over the platform doubles with their
// fixed clock and the local clinic store in memory, seeded with its sample data.
#include "SceneRegistry.h"

#include "clinic-staff/StaffShellController.h"
#include "clinic/ClinicServices.h"
#include "clinic/LocalClinicRepository.h"
#include "core/AppStore.h"
#include "platform/Appearance.h"
#include "support/FakePlatform.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace vessora::screens {
namespace {

using namespace vessora::clinic;

const QUrl kStaffShell(QStringLiteral("qrc:/qt/qml/Vessora/ClinicStaff/StaffClinicShellView.qml"));

// One device of a staff scene: the doubles, the journal store (for its language) and the
// clinic facade over the local store in memory with a staff session, freed with the owner.
class StaffSceneDevice : public QObject {
public:
    StaffSceneDevice(SceneContext &ctx, ClinicRole role) : QObject(ctx.owner)
    {
        platform::Appearance *appearance = platform::Appearance::instance();
        appearance->stopFollowingDesktopSettings();
        appearance->setDark(ctx.dark);
        appearance->setReduceMotion(true); // entrances end at once, so the picture is settled
        appearance->setTextScale(1.0);
        fake.preferences.setValue(QString::fromLatin1(core::AppStore::kLanguagePreference), ctx.language);
        facilities = fake.platform();
        store = std::make_unique<core::AppStore>(facilities);
        auto repository = std::make_unique<LocalClinicRepository>(nullptr, &fake.clock, std::nullopt,
                                                                  fake.clock.now(), ClinicBuildMode::internalMock);
        clinic = std::make_unique<ClinicServices>(ClinicServiceConfig::local(), ClinicBuildMode::internalMock,
                                                  facilities, std::move(repository));
        QCoro::waitFor(clinic->switchRole(role));
    }
    ~StaffSceneDevice() override
    {
        clinic.reset();
        store.reset();
    }

    testing::FakePlatform fake;
    platform::Platform facilities;
    std::unique_ptr<core::AppStore> store;
    std::unique_ptr<ClinicServices> clinic;
};

std::function<QVariantMap(SceneContext &)> shellScene(ClinicRole role, int tab)
{
    return [role, tab](SceneContext &ctx) {
        auto *device = new StaffSceneDevice(ctx, role);
        auto *shell = new clinic_staff::StaffShellController(ctx.owner);
        shell->setLanguageRaw(ctx.language);
        shell->selectTab(tab);
        return QVariantMap{{QStringLiteral("store"), QVariant::fromValue(device->store.get())},
                           {QStringLiteral("clinic"), QVariant::fromValue(device->clinic.get())},
                           {QStringLiteral("controller"), QVariant::fromValue(shell)}};
    };
}

std::vector<Scene> staffScenes()
{
    return {
        Scene{QStringLiteral("staff-queue-reception"), kStaffShell, 390, 844, shellScene(ClinicRole::staffReception, 0)},
        Scene{QStringLiteral("staff-queue-clinical"), kStaffShell, 390, 844, shellScene(ClinicRole::staffClinical, 0)},
        Scene{QStringLiteral("staff-queue-manager-full"), kStaffShell, 390, 1500, shellScene(ClinicRole::manager, 0)},
        Scene{QStringLiteral("staff-queue-manager-1024"), kStaffShell, 1024, 1300, shellScene(ClinicRole::manager, 0)},
        Scene{QStringLiteral("staff-hub-customers"), kStaffShell, 390, 844, shellScene(ClinicRole::staffReception, 1)},
        Scene{QStringLiteral("staff-hub-ops"), kStaffShell, 390, 844, shellScene(ClinicRole::manager, 2)},
        Scene{QStringLiteral("staff-support"), kStaffShell, 390, 844, shellScene(ClinicRole::staffClinical, 3)},
    };
}

const SceneRegistrar registrar(&staffScenes);

} // namespace
} // namespace vessora::screens
