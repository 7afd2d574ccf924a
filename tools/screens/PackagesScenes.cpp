// Scenes of the service packages and the symptom quiz: each quiz question, the saved-result
// banner, the result of each care profile, the package screen with all packages (390 and 1024
// wide, whole and at the carousel's last card), one category, and the detail overlay. All run
// over the platform doubles with their fixed clock.
#include "SceneRegistry.h"

#include "core/AppStore.h"
#include "packages/ServicePackagesController.h"
#include "packages/SymptomQuizController.h"
#include "packages/SymptomQuizEvaluation.h"
#include "packages/SymptomQuizStore.h"
#include "support/FakePlatform.h"

#include <QTimeZone>

#include <functional>
#include <memory>

namespace vessora::screens {
namespace {

using namespace vessora::packages;

const QUrl kQuizView(QStringLiteral("qrc:/qt/qml/Vessora/Packages/SymptomQuizView.qml"));
const QUrl kPackagesView(QStringLiteral("qrc:/qt/qml/Vessora/Packages/ServicePackagesView.qml"));

// One device of a scene: the doubles and the journal store (for its language and preferences),
// freed with the scene's owner.
class PackagesSceneDevice : public QObject {
public:
    // Parented to the scene's owner, so the doubles and the store go when the owner is freed. The
    // language preference and the clock (14 December 2026, 9:00 UTC) are set on the doubles before
    // the facilities are taken from them and the store is built over those facilities.
    explicit PackagesSceneDevice(SceneContext &ctx) : QObject(ctx.owner)
    {
        setSceneAppearance(ctx, true);
        fake.preferences.setValue(QString::fromLatin1(core::AppStore::kLanguagePreference), ctx.language);
        fake.clock.current = QDateTime(QDate(2026, 12, 14), QTime(9, 0), QTimeZone::utc());
        facilities = fake.platform();
        store = std::make_unique<core::AppStore>(facilities);
    }
    // Frees the store before the facilities and doubles it was built over; the members'
    // declaration order would give the same order.
    ~PackagesSceneDevice() override { store.reset(); }

    // The QML view's initial properties: this device's store and the given controller, which the
    // caller has parented to the scene's owner.
    QVariantMap properties(QObject *controller) const
    {
        return {{QStringLiteral("store"), QVariant::fromValue(store.get())},
                {QStringLiteral("controller"), QVariant::fromValue(controller)}};
    }

    testing::FakePlatform fake;
    platform::Platform facilities;
    std::unique_ptr<core::AppStore> store;
};

using QuizScript = std::function<void(SymptomQuizController &)>;

// Taps the option with this raw value on the current question.
void tap(SymptomQuizController &quiz, const char *raw)
{
    // Matches on each row's key, not its shown text, and selects the first match; a raw value with
    // no row selects nothing and raises no error.
    const QList<TextRow> &rows = quiz.options()->rows();
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).key == QLatin1String(raw))
            return quiz.selectOption(i);
}

// Builds the scene's device, then a quiz controller owned by the scene's owner, attached to the
// store and shown before the script drives it. With savedRecord, an earlier result is written to
// the preferences before the controller exists.
std::function<QVariantMap(SceneContext &)> quizScene(QuizScript script, bool savedRecord = false)
{
    return [script, savedRecord](SceneContext &ctx) {
        auto *device = new PackagesSceneDevice(ctx);
        if (savedRecord) {
            // The saved result: the default submission with irregular timing as its only symptom,
            // evaluated two days before the scene's clock, on 12 December 2026.
            SymptomQuizSubmission s = defaultSubmission();
            s.symptoms = {QuizSymptom::irregularTiming};
            storeLatestSymptomQuizRecord(device->fake.preferences,
                                         {s, evaluateSymptomQuiz(s, device->fake.clock.current.addDays(-2))});
        }
        auto *quiz = new SymptomQuizController(ctx.owner);
        quiz->setStore(device->store.get());
        quiz->appear();
        script(*quiz);
        return device->properties(quiz);
    };
}

// Answers up to the question `step` (0-based) with a typical run.
QuizScript questionAt(int step)
{
    return [step](SymptomQuizController &quiz) {
        const std::function<void()> answers[] = {
            [&] { tap(quiz, "premenstrual"); },
            [&] { tap(quiz, "tiredOrSensitive"); },
            [&] { tap(quiz, "crampsPelvic"); tap(quiz, "bloatingOrMoodShift"); },
            [&] { tap(quiz, "moderate"); },
            [&] { tap(quiz, "withinOneWeek"); },
        };
        // Answers and leaves each earlier question; for step 2 that is questions 0 and 1, after
        // which the two symptoms are chosen on question 2 without moving on.
        for (int i = 0; i < step; ++i) {
            answers[i]();
            quiz.next();
        }
        // The answers array has entries only for steps 0 to 4, so step 5 gets a note instead of a
        // tapped option.
        if (step < 5)
            answers[step](); // the question shows its answer chosen
        else
            quiz.setNote(QStringLiteral("Đau lưng nhẹ vào buổi sáng."));
    };
}

// Answers leading to a result, then Submit.
QuizScript resultOf(std::function<void(SymptomQuizController &, int)> answer)
{
    // Gives each step its answers and moves on after each one but the last, where submit is called
    // instead of next, so the result comes from every step the script touched.
    return [answer](SymptomQuizController &quiz) {
        for (int step = 0; step < SymptomQuizController::kTotalSteps; ++step) {
            answer(quiz, step);
            if (step < SymptomQuizController::kTotalSteps - 1)
                quiz.next();
        }
        quiz.submit();
    };
}

