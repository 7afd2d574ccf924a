// Scenes of the home shell and the Today screen: Today in an empty journal and with a year of
// cycles, the focused day before, inside and after the predicted period window, the check-in
// card with a logged day, the clinic section signed in as a customer and with the notice of a
// store file it could not use, and the staff shell the home shell shows for a stored manager
// session. All run over the platform doubles, with the clinic facade built beside the store as
// the app builds it; the clock stands where each scene needs it.
#include "SceneRegistry.h"

#include "clinic/ClinicMockSnapshot.h"
#include "clinic/ClinicServices.h"
#include "core/AppStore.h"
#include "core/Navigator.h"
#include "support/FakePlatform.h"

#include <QCoro/QCoroTask>
#include <QQuickItem>
#include <QTimer>

#include <functional>
#include <memory>

namespace vessora::screens {
namespace {

const QUrl kHomeView(QStringLiteral("qrc:/qt/qml/Vessora/App/HomeView.qml"));

// A year of 28- to 30-day cycles whose last period began on 1 December 2026, with a few logged
// days in its course.
core::Journal yearOfCycles()
{
    core::Journal journal;
    journal.onboarded = true;
    const int lengths[] = {29, 28, 30, 28, 29, 27, 30, 28, 29, 28, 30, 28};
    QDate start(2026, 12, 1);
    for (int i = int(std::size(lengths)) - 1; i >= -1; --i) {
        for (int d = 0; d < 5; ++d)
            journal.periodDays.insert(core::dayKey(start.addDays(d)));
        if (i >= 0)
            start = start.addDays(-lengths[i]);
    }
    core::DailyEntry calm;
    calm.tags = {QStringLiteral("Calm"), QStringLiteral("Glowing")};
    journal.observations[QStringLiteral("2026-12-10")] = calm;
    return journal;
}

struct Options {
    QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    bool sample = true;
    QString session = {}; // a clinic role stored before the shell starts
    bool loggedToday = false; // three tags, a flow and a note on 14 December
    bool longNoteToday = false; // with loggedToday: a note of some 100 Ki characters in one line
    bool unbrokenNoteToday = false; // with loggedToday: a note of letters without a space
    QByteArray clinicFile = {}; // the clinic store file found at start, when there is one
};

// One device of a scene, freed with the scene's owner.
class HomeSceneDevice : public QObject {
public:
    HomeSceneDevice(SceneContext &ctx, const Options &options) : QObject(ctx.owner)
    {
        setSceneAppearance(ctx, true);
        fake.preferences.setValue(QString::fromLatin1(core::AppStore::kLanguagePreference), ctx.language);
        fake.clock.current = options.now;
        facilities = fake.platform();
        if (!options.clinicFile.isEmpty())
            fake.files.files.insert(fake.files.root() + u'/' + QLatin1String(clinic::kClinicMockFolder) + u'/'
                                        + QLatin1String(clinic::kClinicMockFileName),
                                    options.clinicFile);
        if (!options.session.isEmpty()) {
            clinic::ClinicServices services(clinic::ClinicServiceConfig::local(), clinic::ClinicBuildMode::internalMock,
                                            facilities);
            QCoro::waitFor(services.switchRole(*clinic::fromRawValue<clinic::ClinicRole>(options.session)));
        }
        store = std::make_unique<core::AppStore>(facilities);
        const core::Journal journal = options.sample ? yearOfCycles() : [] {
            core::Journal j;
            j.onboarded = true;
            return j;
        }();
        QCoro::waitFor(store->save([&](core::Journal &j) { j = journal; }));
        if (options.loggedToday) {
            QCoro::waitFor(store->save([&options](core::Journal &j) {
                core::DailyEntry entry;
                entry.flow = QStringLiteral("Light");
                entry.tags = {QStringLiteral("Calm"), QStringLiteral("Cramps"), QStringLiteral("Fatigue")};
                entry.note = options.longNoteToday
                    ? QStringLiteral("Hôm nay em thấy mệt và đau đầu nhẹ sau khi ngủ dậy, uống nước ấm thấy đỡ hơn. ")
                          .repeated(1200)
                    : options.unbrokenNoteToday ? QStringLiteral("Hômnayemthấymệtvàđaubụngnhiềuhơnhômqua").repeated(40)
                                                : QStringLiteral("Yoga buổi sáng, ngủ ngon.");
                j.observations[QStringLiteral("2026-12-14")] = entry;
            }));
        }
        clinic = std::make_unique<clinic::ClinicServices>(clinic::ClinicServiceConfig::local(),
                                                          clinic::ClinicBuildMode::internalMock, facilities);
        navigator = std::make_unique<core::Navigator>(fake.clock.now());
    }
    ~HomeSceneDevice() override
    {
        clinic.reset();
        store.reset();
    }

