// Scenes of the clinic staff screens: the staff shell's queue home as reception, clinical staff
// and manager, each hub and the support tab; the customer pipeline with its edit sheet, package
// orders (staff and customer), care plans, and clinic reminders with the add sheet. They run over the platform doubles with their
// fixed clock and the local clinic store in memory, seeded with its sample data.
#include "ClinicSceneDevice.h"
#include "SceneRegistry.h"

#include "clinic-staff/CarePlansController.h"
#include "clinic-staff/ClinicRemindersController.h"
#include "clinic-staff/CustomerStatusController.h"
#include "clinic-staff/OrderStatusController.h"
#include "clinic-staff/StaffShellController.h"
#include "clinic/ClinicServices.h"
#include "core/AppStore.h"
#include "core/Navigator.h"

#include <QCoro/QCoroTask>

namespace vessora::screens {
namespace {

using namespace vessora::clinic;

const QUrl kStaffShell(QStringLiteral("qrc:/screens/StaffShellScene.qml"));
const QUrl kCustomers(QStringLiteral("qrc:/qt/qml/Vessora/ClinicStaff/CustomerStatusCRMView.qml"));
const QUrl kOrders(QStringLiteral("qrc:/qt/qml/Vessora/ClinicStaff/OrderStatusView.qml"));
const QUrl kCare(QStringLiteral("qrc:/qt/qml/Vessora/ClinicStaff/PrePostCareView.qml"));
const QUrl kReminders(QStringLiteral("qrc:/qt/qml/Vessora/ClinicStaff/ClinicRemindersView.qml"));

std::function<QVariantMap(SceneContext &)> shellScene(ClinicRole role, int tab)
{
    return [role, tab](SceneContext &ctx) {
        auto *device = new ClinicSceneDevice(ctx, role);
        auto *shell = new clinic_staff::StaffShellController(ctx.owner);
        shell->setContext(device->store->context());
        // The staff shell shows on the tab, as the home shell tells the navigator.
        auto *navigator = new core::Navigator(device->fake.clock.now(), ctx.owner);
        navigator->setShowsStaffShell(true);
        navigator->setStaffTab(tab);
        QVariantMap properties = device->properties(shell);
        properties.insert(QStringLiteral("navigator"), QVariant::fromValue(navigator));
        return properties;
    };
}

// A staff operations screen with a prepared screen object; `prepare` moves it into the state
// the picture shows.
template<class Controller>
std::function<QVariantMap(SceneContext &)> operationsScene(ClinicRole role,
                                                           std::function<void(Controller &, ClinicSceneDevice &)> prepare)
{
    return [role, prepare](SceneContext &ctx) {
        auto *device = new ClinicSceneDevice(ctx, role);
        auto *controller = device->makeController<Controller>(ctx);
        if (prepare)
            prepare(*controller, *device);
        return device->properties(controller);
    };
}

std::vector<Scene> staffScenes()
{
    using clinic_staff::CarePlansController;
    using clinic_staff::ClinicRemindersController;
    using clinic_staff::CustomerStatusController;
    using clinic_staff::OrderStatusController;
    return {
        Scene{QStringLiteral("staff-customers"), kCustomers, 390, 1400,
              operationsScene<CustomerStatusController>(ClinicRole::manager, nullptr)},
        Scene{QStringLiteral("staff-customers-edit-sheet"), kCustomers, 390, 844,
              operationsScene<CustomerStatusController>(ClinicRole::manager, [](CustomerStatusController &s, ClinicSceneDevice &d) {
                  s.beginEdit(d.clinic->customers().first().id);
              })},
        Scene{QStringLiteral("staff-orders"), kOrders, 390, 1200,
              operationsScene<OrderStatusController>(ClinicRole::staffReception, nullptr)},
        Scene{QStringLiteral("staff-orders-customer"), kOrders, 390, 844,
              operationsScene<OrderStatusController>(ClinicRole::customer, nullptr)},
        Scene{QStringLiteral("staff-care"), kCare, 390, 1700,
              operationsScene<CarePlansController>(ClinicRole::staffClinical, nullptr)},
        Scene{QStringLiteral("staff-reminders"), kReminders, 390, 1400,
              operationsScene<ClinicRemindersController>(ClinicRole::manager, [](ClinicRemindersController &s, ClinicSceneDevice &d) {
                  s.setStore(d.store.get());
                  QCoro::waitFor(d.clinic->scheduleReminderNotification(d.clinic->reminders().first(),
                                                                        d.store->language()));
              })},
        Scene{QStringLiteral("staff-reminders-add-sheet"), kReminders, 390, 844,
              operationsScene<ClinicRemindersController>(ClinicRole::manager, [](ClinicRemindersController &s, ClinicSceneDevice &d) {
                  s.setStore(d.store.get());
                  s.openAddSheet();
                  s.setNewTitle(QStringLiteral("Gọi hỏi thăm sau buổi khám"));
              })},
        Scene{QStringLiteral("staff-queue-reception"), kStaffShell, 390, 844, shellScene(ClinicRole::staffReception, 0)},
        Scene{QStringLiteral("staff-queue-clinical"), kStaffShell, 390, 844, shellScene(ClinicRole::staffClinical, 0)},
        Scene{QStringLiteral("staff-queue-manager-full"), kStaffShell, 390, 1500, shellScene(ClinicRole::manager, 0)},
        Scene{QStringLiteral("staff-queue-manager-1024"), kStaffShell, 1024, 1300, shellScene(ClinicRole::manager, 0)},
        Scene{QStringLiteral("staff-hub-customers"), kStaffShell, 390, 844, shellScene(ClinicRole::staffReception, 1)},
        Scene{QStringLiteral("staff-hub-ops"), kStaffShell, 390, 844, shellScene(ClinicRole::manager, 2)},
        Scene{QStringLiteral("staff-support"), kStaffShell, 390, 844, shellScene(ClinicRole::staffClinical, 3)},
    };
}

const SceneRegistrar staffScenesRegistrar(&staffScenes);

} // namespace
} // namespace vessora::screens
