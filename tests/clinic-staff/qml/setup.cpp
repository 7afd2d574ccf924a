// Qt Quick Tests of the staff shell and screens: `fixture` builds a journal store and the clinic
// facade over the local store in memory (sample data), signed in with the role asked for.
#include "clinic/ClinicMockSnapshot.h"
#include "clinic/ClinicServices.h"
#include "clinic/LocalClinicRepository.h"
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "core/DayKey.h"
#include "core/Navigator.h"
#include "platform/Appearance.h"
#include "support/FakePlatform.h"
#include "support/QuickTestSetup.h"

#include <QCoro/QCoroTask>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include <optional>
#include <vector>

using namespace vessora;

// Every device made by `makeDevice` or `makeStore` stays in `devices_` until `reset`, so the raw
// pointers handed to QML keep pointing at live objects for the whole test. `reset` destroys them
// all at once.
class StaffFixture : public QObject {
    Q_OBJECT
public:
    // options: language ("en"), role (a ClinicRole raw value; "staff_reception" by default),
    // customers (that many customers added to the sample data, in a store file the repository
    // loads; none by default), records (that many pre-registrations, shared check-ins, chat
    // threads and exams today, in the same way). Answers { store, clinic }.
    Q_INVOKABLE QVariantMap makeDevice(const QVariantMap &options)
    {
        // The device lives on the heap so that the pointers taken into it below (repository,
        // store, clinic, navigator) stay valid when `devices_` grows and moves its elements.
        auto device = std::make_unique<Device>();
        // The language goes into the fake preferences before the platform handle and the store are
        // made from the fake. It is "en" when the option is absent.
        device->fake.preferences.setValue(QStringLiteral("app-language"),
                                          options.value(QStringLiteral("language"), QStringLiteral("en")));
        device->platform = device->fake.platform();
        device->store = std::make_unique<core::AppStore>(device->platform);
        // This stays empty unless customers or records are asked for. Without a path, the
        // repository gets a null files pointer and no path, and no file is written.
        std::optional<QString> storagePath;
        // `toInt` answers 0 for an absent or non-numeric option. Zero and negative values both
        // skip the file, since only counts above zero take the branch.
        const int customers = options.value(QStringLiteral("customers")).toInt();
        const int records = options.value(QStringLiteral("records")).toInt();
        if (customers > 0 || records > 0) {
            storagePath = QStringLiteral("%1/%2").arg(QLatin1String(clinic::kClinicMockFolder),
                                                       QLatin1String(clinic::kClinicMockFileName));
            // The snapshot is written atomically before the repository is built, so the file is
            // already in place when the repository is constructed over that path. Customers are
            // added first, then the records are appended to the same snapshot.
            clinic::ClinicMockSnapshot db = manyCustomers(device->fake.clock.now(), customers);
            addManyRecords(db, device->fake.clock.now(), records);
            device->fake.files.writeAtomic(*storagePath, db.encode());
        }
        // `device->repository` takes the raw pointer while the `unique_ptr` still holds it. After
        // the move into `ClinicServices`, the facade owns the repository, and `repository` is
        // empty.
        auto repository = std::make_unique<clinic::LocalClinicRepository>(
            storagePath ? &device->fake.files : nullptr, &device->fake.clock, storagePath, device->fake.clock.now(),
            clinic::ClinicBuildMode::internalMock);
        device->repository = repository.get();
        device->clinic = std::make_unique<clinic::ClinicServices>(clinic::ClinicServiceConfig::local(),
                                                                  clinic::ClinicBuildMode::internalMock,
                                                                  device->platform, std::move(repository));
        // An unknown or missing raw value gives no role, and the `value_or` below then falls back
        // to reception staff.
        const auto role = clinic::fromRawValue<clinic::ClinicRole>(
            options.value(QStringLiteral("role"), QStringLiteral("staff_reception")).toString());
        // `waitFor` blocks until the role switch finishes, so the facade already has its session
        // when QML first reads it. The result of the switch is not inspected.
        QCoro::waitFor(device->clinic->switchRole(role.value_or(clinic::ClinicRole::staffReception)));
        // The staff shell shows, as the home shell tells the navigator for a staff session.
        device->navigator = std::make_unique<core::Navigator>(device->fake.clock.now());
        device->navigator->setShowsStaffShell(true);
        // Objects handed back from invokable methods may otherwise be taken over and deleted by
        // the QML engine. These three are owned by the device's `unique_ptr`s instead.
        for (QObject *object : {static_cast<QObject *>(device->store.get()), static_cast<QObject *>(device->clinic.get()),
                                static_cast<QObject *>(device->navigator.get())})
            QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        // The map is built before the device moves into `devices_`. Moving the `unique_ptr` does
        // not relocate the `Device`, so these pointers stay valid.
        const QVariantMap out{{QStringLiteral("store"), QVariant::fromValue(device->store.get())},
                              {QStringLiteral("clinic"), QVariant::fromValue(device->clinic.get())}};
        devices_.push_back(std::move(device));
        return out;
    }
    // The navigator of the device of a clinic facade.
    Q_INVOKABLE QObject *navigatorOf(QObject *clinic) const
    {
        // This is a linear search over all devices. A facade this fixture did not make, such as
        // one built by the home shell, gives `nullptr`, as does any call after `reset`.
        for (const auto &device : devices_) {
            if (device->clinic.get() == clinic)
                return device->navigator.get();
        }
        return nullptr;
    }
    // Notification requests of the last device still pending (ids).
    Q_INVOKABLE QStringList pendingNotifications() const
    {
        QStringList out;
        // Only the most recently made device is inspected. With no devices, the list is empty.
        if (devices_.empty())
            return out;
        for (const auto &request : devices_.back()->fake.notifications.pendingRequests)
            out << request.id;
        return out;
    }
    // A journal store alone (onboarded), for the home shell, which builds its own clinic facade.
    Q_INVOKABLE vessora::core::AppStore *makeStore(const QString &language)
    {
        // A device from `makeStore` has no clinic facade and no navigator, only the fake, the
        // platform and the store.
        auto device = std::make_unique<Device>();
        device->fake.preferences.setValue(QStringLiteral("app-language"), language);
        device->platform = device->fake.platform();
        {
            // The first store saves the onboarded journal and is destroyed at the end of the
            // block. The kept store is then built over a platform whose journal is already saved.
            // `waitFor` makes the save complete before the block ends.
            core::AppStore first(device->platform);
            QCoro::waitFor(first.save([](core::Journal &journal) { journal.onboarded = true; }));
        }
        device->store = std::make_unique<core::AppStore>(device->platform);
        QQmlEngine::setObjectOwnership(device->store.get(), QQmlEngine::CppOwnership);
        core::AppStore *store = device->store.get();
        devices_.push_back(std::move(device));
        return store;
    }
    // Clearing destroys each `Device`, which runs its destructor below. `main` passes this as the
    // callback to `QuickTestSetup`.
    void reset() { devices_.clear(); }

private:
    // Starts from the sample data and appends `count` customers. The id and phone are zero-padded:
    // `i` = 42 gives "many-000042" and "0900000042". The status cycles through raw values 0 to 5
    // by `i % 6`.
    static clinic::ClinicMockSnapshot manyCustomers(const QDateTime &now, int count)
    {
        clinic::ClinicMockSnapshot db = clinic::ClinicMockSnapshot::sample(now);
        db.customers.reserve(db.customers.size() + count);
        for (int i = 0; i < count; ++i) {
            clinic::CustomerProfileRecord c;
            c.id = QStringLiteral("many-%1").arg(i, 6, 10, QLatin1Char('0'));
            c.fullName = QStringLiteral("Khách %1").arg(i);
            c.phone = QStringLiteral("09%1").arg(i, 8, 10, QLatin1Char('0'));
            c.birthdayMMDD = QStringLiteral("0101");
            c.status = clinic::CustomerPipelineStatus(i % 6);
            c.assignedStaffName = clinic::sample::receptionist;
            c.lastVisitAt = now.toUTC();
            db.customers.append(c);
        }
        return db;
    }

