// The base of the store-bound screen objects: which hooks run when the store is set, swapped,
// cleared or gone and when its language changes, that an old store reaches the screen no more,
// and that values and the store itself notify only on change.
#include "core/StoreScreenController.h"

#include "support/FakePlatform.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace vessora::core;
using namespace vessora::testing;

namespace {

// A screen that counts its hooks, follows the journal and shows one text in the store's
// language.
class ProbeScreen : public StoreScreenController {
    Q_OBJECT
public:
    // The counters only rise. HooksFollowTheStoreAndOnlyIt compares them after each sequence of
    // steps.
    int attached = 0;
    int refreshed = 0;
    int journalEvents = 0;
    QString text;
    bool retranslateRefreshes = true; // false: a screen whose language change does nothing
    int retranslated = 0;

    using StoreScreenController::language;
    using StoreScreenController::now;
    // Sets `text`; answers whether it changed.
    bool show(const QString &value) { return assign(text, value, &ProbeScreen::textChanged); }

signals:
    // show() goes through assign, which emits this signal only when text actually changes.
    void textChanged();

protected:
    // The connection is made to the store just passed in, so an old store still reaching the
    // screen would show up as extra journalEvents.
    void attach(AppStore *store) override
    {
        ++attached;
        connect(store, &AppStore::journalChanged, this, [this] { ++journalEvents; });
    }
    // The text comes from the current store's language through language(), so it follows whichever
    // store is set.
    void refresh() override
    {
        ++refreshed;
        show(localized(QStringLiteral("today.hello"), language()));
    }
    // With retranslateRefreshes false, the count still rises but the base class is skipped, so no
    // refresh follows the language change.
    void retranslate() override
    {
        ++retranslated;
        if (retranslateRefreshes)
            StoreScreenController::retranslate();
    }
};

// Members are built in order: platform from fake, then diagnostics from platform, then the store
// from both. Each Device holds its own store.
struct Device {
    FakePlatform fake;
    Platform platform = fake.platform();
    Diagnostics diagnostics{platform};
    // A unique_ptr lets the deleteA step destroy the store while the screen may still point at it.
    std::unique_ptr<AppStore> store = std::make_unique<AppStore>(platform, &diagnostics);
};

// The expected text for a language, computed the same way refresh() computes it.
QString hello(AppLanguage language)
{
    return localized(QStringLiteral("today.hello"), language);
}

// What a screen has seen after a few steps on two stores, A and B.
struct Counts {
    // The order matches the expected numbers in the case table: attach, refresh and retranslate
    // calls, journal events, then storeChanged and textChanged emissions.
    int attached, refreshed, retranslated, journalEvents, storeChanged, textChanged;
    friend bool operator==(const Counts &, const Counts &) = default;
};

// Lets googletest print a Counts when an EXPECT_EQ on it fails.
void PrintTo(const Counts &c, std::ostream *os)
{
    *os << "{attached " << c.attached << ", refreshed " << c.refreshed << ", retranslated " << c.retranslated
        << ", journal " << c.journalEvents << ", storeChanged " << c.storeChanged << ", textChanged "
        << c.textChanged << "}";
}

enum class Step { setA, setB, clear, languageA, languageB, saveA, saveB, deleteA };

struct Case {
    const char *name;
    std::vector<Step> steps;
    Counts expected;
    bool refreshOnLanguage = true;
};

} // namespace

