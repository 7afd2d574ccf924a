// The screen base and its context: a language change of the context the screen is on re-derives
// its texts, a swapped-out, cleared or destroyed context reaches it no more, and the clinic base
// and the store base both stand on it. Also the one way a task is started without waiting for it.
#include "core/AppContext.h"
#include "core/Detach.h"
#include "core/ScreenController.h"

#include "support/FakePlatform.h"

#include <QCoro/QCoroSignal>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace vessora::core;

namespace {

QString hello(AppLanguage language)
{
    return localized(QStringLiteral("today.hello"), language);
}

// A screen that shows one text in its context's language and counts its hooks.
class LanguageProbe : public ScreenController {
    Q_OBJECT
public:
    int refreshed = 0;
    int retranslated = 0;
    QString text;

    using ScreenController::language;
    using ScreenController::now;

signals:
    void textChanged();

protected:
    void refresh() override
    {
        ++refreshed;
        assign(text, hello(language()), &LanguageProbe::textChanged);
    }
    void retranslate() override
    {
        ++retranslated;
        ScreenController::retranslate();
    }
};

enum class Step { setA, setB, clear, flipA, flipB, deleteA };

struct ContextCase {
    const char *name;
    std::vector<Step> steps;
    int retranslated;
    int contextChanged;
    int textChanged;
    // The language the screen ends in, and the one its text was last derived in.
    AppLanguage language;
    AppLanguage textLanguage;
};

} // namespace

TEST(ScreenControllerTest, TheLanguageOfTheContextItIsOnDerivesItsTexts)
{
    // A starts in English, B in Vietnamese; a flip turns a context's language to the other one.
    const AppLanguage en = AppLanguage::en;
    const AppLanguage vi = AppLanguage::vi;
    const std::vector<ContextCase> cases = {
        {"a context: texts in its language", {Step::setA}, 1, 1, 1, en, en},
        {"the same context again changes nothing", {Step::setA, Step::setA}, 1, 1, 1, en, en},
        {"its language change re-derives the texts", {Step::setA, Step::flipA}, 2, 1, 2, vi, vi},
        {"another context: its language", {Step::setA, Step::setB}, 2, 2, 2, vi, vi},
        {"a swapped-out context reaches the screen no more", {Step::setA, Step::setB, Step::flipA}, 2, 2, 2, vi, vi},
        {"the new one does", {Step::setA, Step::setB, Step::flipB}, 3, 2, 3, en, en},
        {"cleared: the default language", {Step::setA, Step::clear, Step::flipA}, 2, 2, 2, vi, vi},
        {"a context that goes away leaves the default language", {Step::setA, Step::deleteA}, 1, 1, 1, vi, en},
    };
    for (const ContextCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto a = std::make_unique<AppContext>(nullptr, AppLanguage::en);
        AppContext b(nullptr, AppLanguage::vi);
        LanguageProbe screen;
        QSignalSpy contextChanged(&screen, &ScreenController::contextChanged);
        QSignalSpy textChanged(&screen, &LanguageProbe::textChanged);
        const auto flip = [](AppContext &context) {
            context.setLanguage(context.language() == AppLanguage::vi ? AppLanguage::en : AppLanguage::vi);
        };
        for (Step step : c.steps) {
            switch (step) {
            case Step::setA: screen.setContext(a.get()); break;
            case Step::setB: screen.setContext(&b); break;
            case Step::clear: screen.setContext(nullptr); break;
            case Step::flipA: flip(*a); break;
            case Step::flipB: flip(b); break;
            case Step::deleteA: a.reset(); break;
            }
        }
        EXPECT_EQ(screen.retranslated, c.retranslated);
        EXPECT_EQ(screen.refreshed, c.retranslated); // by default a language change is a refresh
        EXPECT_EQ(contextChanged.count(), c.contextChanged);
        EXPECT_EQ(textChanged.count(), c.textChanged);
        EXPECT_EQ(screen.language(), c.language);
        EXPECT_EQ(screen.text, hello(c.textLanguage));
        if (c.steps.back() == Step::deleteA) {
            EXPECT_EQ(screen.context(), nullptr);
        }
    }
}

TEST(ScreenControllerTest, ContextNotifiesOnlyOnChangeAndKeepsTheClock)
{
    vessora::testing::FakePlatform fake;
    AppContext context(&fake.clock);
    QSignalSpy changed(&context, &AppContext::languageChanged);
    EXPECT_EQ(context.language(), kDefaultLanguage);
    context.setLanguage(AppLanguage::vi);
    EXPECT_EQ(changed.count(), 0);
    context.setLanguage(AppLanguage::en);
    context.setLanguage(AppLanguage::en);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(context.language(), AppLanguage::en);

    LanguageProbe screen;
    const QDateTime before = QDateTime::currentDateTime();
    EXPECT_GE(screen.now(), before); // no context: the system's clock
    screen.setContext(&context);
    EXPECT_EQ(screen.now(), fake.clock.now());
}

namespace {

// Opens once, letting the tasks that wait on it go on.
class Gate : public QObject {
    Q_OBJECT
signals:
    void opened();
};

struct TaskRun {
    bool ended = false;
};

QCoro::Task<int> waitForGate(Gate *gate, std::shared_ptr<TaskRun> run)
{
    if (gate)
        co_await qCoro(gate, &Gate::opened);
    run->ended = true;
    co_return 7;
}

struct DetachCase {
    const char *name;
    bool waits;          // the task waits on the gate (else it has ended before detach returns)
    bool withContext;    // started with a context and an answer
    bool contextGoes;    // the context is destroyed before the gate opens
    std::optional<int> answer;
};

} // namespace

TEST(DetachTest, TheTaskRunsToItsEndAndAnswersOnlyWhileItsContextLives)
{
    const std::vector<DetachCase> cases = {
        {"no context: it ends on its own", true, false, false, std::nullopt},
        {"a context that lives gets the answer", true, true, false, 7},
        {"a context gone before the end gets nothing, the task still ends", true, true, true, std::nullopt},
        {"a task that ended at once answers at once", false, true, false, 7},
    };
    for (const DetachCase &c : cases) {
        SCOPED_TRACE(c.name);
        Gate gate;
        auto context = std::make_unique<QObject>();
        auto run = std::make_shared<TaskRun>();
        std::optional<int> answer;
        if (c.withContext)
            detach(waitForGate(c.waits ? &gate : nullptr, run), context.get(), [&answer](int value) { answer = value; });
        else
            detach(waitForGate(c.waits ? &gate : nullptr, run));
        EXPECT_EQ(run->ended, !c.waits);
        if (c.contextGoes)
            context.reset();
        emit gate.opened(); // a queued resume: the waiting task goes on in the event loop
        EXPECT_TRUE(QTest::qWaitFor([&run] { return run->ended; }, 2000));
        EXPECT_EQ(answer, c.answer);
    }
}

#include "ScreenControllerTest.moc"