    // Each index adds one pre-registration, one shared check-in, one chat thread and one
    // appointment, all with the same name and phone. These phones start with "08", unlike the "09"
    // phones of `manyCustomers`.
    static void addManyRecords(clinic::ClinicMockSnapshot &db, const QDateTime &now, int count)
    {
        for (int i = 0; i < count; ++i) {
            const QString n = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            const QString name = QStringLiteral("Khách %1").arg(i);
            const QString phone = QStringLiteral("08%1").arg(i, 8, 10, QLatin1Char('0'));
            clinic::PreRegistration r;
            r.id = QStringLiteral("many-prereg-") + n;
            r.fullName = name;
            r.phone = phone;
            r.preferredPackageID = QStringLiteral("essential-gyne-check");
            r.preferredTimeframe = QStringLiteral("Sáng thứ Hai");
            r.createdAt = now.toUTC();
            db.preRegistrations.append(r);
            clinic::DailyClinicCheckIn c;
            c.id = QStringLiteral("many-daily-") + n;
            c.customerName = name;
            // The day key comes from the same `now` as `createdAt`, so each check-in carries the
            // key of the fake clock's day.
            c.dateKey = core::dayKey(now);
            c.energyLevel = 3;
            c.comfortLevel = 4;
            c.sharedWithClinic = true;
            c.createdAt = now.toUTC();
            db.dailyCheckIns.append(c);
            clinic::ChatThread t;
            t.id = QStringLiteral("many-thread-") + n;
            t.customerName = name;
            t.customerPhone = phone;
            t.lastMessagePreview = QStringLiteral("Em hỏi lịch khám ạ.");
            t.lastMessageAt = now.toUTC();
            db.chatThreads.append(t);
            clinic::ClinicAppointment a;
            a.id = QStringLiteral("many-appt-") + n;
            a.customerName = name;
            a.phone = phone;
            a.packageID = QStringLiteral("essential-gyne-check");
            a.packageTitleKey = QStringLiteral("packages.item.essential.title");
            a.clinicianName = clinic::sample::doctor1;
            a.roomName = clinic::sample::examRoom1;
            // Appointments are spread one minute apart and wrap every 600. For example, `i` = 0 is
            // at `now`, `i` = 599 is 599 minutes later, and `i` = 600 is at `now` again.
            a.scheduledAt = now.addSecs(60 * (i % 600)).toUTC();
            a.durationMinutes = 30;
            db.appointments.append(a);
        }
    }

    struct Device {
        testing::FakePlatform fake;
        platform::Platform platform;
        std::unique_ptr<core::AppStore> store;
        clinic::LocalClinicRepository *repository = nullptr;
        std::unique_ptr<clinic::ClinicServices> clinic;
        std::unique_ptr<core::Navigator> navigator;
        // The facade (with the repository it owns, which `repository` points at) and the store are
        // destroyed first. Left to the default order, `navigator` would go first. This way both go
        // before the navigator, the platform handle and the fake they were built over.
        ~Device()
        {
            clinic.reset();
            store.reset();
        }
    };
    std::vector<std::unique_ptr<Device>> devices_;
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    StaffFixture fixture;
    // The setup receives the fixture and a callback that drops every device made so far.
    vessora::testing::QuickTestSetup setup(&fixture, [&fixture] { fixture.reset(); });
    // This is set once before the run, so every test case sees it.
    setup.appearance().setReduceMotion(true);
    return setup.run(argc, argv, "clinic_staff_qml", QUICK_TEST_SOURCE_DIR);
}

#include "setup.moc"
