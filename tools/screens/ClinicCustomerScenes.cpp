// Scenes of the clinic customer screens: the sign-in sheet (empty, with a code requested, with
// an error, signed in), the role switcher, the shared clinic pieces, booking (with slots, after
// a booking, on a day picked weeks ahead), appointments (upcoming, past, staff), the exam
// calendar, chat (a thread with an urgent message of one's own) and the staff inbox, visit
// history, pre-registration (form and staff list) and daily status (after a shared check-in, and
// the staff feed). Each runs over the platform doubles with their fixed clock (2026-03-15 09:00)
// and the local clinic store in memory, seeded with its sample data.
#include "ClinicSceneDevice.h"
#include "SceneRegistry.h"

#include "clinic-customer/ClinicAppointmentsController.h"
#include "clinic-customer/ClinicBookingController.h"
#include "clinic-customer/ClinicChatController.h"
#include "clinic-customer/ClinicDailyStatusController.h"
#include "clinic-customer/ClinicPreRegistrationController.h"
#include "clinic-customer/ClinicExamCalendarController.h"
#include "clinic-customer/ClinicSignInController.h"
#include "clinic-customer/RoleSwitcherController.h"
#include "clinic/ClinicServices.h"
#include "core/AppStore.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace vessora::screens {
namespace {

using namespace vessora::clinic;
using namespace vessora::clinic_customer;

const QUrl kSignInSheet(QStringLiteral("qrc:/qt/qml/Vessora/ClinicCustomer/ClinicSignInSheet.qml"));
const QUrl kRoleSwitcher(QStringLiteral("qrc:/qt/qml/Vessora/ClinicCustomer/DebugRoleSwitcherSheet.qml"));
const QUrl kBooking(QStringLiteral("qrc:/qt/qml/Vessora/ClinicCustomer/ClinicBookingView.qml"));
const QUrl kAppointments(QStringLiteral("qrc:/qt/qml/Vessora/ClinicCustomer/ClinicAppointmentsView.qml"));
const QUrl kExamCalendar(QStringLiteral("qrc:/qt/qml/Vessora/ClinicCustomer/ClinicExamCalendarView.qml"));
const QUrl kChat(QStringLiteral("qrc:/qt/qml/Vessora/ClinicCustomer/ClinicChatView.qml"));
const QUrl kInbox(QStringLiteral("qrc:/qt/qml/Vessora/ClinicCustomer/ClinicChatInboxView.qml"));
const QUrl kHistory(QStringLiteral("qrc:/qt/qml/Vessora/ClinicCustomer/ClinicVisitHistoryView.qml"));
const QUrl kPreRegistration(QStringLiteral("qrc:/qt/qml/Vessora/ClinicCustomer/ClinicPreRegistrationView.qml"));
const QUrl kDailyStatus(QStringLiteral("qrc:/qt/qml/Vessora/ClinicCustomer/ClinicDailyStatusView.qml"));
const QUrl kPieces(QStringLiteral("qrc:/qt/qml/Vessora/ClinicCustomer/ClinicPiecesGallery.qml"));

template<class T>
T await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

// The sign-in sheet after the phone was typed and, when asked, a code requested.
std::function<QVariantMap(SceneContext &)> signInScene(std::optional<ClinicRole> role, const char *phone,
                                                       bool request)
{
    // The lambda copies role, the phone pointer and the flag by value. Every caller passes null or
    // a string literal as the phone, so the copied pointer stays valid whenever the scene is
    // built.
    return [=](SceneContext &ctx) {
        auto *device = new ClinicSceneDevice(ctx, role);
        auto *sheet = device->makeController<ClinicSignInController>(ctx);
        // A null phone leaves the field as the controller starts it. Only the
        // "clinic-signin-error" scene types a number ("12345"), and it also requests a code, so
        // the picture shows whatever the controller makes of that number.
        if (phone)
            sheet->setPhone(QString::fromUtf8(phone));
        // The request runs to completion before the properties are returned, so the view opens on
        // the state after the request, not on a request still pending. The phone is set first so
        // that the request uses it.
        if (request)
            await(sheet->requestCode());
        return device->properties(sheet);
    };
}

// The booking screen with tomorrow's slots (or those of a day picked later) loaded and, when
// asked, a booking made.
std::function<QVariantMap(SceneContext &)> bookingScene(bool book, const char *pickedDay = nullptr)
{
    // The order matters: appear, then an optional pickDay, then loadSlots. Picking the day before
    // loading means the loaded slots belong to the picked day, "2026-04-09" for the weeks-ahead
    // scene, rather than to the default day.
    return [=](SceneContext &ctx) {
        auto *device = new ClinicSceneDevice(ctx, ClinicRole::customer);
        auto *screen = device->makeController<ClinicBookingController>(ctx);
        screen->appear();
        if (pickedDay)
            screen->pickDay(QString::fromLatin1(pickedDay));
        await(screen->loadSlots());
        // The package and notes are set before submit, because submit books with whatever the
        // screen holds at that moment. The booked scene shows the screen after submit has
        // finished.
        if (book) {
            screen->selectPackage(QStringLiteral("cycle-hormone-balance"));
            screen->setNotes(QStringLiteral("Lần đầu khám"));
            await(screen->submit());
        }
        return device->properties(screen);
    };
}

// The segment index goes straight to the controller. The scenes here use 0 for the upcoming list
// and 1 for the past list, and the staff scene uses 0 with the reception role.
std::function<QVariantMap(SceneContext &)> appointmentsScene(ClinicRole role, int segment)
{
    return [=](SceneContext &ctx) {
        auto *device = new ClinicSceneDevice(ctx, role);
        auto *screen = device->makeController<ClinicAppointmentsController>(ctx);
        screen->setSegment(segment);
        return device->properties(screen);
    };
}

// A screen with nothing prepared beyond the session of the role.
std::function<QVariantMap(SceneContext &)> plainScene(std::optional<ClinicRole> role)
{
    // The device is parented to ctx.owner through its QObject base, so the raw new is freed with
    // the owner. Only the store and the clinic are handed to the view, with no controller.
    return [=](SceneContext &ctx) { return (new ClinicSceneDevice(ctx, role))->properties(); };
}

std::vector<Scene> clinicCustomerScenes()
{
    // Each Scene gives its name, the view to load, the width and height of the picture, and the
    // factory that builds the device and the view's properties.
    return {
        Scene{QStringLiteral("clinic-signin"), kSignInSheet, 390, 844, signInScene(std::nullopt, nullptr, false)},
        Scene{QStringLiteral("clinic-signin-code-sent"), kSignInSheet, 390, 844,
              signInScene(std::nullopt, nullptr, true)},
        Scene{QStringLiteral("clinic-signin-error"), kSignInSheet, 390, 844, signInScene(std::nullopt, "12345", true)},
        Scene{QStringLiteral("clinic-signin-signed-in"), kSignInSheet, 390, 1000,
              signInScene(ClinicRole::customer, nullptr, false)},
        Scene{QStringLiteral("clinic-role-switcher"), kRoleSwitcher, 390, 1000,
              [](SceneContext &ctx) { return (new ClinicSceneDevice(ctx, ClinicRole::customer))->properties(); }},
        Scene{QStringLiteral("clinic-booking"), kBooking, 390, 1500, bookingScene(false)},
        Scene{QStringLiteral("clinic-booking-booked"), kBooking, 390, 1500, bookingScene(true)},
        Scene{QStringLiteral("clinic-booking-day-weeks-ahead"), kBooking, 390, 1500, bookingScene(false, "2026-04-09")},
        Scene{QStringLiteral("clinic-appointments-upcoming"), kAppointments, 390, 844,
              appointmentsScene(ClinicRole::customer, 0)},
        Scene{QStringLiteral("clinic-appointments-past"), kAppointments, 390, 844,
              appointmentsScene(ClinicRole::customer, 1)},
        Scene{QStringLiteral("clinic-appointments-staff"), kAppointments, 390, 1100,
              appointmentsScene(ClinicRole::staffReception, 0)},
        Scene{QStringLiteral("clinic-exam-calendar"), kExamCalendar, 390, 1000,
              [](SceneContext &ctx) {
                  // The manager role is used here, and the screen appears before loadSlots, as the
                  // booking screen does.
                  auto *device = new ClinicSceneDevice(ctx, ClinicRole::manager);
                  auto *screen = device->makeController<ClinicExamCalendarController>(ctx);
                  screen->appear();
                  await(screen->loadSlots());
                  return device->properties(screen);
              }},
        // A day of the strip with no exam booked.
        Scene{QStringLiteral("clinic-exam-calendar-free-day"), kExamCalendar, 390, 1000,
              [](SceneContext &ctx) {
                  auto *device = new ClinicSceneDevice(ctx, ClinicRole::manager);
                  auto *screen = device->makeController<ClinicExamCalendarController>(ctx);
                  screen->appear();
                  // The day is selected before loadSlots so that the loaded slots are those of
                  // 2026-03-17 and not of the default day.
                  screen->selectDay(QStringLiteral("2026-03-17"));
                  await(screen->loadSlots());
                  return device->properties(screen);
              }},
        Scene{QStringLiteral("clinic-chat"), kChat, 390, 844,
              [](SceneContext &ctx) {
                  auto *device = new ClinicSceneDevice(ctx, ClinicRole::customer);
                  auto *chat = device->makeController<ClinicChatController>(ctx);
                  // The thread is loaded before the draft is set and sent, so the sent message
                  // follows the loaded messages.
                  await(chat->appear());
                  // Only "en" gets the English draft. Any other scene language gets the Vietnamese
                  // one.
                  chat->setDraftText(ctx.language == QLatin1String("en")
                                         ? QStringLiteral("The cramps are back since this morning.")
                                         : QStringLiteral("Em lại bị đau bụng từ sáng nay ạ."));
                  await(chat->send());
                  return device->properties(chat);
              }},
        Scene{QStringLiteral("clinic-chat-inbox"), kInbox, 390, 844, plainScene(ClinicRole::staffReception)},
        Scene{QStringLiteral("clinic-visit-history"), kHistory, 390, 1100, plainScene(ClinicRole::customer)},
        Scene{QStringLiteral("clinic-prereg-form"), kPreRegistration, 390, 1400,
              [](SceneContext &ctx) {
                  auto *device = new ClinicSceneDevice(ctx, ClinicRole::customer);
                  auto *form = device->makeController<ClinicPreRegistrationController>(ctx);
                  // The prefill runs after the device has signed in as a customer, so there is a
                  // session to copy from. The preferred timeframe is set afterwards so that the
                  // prefill cannot replace it.
                  form->prefillFromSession();
                  form->setPreferredTimeframe(QStringLiteral("Sáng thứ Bảy"));
                  return device->properties(form);
              }},
        Scene{QStringLiteral("clinic-prereg-staff"), kPreRegistration, 390, 900, plainScene(ClinicRole::manager)},
        Scene{QStringLiteral("clinic-daily-status"), kDailyStatus, 390, 1200,
              [](SceneContext &ctx) {
                  auto *device = new ClinicSceneDevice(ctx, ClinicRole::customer);
                  auto *daily = device->makeController<ClinicDailyStatusController>(ctx);
                  // All the values, including sharing with the clinic, are set before the awaited
                  // save, so the view opens on the state after a shared check-in.
                  daily->setEnergyLevel(3);
                  daily->setComfortLevel(2);
                  daily->setShareWithClinic(true);
                  daily->setNote(QStringLiteral("Đau lưng nhẹ, ngủ chưa ngon."));
                  await(daily->save());
                  return device->properties(daily);
              }},
        // A note longer than the field's four lines: the field stops growing and scrolls.
        Scene{QStringLiteral("clinic-daily-status-long-note"), kDailyStatus, 390, 1200,
              [](SceneContext &ctx) {
                  auto *device = new ClinicSceneDevice(ctx, ClinicRole::customer);
                  auto *daily = device->makeController<ClinicDailyStatusController>(ctx);
                  daily->setEnergyLevel(2);
                  daily->setComfortLevel(3);
                  // The note has six lines, two more than the field's four, and it is never saved,
                  // so the view shows an unsaved draft in a field that has stopped growing.
                  daily->setNote(QStringLiteral(
                      "Sáng nay đau lưng âm ỉ, đến trưa thì đỡ hơn sau khi chườm ấm.\n"
                      "Ngủ chưa ngon, thức dậy hai lần lúc nửa đêm.\n"
                      "Ăn uống bình thường nhưng hơi đầy bụng sau bữa tối.\n"
                      "Đã uống thuốc giảm đau một lần lúc 9 giờ.\n"
                      "Muốn hỏi bác sĩ về việc tập yoga nhẹ trong những ngày này.\n"
                      "Chiều đi bộ 20 phút, thấy dễ chịu hơn."));
                  return device->properties(daily);
              }},
        Scene{QStringLiteral("clinic-daily-status-staff"), kDailyStatus, 390, 844, plainScene(ClinicRole::staffClinical)},
        Scene{QStringLiteral("clinic-pieces"), kPieces, 390, 1000,
              [](SceneContext &ctx) {
                  // The device is built only for what its constructor does: it applies the scene's
                  // appearance and ties itself to the owner. With no role it signs in as nothing,
                  // and the gallery gets no properties.
                  new ClinicSceneDevice(ctx, std::nullopt); // the scene's appearance
                  return QVariantMap{};
              }},
        Scene{QStringLiteral("clinic-pieces-wide"), kPieces, 900, 900,
              [](SceneContext &ctx) {
                  // This is the same gallery at 900 wide, built the same way, so the two pictures
                  // differ only in window size.
                  new ClinicSceneDevice(ctx, std::nullopt);
                  return QVariantMap{};
              }},
    };
}

// This is a namespace-scope object, so it is constructed during static initialization. It receives
// the function itself, not a built list.
const SceneRegistrar clinicCustomerScenesRegistrar(&clinicCustomerScenes);

} // namespace
} // namespace vessora::screens