TEST(StoreScreenControllerTest, HooksFollowTheStoreAndOnlyIt)
{
    // Worked example: {setA, languageA} gives one attach, two refreshes (the set, then the
    // retranslate), one retranslate and two textChanged, because the flip changes the text.
    // Deleting A adds no storeChanged emission and no refresh.
    const std::vector<Case> cases = {
        {"a store: attached, then refreshed", {Step::setA}, {1, 1, 0, 0, 1, 1}},
        {"the same store again changes nothing", {Step::setA, Step::setA}, {1, 1, 0, 0, 1, 1}},
        {"the store's journal reaches the screen", {Step::setA, Step::saveA}, {1, 1, 0, 1, 1, 1}},
        {"a language change retranslates, by default a refresh", {Step::setA, Step::languageA}, {1, 2, 1, 0, 1, 2}},
        {"a language change may leave the screen alone",
         {Step::setA, Step::languageA},
         {1, 1, 1, 0, 1, 1},
         false},
        {"a swapped-out store reaches the screen no more",
         {Step::setA, Step::setB, Step::saveA, Step::languageA},
         {2, 2, 0, 0, 2, 1}},
        {"the new store does", {Step::setA, Step::setB, Step::saveB, Step::languageB}, {2, 3, 1, 1, 2, 2}},
        {"cleared: refreshed without attaching, the old store cut",
         {Step::setA, Step::clear, Step::saveA, Step::languageA},
         {1, 2, 0, 0, 2, 1}},
        {"a store that goes away leaves no dangling store", {Step::setA, Step::deleteA}, {1, 1, 0, 0, 1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh devices and a fresh screen for each case, so counts and connections never carry
        // over between cases.
        Device a;
        Device b;
        ProbeScreen screen;
        screen.retranslateRefreshes = c.refreshOnLanguage;
        // The spies exist before any step, so every emission is counted.
        QSignalSpy storeChanged(&screen, &StoreScreenController::storeChanged);
        QSignalSpy textChanged(&screen, &ProbeScreen::textChanged);
        const auto save = [](AppStore &store) {
            // waitFor runs the asynchronous save to completion. Each save changes the journal,
            // which is what the screen's journalChanged connection counts.
            EXPECT_TRUE(QCoro::waitFor(store.save([](Journal &j) { j.profile.cycleLength += 1; })));
        };
        const auto flip = [](AppStore &store) {
            // Switching between vi and en changes the language whatever it was before.
            store.setLanguage(store.language() == AppLanguage::vi ? AppLanguage::en : AppLanguage::vi);
        };
        for (Step step : c.steps) {
            switch (step) {
            case Step::setA: screen.setStore(a.store.get()); break;
            case Step::setB: screen.setStore(b.store.get()); break;
            case Step::clear: screen.setStore(nullptr); break;
            case Step::languageA: flip(*a.store); break;
            case Step::languageB: flip(*b.store); break;
            case Step::saveA: save(*a.store); break;
            case Step::saveB: save(*b.store); break;
            // Destroys store A while the screen may still hold it. The screen must drop the
            // pointer on its own.
            case Step::deleteA: a.store.reset(); break;
            }
        }
        const Counts seen{screen.attached,      screen.refreshed,      screen.retranslated,
                          screen.journalEvents, int(storeChanged.count()), int(textChanged.count())};
        EXPECT_EQ(seen, c.expected);
        // The last store set, and none once it was cleared or has gone.
        const AppStore *expectedStore = nullptr;
        // Replays the steps to find the store that should be current: the last one set, or none
        // after a clear or after A is destroyed.
        for (Step step : c.steps)
            expectedStore = step == Step::setA ? a.store.get() : step == Step::setB ? b.store.get()
                          : step == Step::clear || step == Step::deleteA ? nullptr : expectedStore;
        EXPECT_EQ(screen.store(), expectedStore);
        // Without a store, the screen falls back to kDefaultLanguage.
        const AppLanguage language = screen.store() ? screen.store()->language() : kDefaultLanguage;
        EXPECT_EQ(screen.language(), language);
    }
}

TEST(StoreScreenControllerTest, TheTextFollowsTheLanguageOfTheStoreItIsOn)
{
    Device a;
    Device b;
    // The two stores are given different languages, so the text shows which store the screen
    // reads.
    b.store->setLanguage(AppLanguage::en);
    a.store->setLanguage(AppLanguage::vi);
    ProbeScreen screen;
    screen.setStore(a.store.get());
    EXPECT_EQ(screen.text, hello(AppLanguage::vi));
    screen.setStore(b.store.get());
    EXPECT_EQ(screen.text, hello(AppLanguage::en));
    // After the swap, changing A's language must leave the text alone, while changing B's to vi
    // updates it.
    a.store->setLanguage(AppLanguage::en);
    b.store->setLanguage(AppLanguage::vi);
    EXPECT_EQ(screen.text, hello(AppLanguage::vi));
}

TEST(StoreScreenControllerTest, AssignNotifiesOnlyOnChange)
{
    ProbeScreen screen;
    QSignalSpy changed(&screen, &ProbeScreen::textChanged);
    // assign returns whether the value changed. Repeating a value returns false and emits nothing,
    // so only two of the four calls emit.
    EXPECT_TRUE(screen.show(QStringLiteral("one")));
    EXPECT_FALSE(screen.show(QStringLiteral("one")));
    EXPECT_TRUE(screen.show(QString()));
    EXPECT_FALSE(screen.show(QString()));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(screen.text.isEmpty());
}

TEST(StoreScreenControllerTest, NowIsTheStoresClockAndTheSystemsWithoutAStore)
{
    Device a;
    ProbeScreen screen;
    // Without a store, now() is the system clock, so it is at least the time read just before.
    const QDateTime before = QDateTime::currentDateTime();
    EXPECT_GE(screen.now(), before);
    screen.setStore(a.store.get());
    // With a store set, now() comes from that store's clock, which the fake device fixes at this
    // moment.
    EXPECT_EQ(screen.now(), QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
}

#include "StoreScreenControllerTest.moc"
