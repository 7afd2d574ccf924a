// Scenes of the journal screens of the tracking layer: the calendar tab over a month with
// logged, predicted, fertile and noted days (and with hormonal contraception, and with a period
// day's long note and tag line on the selected day's card in a desktop window), the daily log
// sheet empty and filled, the period editor over three months, the cycle history empty and
// with fifteen cycles, and every onboarding step. All run over the platform doubles with the
// clock standing at 18 November 2026, 10:00.
#include "SceneRegistry.h"

#include "core/AppStore.h"
#include "core/Navigator.h"
#include "tracking/OnboardingController.h"
#include "support/FakePlatform.h"
#include "support/JournalSamples.h"

#include <QQuickItem>
#include <functional>
#include <memory>

namespace vessora::screens {
namespace {

const QUrl kCalendarView(QStringLiteral("qrc:/qt/qml/Vessora/Tracking/CalendarView.qml"));
const QUrl kDailyLogView(QStringLiteral("qrc:/qt/qml/Vessora/Tracking/DailyLogView.qml"));
const QUrl kPeriodEditor(QStringLiteral("qrc:/qt/qml/Vessora/Tracking/PeriodEditor.qml"));
const QUrl kHistoryView(QStringLiteral("qrc:/qt/qml/Vessora/Tracking/HistoryView.qml"));
const QUrl kOnboardingView(QStringLiteral("qrc:/qt/qml/Vessora/Tracking/OnboardingView.qml"));


// One device of a scene: the doubles, a journal store holding a sample journal and the run's
// navigator, freed with the scene's owner.
class JournalSceneDevice : public QObject {
public:
    JournalSceneDevice(SceneContext &ctx, const QString &sample, const std::function<void(core::Journal &)> &edit = {})
        : QObject(ctx.owner)
    {
        setSceneAppearance(ctx, true);
        fake.preferences.setValue(QString::fromLatin1(core::AppStore::kLanguagePreference), ctx.language);
        fake.clock.current = QDateTime(QDate(2026, 11, 18), QTime(10, 0));
        facilities = fake.platform();
        store = std::make_unique<core::AppStore>(facilities);
        core::Journal journal = testing::sampleJournal(sample);
        if (edit)
            edit(journal);
        if (journal.onboarded)
            QCoro::waitFor(store->save([&](core::Journal &j) { j = journal; }));
        navigator = std::make_unique<core::Navigator>(fake.clock.now());
    }
    ~JournalSceneDevice() override { store.reset(); }

    QVariantMap properties() const { return {{QStringLiteral("store"), QVariant::fromValue(store.get())}}; }