// Like quizScene, for the package screen: the controller is attached to the store and appears
// before the script selects a category, a package or a carousel card.
std::function<QVariantMap(SceneContext &)> packagesScene(std::function<void(ServicePackagesController &)> script)
{
    return [script](SceneContext &ctx) {
        auto *device = new PackagesSceneDevice(ctx);
        auto *screen = new ServicePackagesController(ctx.owner);
        screen->setStore(device->store.get());
        screen->appear();
        script(*screen);
        return device->properties(screen);
    };
}

std::vector<Scene> packagesScenes()
{
    std::vector<Scene> scenes;
    // One scene per quiz step, named from 1: step 0 gives quiz-question-1.
    for (int step = 0; step < SymptomQuizController::kTotalSteps; ++step)
        scenes.push_back(Scene{QStringLiteral("quiz-question-%1").arg(step + 1), kQuizView, 390, 844,
                               quizScene(questionAt(step))});
    // The first question shown over a stored earlier result.
    scenes.push_back(Scene{QStringLiteral("quiz-question-1-saved-result"), kQuizView, 390, 844,
                           quizScene(questionAt(0), true)});

    // Each profile's answers by step; any step an entry leaves out keeps whatever the controller
    // holds for it, so routine only marks no symptoms on step 2.
    const struct {
        const char *name;
        std::function<void(SymptomQuizController &, int)> answer;
    } results[] = {
        {"prompt", [](SymptomQuizController &q, int step) {
             if (step == 2) tap(q, "heavyOrProlongedFlow");
             if (step == 3) tap(q, "strong");
             if (step == 5) tap(q, "soakingPadsHourly");
         }},
        {"intimate", [](SymptomQuizController &q, int step) {
             if (step == 2) { tap(q, "dischargeOrItch"); tap(q, "irregularTiming"); }
             if (step == 5) q.setNote(QStringLiteral("Ngứa nhẹ từ hôm qua."));
         }},
        {"rhythm", [](SymptomQuizController &q, int step) {
             if (step == 0) tap(q, "irregularOrLate");
             if (step == 2) tap(q, "noneNoticed");
         }},
        {"comfort", [](SymptomQuizController &q, int step) {
             if (step == 1) tap(q, "tiredOrSensitive");
             if (step == 2) { tap(q, "crampsPelvic"); tap(q, "bloatingOrMoodShift"); tap(q, "fatigueOrHeadache"); }
         }},
        {"routine", [](SymptomQuizController &q, int step) {
             if (step == 2) tap(q, "noneNoticed");
         }},
    };
    // Each profile is pictured twice, at the phone height and at 1700 high to show the whole
    // result.
    for (const auto &r : results) {
        scenes.push_back(Scene{QStringLiteral("quiz-result-%1").arg(QLatin1String(r.name)), kQuizView, 390, 844,
                               quizScene(resultOf(r.answer))});
        scenes.push_back(Scene{QStringLiteral("quiz-result-%1-full").arg(QLatin1String(r.name)), kQuizView, 390, 1700,
                               quizScene(resultOf(r.answer))});
    }
    scenes.push_back(Scene{QStringLiteral("quiz-packages-sheet"), kQuizView, 390, 844,
                           quizScene([](SymptomQuizController &q) {
                               // Submits with no step answered, then opens the packages sheet over
                               // that result.
                               resultOf([](SymptomQuizController &, int) {})(q);
                               q.setShowPackagesSheet(true);
                           }, false)});

    // No script: the package screen as it first appears.
    auto all = [](ServicePackagesController &) {};
    scenes.push_back(Scene{QStringLiteral("packages-all"), kPackagesView, 390, 844, packagesScene(all)});
    scenes.push_back(Scene{QStringLiteral("packages-all-full"), kPackagesView, 390, 1900, packagesScene(all)});
    scenes.push_back(Scene{QStringLiteral("packages-all-1024"), kPackagesView, 1024, 1500, packagesScene(all)});
    scenes.push_back(Scene{QStringLiteral("packages-carousel-last"), kPackagesView, 390, 1900,
                           packagesScene([](ServicePackagesController &s) {
                               s.setActiveCarouselPackageID(QStringLiteral("personal-care-consult"));
                           })});
    scenes.push_back(Scene{QStringLiteral("packages-screening"), kPackagesView, 390, 1300,
                           packagesScene([](ServicePackagesController &s) { s.selectCategory(QStringLiteral("screening")); })});
    scenes.push_back(Scene{QStringLiteral("packages-detail-hormone"), kPackagesView, 390, 1500,
                           packagesScene([](ServicePackagesController &s) {
                               // Opens the detail overlay of this package over the package list.
                               s.openPackage(QStringLiteral("cycle-hormone-balance"));
                           })});
    scenes.push_back(Scene{QStringLiteral("packages-detail-essential-1024"), kPackagesView, 1024, 1200,
                           packagesScene([](ServicePackagesController &s) {
                               s.openPackage(QStringLiteral("essential-gyne-check"));
                           })});
    return scenes;
}

// Runs packagesScenes during static initialisation and files its scenes under the group Packages,
// which is taken from this file's name.
const SceneRegistrar packagesScenesRegistrar(&packagesScenes);

} // namespace
} // namespace vessora::screens