    testing::FakePlatform fake;
    platform::Platform facilities;
    std::unique_ptr<core::AppStore> store;
    std::unique_ptr<clinic::ClinicServices> clinic;
    std::unique_ptr<core::Navigator> navigator;
};

std::function<QVariantMap(SceneContext &)> homeScene(Options options)
{
    return [options](SceneContext &ctx) {
        auto *device = new HomeSceneDevice(ctx, options);
        return QVariantMap{{QStringLiteral("store"), QVariant::fromValue(device->store.get())},
                           {QStringLiteral("clinic"), QVariant::fromValue(device->clinic.get())},
                           {QStringLiteral("navigator"), QVariant::fromValue(device->navigator.get())}};
    };
}

std::vector<Scene> trackingScenes()
{
    std::vector<Scene> scenes;
    scenes.push_back(Scene{QStringLiteral("today-empty"), kHomeView, 390, 844, homeScene({.sample = false})});
    scenes.push_back(Scene{QStringLiteral("today-year"), kHomeView, 390, 844, homeScene({})});
    scenes.push_back(Scene{QStringLiteral("today-year-full"), kHomeView, 390, 1500, homeScene({})});
    // The last cycle began on 1 December; the next period is due around 29 December.
    scenes.push_back(Scene{QStringLiteral("today-before-window"), kHomeView, 390, 844,
                           homeScene({.now = QDateTime(QDate(2026, 12, 20), QTime(9, 0))})});
    scenes.push_back(Scene{QStringLiteral("today-inside-window"), kHomeView, 390, 844,
                           homeScene({.now = QDateTime(QDate(2026, 12, 28), QTime(9, 0))})});
    scenes.push_back(Scene{QStringLiteral("today-after-window"), kHomeView, 390, 844,
                           homeScene({.now = QDateTime(QDate(2027, 1, 5), QTime(9, 0))})});
    // The check-in card with three tags and a note, and the clinic section signed out; then
    // signed in as a customer.
    scenes.push_back(Scene{QStringLiteral("today-checkin-logged"), kHomeView, 390, 1500,
                           homeScene({.loggedToday = true})});
    // A note far longer than the card: its start, ended by an ellipsis, and the link to the whole.
    scenes.push_back(Scene{QStringLiteral("today-checkin-long-note"), kHomeView, 390, 1500,
                           homeScene({.loggedToday = true, .longNoteToday = true})});
    // A note of letters without a space: it breaks where the card's lines end, up to its ellipsis.
    scenes.push_back(Scene{QStringLiteral("today-checkin-unbroken-note"), kHomeView, 390, 1500,
                           homeScene({.loggedToday = true, .unbrokenNoteToday = true})});
    scenes.push_back(Scene{QStringLiteral("today-clinic-customer"), kHomeView, 390, 1500,
                           homeScene({.session = QStringLiteral("customer")})});
    // The smallest window scrolled down to the account entry, which then passes over the lily of
    // the page's background.
    Scene scrolled{QStringLiteral("today-clinic-customer-scrolled"), kHomeView, 390, 600,
                   homeScene({.session = QStringLiteral("customer")})};
    scrolled.shown = [](QQuickItem &screen) {
        QTimer::singleShot(300, &screen, [&screen] {
            auto *page = screen.findChild<QQuickItem *>(QStringLiteral("todayScroll"));
            auto *entry = screen.findChild<QQuickItem *>(QStringLiteral("clinicSignInEntry"));
            auto *content = page ? page->property("contentItem").value<QQuickItem *>() : nullptr;
            if (entry && content)
                page->setProperty("contentY", entry->mapToItem(content, QPointF(0, 0)).y() - 90);
        });
    };
    scenes.push_back(scrolled);
    scenes.push_back(Scene{QStringLiteral("home-staff-shell"), kHomeView, 390, 844,
                           homeScene({.session = QStringLiteral("manager")})});
    // The clinic section's notice after a damaged store file, and after one of a newer version,
    // was kept aside.
    scenes.push_back(Scene{QStringLiteral("today-clinic-damaged-file"), kHomeView, 390, 1500,
                           homeScene({.clinicFile = QByteArrayLiteral("{\"schemaVersion\": 1, \"orders\": [")})});
    scenes.push_back(Scene{QStringLiteral("today-clinic-newer-file"), kHomeView, 390, 1500,
                           homeScene({.clinicFile = [] {
                               auto db = clinic::ClinicMockSnapshot::sample(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
                               db.schemaVersion = clinic::ClinicMockSnapshot::kSchemaVersion + 1;
                               return db.encode();
                           }()})});
    return scenes;
}

const SceneRegistrar trackingScenesRegistrar(&trackingScenes);

} // namespace
} // namespace vessora::screens