    testing::FakePlatform fake;
    platform::Platform facilities;
    std::unique_ptr<core::AppStore> store;
    std::unique_ptr<core::Navigator> navigator;
};

std::function<QVariantMap(SceneContext &)> journalScene(const QString &sample,
                                                        std::function<void(core::Journal &)> edit = {},
                                                        std::function<QVariantMap(JournalSceneDevice &)> more = {})
{
    return [sample, edit, more](SceneContext &ctx) {
        auto *device = new JournalSceneDevice(ctx, sample, edit);
        QVariantMap properties = device->properties();
        if (more)
            properties.insert(more(*device));
        return properties;
    };
}

// Onboarding on a step, with the answers a user would have given on the way.
std::function<QVariantMap(SceneContext &)> onboardingScene(int step)
{
    return [step](SceneContext &ctx) {
        auto *device = new JournalSceneDevice(ctx, QStringLiteral("empty"), [](core::Journal &j) { j.onboarded = false; });
        auto *flow = new tracking::OnboardingController(ctx.owner);
        flow->setStore(device->store.get());
        if (step > 0) {
            flow->setEligible(true);
            flow->setAccepted(true);
        }
        while (flow->step() < step) {
            if (flow->step() == 2)
                flow->shiftLastPeriod(-3);
            if (flow->step() == 6) {
                flow->setUsePIN(true);
                flow->setPin(QStringLiteral("246810"));
                flow->setConfirmation(QStringLiteral("246810"));
            }
            flow->advanceStep();
        }
        if (step == 6) {
            flow->setUsePIN(true);
            flow->setPin(QStringLiteral("2468"));
        }
        QVariantMap properties = device->properties();
        properties.insert(QStringLiteral("controller"), QVariant::fromValue(flow));
        return properties;
    };
}

std::vector<Scene> journalScenes()
{
    std::vector<Scene> scenes;
    // The calendar selects its days through the navigator.
    const auto withNavigator = [](JournalSceneDevice &device) {
        return QVariantMap{{QStringLiteral("navigator"), QVariant::fromValue(device.navigator.get())}};
    };
    scenes.push_back(Scene{QStringLiteral("calendar-month"), kCalendarView, 390, 844,
                           journalScene("calendar", {}, withNavigator)});
    scenes.push_back(Scene{QStringLiteral("calendar-month-full"), kCalendarView, 390, 1400,
                           journalScene("calendar", {}, withNavigator)});
    scenes.push_back(Scene{QStringLiteral("calendar-contraception"), kCalendarView, 390, 1400,
                           journalScene("calendar", [](core::Journal &j) { j.profile.hormonalContraception = true; },
                                        withNavigator)});
    scenes.push_back(Scene{QStringLiteral("calendar-empty"), kCalendarView, 390, 1400,
                           journalScene("empty", {}, withNavigator)});
    // The selected day's card on a logged period day with a tag line and a note longer than the
    // card shows, in a desktop window: the period mark beside the date, the note below both,
    // shown in part with the link to the whole note.
    const auto longNoteOnPeriodDay = [](core::Journal &j) {
        core::DailyEntry entry;
        entry.flow = QStringLiteral("Medium");
        entry.tags = {QStringLiteral("Calm"), QStringLiteral("Cramps"), QStringLiteral("Headache")};
        entry.note = QStringLiteral("Hôm nay em thấy mệt và đau bụng nhiều hơn hôm qua, uống trà gừng ấm thấy đỡ hơn. ")
                         .repeated(12);
        j.observations[QStringLiteral("2026-11-18")] = entry;
        j.periodDays.insert(QStringLiteral("2026-11-18"));
    };
    scenes.push_back(Scene{QStringLiteral("calendar-day-card-long-note"), kCalendarView, 900, 1400,
                           journalScene("calendar", longNoteOnPeriodDay, withNavigator)});

    // The sheets take the day they edit.
    const auto onDay = [](QDate day) {
        return [day](JournalSceneDevice &) {
            return QVariantMap{{QStringLiteral("date"), QDateTime(day, QTime(0, 0))}};
        };
    };
    const auto filledDay = [](core::Journal &j) {
        core::DailyEntry entry;
        entry.flow = QStringLiteral("Medium");
        entry.tags = {QStringLiteral("Calm"), QStringLiteral("Cramps"), QStringLiteral("Bloating")};
        entry.note = QStringLiteral("Tea and an early night.");
        j.observations[QStringLiteral("2026-11-18")] = entry;
        j.periodDays.insert(QStringLiteral("2026-11-18"));
    };
    scenes.push_back(Scene{QStringLiteral("daily-log-empty"), kDailyLogView, 390, 844,
                           journalScene("calendar", {}, onDay(QDate(2026, 11, 18)))});
    scenes.push_back(Scene{QStringLiteral("daily-log-filled"), kDailyLogView, 390, 1300,
                           journalScene("calendar", filledDay, onDay(QDate(2026, 11, 18)))});
    // The sheet of a 900 x 700 window: the footer stays over the content that scrolls behind it.
    scenes.push_back(Scene{QStringLiteral("daily-log-desktop"), kDailyLogView, 900, 658,
                           journalScene("calendar", filledDay, onDay(QDate(2026, 11, 18)))});
    // A note far longer than a screen in one line, as pasted: its field edits it in the editor for
    // long texts, which draws only the lines in view.
    const auto longNote = [](core::Journal &j) {
        core::DailyEntry entry;
        entry.note = QStringLiteral("Hôm nay em thấy mệt và đau đầu nhẹ sau khi ngủ dậy, uống nước ấm thấy đỡ hơn. ")
                         .repeated(1200);
        j.observations[QStringLiteral("2026-11-18")] = entry;
    };
    scenes.push_back(Scene{QStringLiteral("daily-log-long-note"), kDailyLogView, 900, 1000,
                           journalScene("calendar", longNote, onDay(QDate(2026, 11, 18)))});
    scenes.push_back(Scene{QStringLiteral("period-editor"), kPeriodEditor, 390, 1250,
                           journalScene("calendar", {}, onDay(QDate(2026, 10, 12)))});
    scenes.push_back(Scene{QStringLiteral("history-empty"), kHistoryView, 390, 844, journalScene("empty")});
    scenes.push_back(Scene{QStringLiteral("history-15-cycles"), kHistoryView, 390, 844, journalScene("cycles15")});
    scenes.push_back(Scene{QStringLiteral("history-15-cycles-full"), kHistoryView, 390, 2600, journalScene("cycles15")});
    for (int step = 0; step < tracking::OnboardingController::kStepCount; ++step)
        scenes.push_back(Scene{QStringLiteral("onboarding-step-%1").arg(step + 1), kOnboardingView, 390, 844,
                               onboardingScene(step)});
    // The last period's date picker open over its step.
    Scene picker{QStringLiteral("onboarding-step-3-picker"), kOnboardingView, 390, 844, onboardingScene(2)};
    picker.shown = [](QQuickItem &screen) {
        if (auto *date = screen.findChild<QQuickItem *>(QStringLiteral("lastPeriodDate")))
            QMetaObject::invokeMethod(date, "clicked");
    };
    scenes.push_back(picker);
    return scenes;
}

const SceneRegistrar journalScenesRegistrar(&journalScenes);

} // namespace
} // namespace vessora::screens
