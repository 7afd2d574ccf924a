// The journal store over the platform doubles: opening, saving, onboarding, the PIN and its
// lock-out, and the language.
#include "core/AppStore.h"

#include "support/FakePlatform.h"

#include <QSignalSpy>

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace vessora::core;
using namespace vessora::testing;

namespace {

const QString kService = QStringLiteral("com.mirovant.vessora");
const QString kVaultKey = QStringLiteral("vault-key");
const QString kVerifier = QStringLiteral("pin-verifier");

// One device: the doubles, and the diagnostics log the stores record on.
struct Device {
    FakePlatform fake;
    Platform platform = fake.platform();
    Diagnostics diagnostics{platform};

    std::unique_ptr<AppStore> makeStore() { return std::make_unique<AppStore>(platform, &diagnostics); }

    QString journalPath() { return EncryptedVault::journalPath(fake.files); }

    // A PIN set for the journal: the journal on disk (written once, when there is none yet) and
    // the PIN's verifier in the keychain.
    void storeVerifier(const QString &pin)
    {
        if (!fake.files.files.contains(journalPath()))
            (void)savedStore();
        leaveVerifier(pin);
    }
    // Only the verifier in the keychain: with no journal on disk, an earlier journal's.
    void leaveVerifier(const QString &pin)
    {
        SecureKeys keys(fake.secrets, kService);
        ASSERT_TRUE(keys.setPIN(pin));
    }

    // A store that has saved once (so a journal file and a key exist).
    std::unique_ptr<AppStore> savedStore()
    {
        auto store = makeStore();
        EXPECT_TRUE(QCoro::waitFor(store->save([](Journal &j) { j.profile.cycleLength = 30; })));
        return store;
    }

    double retryAfter() { return fake.preferences.value(QStringLiteral("pin-retry-after")).toDouble(); }
    qint64 failures() { return fake.preferences.value(QStringLiteral("pin-failures")).toLongLong(); }
    double nowSeconds() { return double(fake.clock.now().toMSecsSinceEpoch()) / 1000.0; }
    QString textOf(const char *key, AppLanguage language = AppLanguage::vi)
    {
        return localized(QString::fromLatin1(key), language);
    }
};

struct AppStoreTest : ::testing::Test, Device {};

} // namespace

// --- Opening ------------------------------------------------------------------------------------

TEST_F(AppStoreTest, FirstLaunchCreatesTheKeyAndNoFile)
{
    auto store = makeStore();
    EXPECT_TRUE(store->ready());
    EXPECT_FALSE(store->hasPIN());
    EXPECT_FALSE(store->locked());
    EXPECT_TRUE(store->hasVault());
    EXPECT_EQ(store->journal(), Journal::defaultValue());
    EXPECT_FALSE(store->errorMessage().has_value());
    EXPECT_EQ(fake.secrets.items.value({kService, kVaultKey}).size(), 32);
    EXPECT_TRUE(fake.files.files.isEmpty());
    EXPECT_EQ(store->language(), AppLanguage::vi);
    EXPECT_EQ(store->reminderStatusKey(), QStringLiteral("reminder.status_default"));
    EXPECT_EQ(store->reminderStatus(), textOf("reminder.status_default"));

    // The first save writes the file; the next launch opens it with the same key.
    ASSERT_TRUE(QCoro::waitFor(store->save([](Journal &j) { j.favorites.insert(QStringLiteral("Calm")); j.onboarded = true; })));
    EXPECT_TRUE(fake.files.files.contains(journalPath()));
    auto again = makeStore();
    EXPECT_TRUE(again->ready());
    EXPECT_EQ(again->journal(), store->journal());
    EXPECT_TRUE(again->onboarded());
}

TEST_F(AppStoreTest, AFileWithoutItsKeyIsNotOpenedAndLeftUntouched)
{
    const QByteArray bytes(60, 'x');
    fake.files.files.insert(journalPath(), bytes);
    auto store = makeStore();
    EXPECT_FALSE(store->ready());
    EXPECT_EQ(store->errorMessageKey(), QStringLiteral("error.vault_open"));
    EXPECT_EQ(store->errorMessage(), textOf("error.vault_open"));
    EXPECT_NE(store->errorMessage(), QStringLiteral("error.vault_open"));
    EXPECT_EQ(diagnostics.events(), QList<Diagnostics::Code>{Diagnostics::Code::vaultOpenFailed});
    EXPECT_FALSE(store->hasPIN());
    EXPECT_FALSE(store->locked());
    EXPECT_EQ(fake.files.files.value(journalPath()), bytes);
    EXPECT_EQ(fake.files.writeCount, 0);
    EXPECT_FALSE(fake.secrets.items.contains({kService, kVaultKey}));

    // A store that failed to open refuses every change, quietly.
    store->setErrorMessage(std::nullopt);
    EXPECT_FALSE(QCoro::waitFor(store->save([](Journal &j) { j.onboarded = true; })));
    EXPECT_FALSE(store->errorMessage().has_value());
    EXPECT_EQ(fake.files.files.value(journalPath()), bytes);
}

TEST_F(AppStoreTest, OpenFailuresLeaveTheStoreNotReady)
{
    struct Case {
        const char *name;
        std::function<void(Device &)> arrange;
        const char *errorKey;
        bool keyringNeeded;
    };
    const Case cases[] = {
        {"tampered file",
         [](Device &t) {
             t.savedStore();
             QByteArray &bytes = t.fake.files.files[t.journalPath()];
             bytes[20] = char(bytes[20] ^ 1);
         },
         "error.vault_open", false},
        {"short key item",
         [](Device &t) {
             t.savedStore();
             t.fake.secrets.items.insert({kService, kVaultKey}, QByteArray(16, 'k'));
         },
         "error.vault_open", false},
        // The keyring refused, was cancelled or is not running: it is named, for a new user too.
        {"keychain read error, new user", [](Device &t) { t.fake.secrets.failReadCode = 7; },
         "error.keyring_unavailable", true},
        {"keychain read error, journal there",
         [](Device &t) {
             t.savedStore();
             t.fake.secrets.failReadCode = 7;
         },
         "error.keyring_unavailable", true},
        {"keychain write error, new user", [](Device &t) { t.fake.secrets.failWriteCode = 9; },
         "error.keyring_unavailable", true},
    };
    for (const Case &c : cases) {
        Device t;
        c.arrange(t);
        const auto files = t.fake.files.files;
        const auto items = t.fake.secrets.items;
        auto store = t.makeStore();
        EXPECT_FALSE(store->ready()) << c.name;
        EXPECT_EQ(store->errorMessageKey(), QString::fromLatin1(c.errorKey)) << c.name;
        EXPECT_EQ(store->errorMessage(), t.textOf(c.errorKey)) << c.name;
        EXPECT_EQ(store->keyringNeeded(), c.keyringNeeded) << c.name;
        EXPECT_EQ(t.fake.files.files, files) << c.name;
        EXPECT_EQ(t.fake.secrets.items, items) << c.name;
    }
}

TEST_F(AppStoreTest, ARetryOpensOnceTheKeyringAnswers)
{
    // A new user whose keyring first refuses (locked, the prompt cancelled), then answers.
    fake.secrets.failReadCode = 2;
    auto store = makeStore();
    ASSERT_FALSE(store->ready());
    ASSERT_TRUE(store->keyringNeeded());
    QSignalSpy readyChanged(store.get(), &AppStore::readyChanged);
    QSignalSpy keyringChanged(store.get(), &AppStore::keyringNeededChanged);

    // Still refused: the same error shows again and nothing is made.
    store->setErrorMessage(std::nullopt);
    EXPECT_FALSE(store->retryOpen());
    EXPECT_EQ(store->errorMessageKey(), QStringLiteral("error.keyring_unavailable"));
    EXPECT_TRUE(fake.secrets.items.isEmpty());
    EXPECT_EQ(readyChanged.count(), 0);
    EXPECT_EQ(keyringChanged.count(), 0);

    // Answers now: the key is made, the store is ready and its error is gone.
    fake.secrets.failReadCode = 0;
    EXPECT_TRUE(store->retryOpen());
    EXPECT_TRUE(store->ready());
    EXPECT_FALSE(store->keyringNeeded());
    EXPECT_FALSE(store->errorMessage().has_value());
    EXPECT_FALSE(store->errorMessageKey().has_value());
    EXPECT_EQ(fake.secrets.items.value({kService, kVaultKey}).size(), 32);
    EXPECT_EQ(readyChanged.count(), 1);
    EXPECT_EQ(keyringChanged.count(), 1);
    EXPECT_TRUE(QCoro::waitFor(store->save([](Journal &j) { j.onboarded = true; })));

    // A ready store has nothing to retry.
    EXPECT_TRUE(store->retryOpen());
    EXPECT_EQ(readyChanged.count(), 1);
}

// A journal with a PIN starts locked. A verifier with no journal on disk (the folder deleted to
// start over, or an install over a keyring that kept its items) guards nothing: it used to lock
// the start and ask for the old PIN before onboarding.
TEST_F(AppStoreTest, AJournalWithAPinStartsLockedAndAVerifierWithoutOneDoesNot)
{
    leaveVerifier(QStringLiteral("123456"));
    auto store = makeStore();
    EXPECT_TRUE(store->ready());
    EXPECT_FALSE(store->hasPIN());
    EXPECT_FALSE(store->locked());
    EXPECT_EQ(store->journal(), Journal::defaultValue());
    store.reset();

    storeVerifier(QStringLiteral("123456"));
    auto guarded = makeStore();
    EXPECT_TRUE(guarded->ready());
    EXPECT_TRUE(guarded->hasPIN());
    EXPECT_TRUE(guarded->locked());
}

// --- Saving -------------------------------------------------------------------------------------

TEST_F(AppStoreTest, AFailedWriteKeepsTheJournalAndShowsTheError)
{
    auto store = savedStore();
    const Journal before = store->journal();
    const QByteArray file = fake.files.files.value(journalPath());
    fake.files.failWrites = true;
    QSignalSpy journalChanged(store.get(), &AppStore::journalChanged);

    // The change shows at once; the failed write takes it back.
    QCoro::Task<bool> saving = store->save([](Journal &j) { j.onboarded = true; });
    EXPECT_TRUE(store->journal().onboarded);
    EXPECT_FALSE(QCoro::waitFor(std::move(saving)));
    EXPECT_EQ(store->journal(), before);
    EXPECT_EQ(journalChanged.count(), 2);
    EXPECT_EQ(fake.files.files.value(journalPath()), file);
    EXPECT_EQ(store->errorMessageKey(), QStringLiteral("error.vault_save"));
    EXPECT_EQ(store->errorMessage(), textOf("error.vault_save"));
    EXPECT_EQ(diagnostics.events(), QList<Diagnostics::Code>{Diagnostics::Code::vaultSaveFailed});

    // Dismissing the alert clears the text and its key.
    store->setErrorMessageText(QString());
    EXPECT_FALSE(store->errorMessage().has_value());
    EXPECT_FALSE(store->errorMessageKey().has_value());
}

TEST_F(AppStoreTest, SavesAreWrittenInOrderOffTheCallingThread)
{
    auto store = savedStore();
    const int writesBefore = fake.files.writeCount;
    // The first write is handed to the save thread at once; the changes made before it answers
    // wait and go out together in the next write, each on top of the one before.
    std::vector<QCoro::Task<bool>> saves;
    for (int i = 0; i < 5; ++i) {
        saves.push_back(store->save([i](Journal &j) {
            j.favorites.insert(QStringLiteral("Tag %1").arg(i));
            j.profile.cycleLength = 31 + i;
        }));
        EXPECT_EQ(store->journal().profile.cycleLength, 31 + i) << "published at once";
        EXPECT_TRUE(store->saving());
    }
    QList<int> answered;
    for (int i = 0; i < 5; ++i)
        QCoro::connect(std::move(saves[std::size_t(i)]), store.get(), [&answered, i](bool saved) {
            EXPECT_TRUE(saved);
            answered.append(i);
        });
    QCoro::waitFor(QCoro::sleepFor(std::chrono::milliseconds(0)));
    while (answered.size() < 5)
        QCoro::waitFor(QCoro::sleepFor(std::chrono::milliseconds(1)));
    EXPECT_EQ(answered, (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(store->saving());
    EXPECT_EQ(fake.files.writeCount, writesBefore + 2);

    const Journal last = store->journal();
    EXPECT_EQ(last.profile.cycleLength, 35);
    EXPECT_EQ(last.favorites.size(), 4u + 5u);
    auto again = makeStore();
    EXPECT_EQ(again->journal(), last);
}

TEST_F(AppStoreTest, AFailedWriteTakesBackTheChangesMadeOnTopOfIt)
{
    auto store = savedStore();
    const Journal before = store->journal();
    const QByteArray file = fake.files.files.value(journalPath());
    const int writesBefore = fake.files.writeCount;
    fake.files.failWrites = true;

    QCoro::Task<bool> first = store->save([](Journal &j) { j.profile.cycleLength = 40; });
    QCoro::Task<bool> second = store->save([](Journal &j) { j.profile.periodLength = 7; });
    EXPECT_EQ(store->journal().profile.cycleLength, 40);
    EXPECT_EQ(store->journal().profile.periodLength, 7);
    EXPECT_FALSE(QCoro::waitFor(std::move(second)));
    EXPECT_FALSE(QCoro::waitFor(std::move(first)));
    EXPECT_EQ(store->journal(), before);
    EXPECT_EQ(fake.files.files.value(journalPath()), file);
    // The second was never written: it stood on the first. One alert, one diagnostics event.
    EXPECT_EQ(fake.files.writeCount, writesBefore);
    EXPECT_EQ(store->errorMessageKey(), QStringLiteral("error.vault_save"));
    EXPECT_EQ(diagnostics.events(), QList<Diagnostics::Code>{Diagnostics::Code::vaultSaveFailed});

    // The next change starts from the journal last written.
    fake.files.failWrites = false;
    ASSERT_TRUE(QCoro::waitFor(store->save([](Journal &j) { j.onboarded = true; })));
    Journal expected = before;
    expected.onboarded = true;
    EXPECT_EQ(store->journal(), expected);
    EXPECT_EQ(makeStore()->journal(), expected);
}

TEST_F(AppStoreTest, EachChangeStartsFromTheNewestJournalWhateverCameBetween)
{
    // Changes are made on copies the save thread makes ahead of time; whatever replaced the
    // journal in between (a binding, a failed write, a change before the copy came back), each
    // change starts from the journal as it is then, never from an older copy.
    auto store = savedStore();
    const auto settle = [] { QCoro::waitFor(QCoro::sleepFor(std::chrono::milliseconds(20))); };
    const auto tag = [](const char *name) {
        return [name](Journal &j) { toggleObservationTag(j, QStringLiteral("2026-03-15"), QString::fromLatin1(name)); };
    };
    settle();

    Journal bound = store->journal();
    bound.profile.periodLength = 6;
    store->setJournal(bound);
    ASSERT_TRUE(QCoro::waitFor(store->save(tag("Calm"))));
    tag("Calm")(bound);
    EXPECT_EQ(store->journal(), bound);

    settle();
    ASSERT_TRUE(QCoro::waitFor(store->save(tag("Cramps"))));
    tag("Cramps")(bound);
    EXPECT_EQ(store->journal(), bound);

    settle();
    fake.files.failWrites = true;
    EXPECT_FALSE(QCoro::waitFor(store->save(tag("Acne"))));
    EXPECT_EQ(store->journal(), bound);
    fake.files.failWrites = false;
    ASSERT_TRUE(QCoro::waitFor(store->save(tag("Bloating"))));
    tag("Bloating")(bound);
    EXPECT_EQ(store->journal(), bound);

    // A change that changes nothing is written but not announced.
    settle();
    QSignalSpy journalChanged(store.get(), &AppStore::journalChanged);
    const int writes = fake.files.writeCount;
    ASSERT_TRUE(QCoro::waitFor(store->save([](Journal &) {})));
    EXPECT_EQ(journalChanged.count(), 0);
    EXPECT_EQ(fake.files.writeCount, writes + 1);
    EXPECT_EQ(makeStore()->journal(), bound);
}

TEST_F(AppStoreTest, TheEndOfTheStoreWaitsForItsSaves)
{
    {
        auto store = savedStore();
        for (int i = 0; i < 3; ++i)
            (void)store->save([i](Journal &j) { j.profile.cycleLength = 40 + i; });
        EXPECT_TRUE(store->saving());
    }
    EXPECT_EQ(makeStore()->journal().profile.cycleLength, 42);

    // finishSaves (the application's quit) answers them without the event loop.
    auto store = makeStore();
    bool answered = false;
    QCoro::connect(store->save([](Journal &j) { j.profile.cycleLength = 27; }), store.get(),
                   [&answered](bool saved) { answered = saved; });
    store->finishSaves();
    EXPECT_FALSE(store->saving());
    EXPECT_EQ(makeStore()->journal().profile.cycleLength, 27);
    QCoro::waitFor(QCoro::sleepFor(std::chrono::milliseconds(0)));
    EXPECT_TRUE(answered);
}

TEST_F(AppStoreTest, QuickTagsAndFavoritesAreSaved)
{
    auto store = makeStore();
    const QString day = QStringLiteral("2026-03-15");
    ASSERT_TRUE(QCoro::waitFor(store->saveToggledQuickTag(day, QStringLiteral("Pill taken"))));
    ASSERT_TRUE(QCoro::waitFor(store->saveToggledQuickTag(day, QStringLiteral("Calm"))));
    EXPECT_EQ(store->journal().observations.at(day).tags,
              (TagSet{QStringLiteral("Pill taken"), QStringLiteral("Calm")}));
    ASSERT_TRUE(QCoro::waitFor(store->saveToggledQuickTag(day, QStringLiteral("Pill taken"))));
    ASSERT_TRUE(QCoro::waitFor(store->saveToggledQuickTag(day, QStringLiteral("Calm"))));
    EXPECT_FALSE(store->journal().observations.contains(day));

    // Four default favourites: up to 8 are reached; a refused addition still saves.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(QCoro::waitFor(store->saveToggledFavorite(false, QStringLiteral("Tag %1").arg(i))));
    EXPECT_EQ(store->journal().favorites.size(), 8u);
    const int writes = fake.files.writeCount;
    EXPECT_TRUE(QCoro::waitFor(store->saveToggledFavorite(false, QStringLiteral("Ninth"))));
    EXPECT_EQ(store->journal().favorites.size(), 8u);
    EXPECT_EQ(fake.files.writeCount, writes + 1);
    ASSERT_TRUE(QCoro::waitFor(store->saveToggledFavorite(true, QStringLiteral("Calm"))));
    EXPECT_FALSE(store->journal().favorites.contains(QStringLiteral("Calm")));
}

TEST_F(AppStoreTest, PropertiesNotifyOnlyOnChange)
{
    auto store = makeStore();
    QSignalSpy locked(store.get(), &AppStore::lockedChanged);
    QSignalSpy journal(store.get(), &AppStore::journalChanged);
    QSignalSpy onboarded(store.get(), &AppStore::onboardedChanged);
    store->setLocked(false);
    store->setJournal(store->journal());
    EXPECT_EQ(locked.count() + journal.count(), 0);
    store->setLocked(true);
    ASSERT_TRUE(QCoro::waitFor(store->save([](Journal &j) { j.profile.cycleLength = 31; })));
    EXPECT_EQ(locked.count(), 1);
    EXPECT_EQ(journal.count(), 1);
    EXPECT_EQ(onboarded.count(), 0);
}

// --- Onboarding ---------------------------------------------------------------------------------

TEST_F(AppStoreTest, OnboardingMarksThePeriodDaysUpToToday)
{
    const QDateTime now = fake.clock.now(); // 15 March 2026
    Profile profile;
    profile.periodLength = 5;
    auto store = makeStore();
    ASSERT_TRUE(QCoro::waitFor(store->completeOnboarding(profile, now.addDays(-2), QString())));
    EXPECT_TRUE(store->onboarded());
    EXPECT_EQ(store->journal().periodDays,
              (DayKeySet{QStringLiteral("2026-03-13"), QStringLiteral("2026-03-14"), QStringLiteral("2026-03-15")}));
    EXPECT_FALSE(store->hasPIN());

    auto future = std::make_unique<AppStore>(platform, &diagnostics);
    ASSERT_TRUE(QCoro::waitFor(future->completeOnboarding(profile, now.addDays(1), QString())));
    ASSERT_TRUE(QCoro::waitFor(future->completeOnboarding(profile, std::nullopt, QString())));
    EXPECT_EQ(future->journal().periodDays.size(), 3u); // the earlier days stay; none added
}

TEST_F(AppStoreTest, OnboardingWithAPin)
{
    auto store = makeStore();
    EXPECT_FALSE(QCoro::waitFor(store->completeOnboarding(Profile(), std::nullopt, QStringLiteral("12345"))));
    EXPECT_FALSE(store->onboarded());
    EXPECT_EQ(store->errorMessageKey(), QStringLiteral("error.onboarding_pin"));
    EXPECT_TRUE(diagnostics.events().isEmpty());
    EXPECT_TRUE(fake.files.files.isEmpty());

    ASSERT_TRUE(QCoro::waitFor(store->completeOnboarding(Profile(), std::nullopt, QStringLiteral("246810"))));
    EXPECT_TRUE(store->hasPIN());
    EXPECT_FALSE(store->locked());
    EXPECT_TRUE(store->onboarded());
}

TEST_F(AppStoreTest, AFailedOnboardingSaveKeepsTheVerifierThatWasThere)
{
    // A journal not onboarded yet, with a PIN.
    storeVerifier(QStringLiteral("135790"));
    const QByteArray before = fake.secrets.items.value({kService, kVerifier});
    auto store = makeStore();
    ASSERT_TRUE(store->unlock(QStringLiteral("135790")).isEmpty());

    fake.files.failWrites = true;
    EXPECT_FALSE(QCoro::waitFor(store->completeOnboarding(Profile(), std::nullopt, QStringLiteral("246810"))));
    EXPECT_FALSE(store->onboarded());
    EXPECT_EQ(fake.secrets.items.value({kService, kVerifier}), before);
    EXPECT_TRUE(store->hasPIN());
    store->setLocked(true);
    EXPECT_TRUE(store->unlock(QStringLiteral("135790")).isEmpty());

    // A verifier that cannot be read first stores nothing.
    fake.files.failWrites = false;
    fake.secrets.failReadCode = 3;
    EXPECT_FALSE(QCoro::waitFor(store->completeOnboarding(Profile(), std::nullopt, QStringLiteral("246810"))));
    EXPECT_EQ(store->errorMessageKey(), QStringLiteral("error.onboarding_pin"));
    EXPECT_EQ(fake.secrets.items.value({kService, kVerifier}), before);
    EXPECT_FALSE(store->onboarded());
}

// Onboarding over an earlier journal's verifier (no journal on disk): the PIN chosen is the one in
// force, and going on without one removes the old verifier, so the next start is not locked. A
// failed save puts back what the keyring held, which still guards nothing; a removal the keyring
// does not confirm keeps onboarding, with its own message.
TEST_F(AppStoreTest, OnboardingOverAnEarlierJournalsPinKeepsOnlyThePinChosen)
{
    leaveVerifier(QStringLiteral("135790"));
    const QByteArray earlier = fake.secrets.items.value({kService, kVerifier});
    {
        SCOPED_TRACE("a failed save, then without a PIN");
        auto store = makeStore();
        ASSERT_FALSE(store->locked());
        fake.files.failWrites = true;
        EXPECT_FALSE(QCoro::waitFor(store->completeOnboarding(Profile(), std::nullopt, QStringLiteral("246810"))));
        EXPECT_EQ(fake.secrets.items.value({kService, kVerifier}), earlier);
        EXPECT_FALSE(store->hasPIN());
        EXPECT_FALSE(store->locked());
        fake.files.failWrites = false;

        fake.secrets.unansweredChanges = 1;
        fake.secrets.lostWhenUnanswered = true;
        EXPECT_FALSE(QCoro::waitFor(store->completeOnboarding(Profile(), std::nullopt, QString())));
        EXPECT_FALSE(store->onboarded());
        EXPECT_EQ(store->errorMessageKey(), QStringLiteral("error.onboarding_earlier_pin_not_removed"));
        EXPECT_EQ(fake.secrets.items.value({kService, kVerifier}), earlier);

        ASSERT_TRUE(QCoro::waitFor(store->completeOnboarding(Profile(), std::nullopt, QString())));
        EXPECT_TRUE(store->onboarded());
        EXPECT_FALSE(store->hasPIN());
        EXPECT_FALSE(fake.secrets.items.contains({kService, kVerifier}));
        auto next = makeStore();
        EXPECT_FALSE(next->locked());
        EXPECT_FALSE(next->hasPIN());
        EXPECT_TRUE(next->onboarded());
    }
    {
        SCOPED_TRACE("with a PIN of its own");
        Device device;
        device.leaveVerifier(QStringLiteral("135790"));
        auto store = device.makeStore();
        ASSERT_TRUE(QCoro::waitFor(store->completeOnboarding(Profile(), std::nullopt, QStringLiteral("246810"))));
        EXPECT_TRUE(store->hasPIN());
        auto next = device.makeStore();
        EXPECT_TRUE(next->locked());
        EXPECT_EQ(next->unlock(QStringLiteral("135790")), device.textOf("error.pin_mismatch"));
        EXPECT_TRUE(next->unlock(QStringLiteral("246810")).isEmpty());
    }
}

TEST_F(AppStoreTest, AFailedOnboardingSaveTakesBackTheStoredPin)
{
    auto store = makeStore();
    fake.files.failWrites = true;
    EXPECT_FALSE(QCoro::waitFor(store->completeOnboarding(Profile(), std::nullopt, QStringLiteral("246810"))));
    EXPECT_FALSE(store->onboarded());
    EXPECT_FALSE(store->hasPIN());
    EXPECT_FALSE(fake.secrets.items.contains({kService, kVerifier}));
    EXPECT_EQ(store->errorMessageKey(), QStringLiteral("error.vault_save"));

    // The retry without a PIN leaves no PIN behind, now or at the next launch.
    fake.files.failWrites = false;
    ASSERT_TRUE(QCoro::waitFor(store->completeOnboarding(Profile(), std::nullopt, QString())));
    EXPECT_FALSE(store->hasPIN());
    auto next = makeStore();
    EXPECT_FALSE(next->locked());
    EXPECT_TRUE(next->onboarded());
}

// --- PIN ----------------------------------------------------------------------------------------

TEST_F(AppStoreTest, ConfiguringAPin)
{
    auto store = makeStore();
    EXPECT_FALSE(QCoro::waitFor(store->configurePIN(QStringLiteral("12345"))));
    EXPECT_FALSE(store->hasPIN());
    EXPECT_EQ(store->errorMessage(), textOf("error.configure_pin"));

    ASSERT_TRUE(QCoro::waitFor(store->configurePIN(QStringLiteral("111111"))));
    EXPECT_TRUE(store->hasPIN());
    EXPECT_FALSE(store->locked());
    ASSERT_TRUE(QCoro::waitFor(store->configurePIN(QStringLiteral("222222"))));
    store->setLocked(true);
    EXPECT_EQ(store->unlock(QStringLiteral("111111")), textOf("error.pin_mismatch"));
    EXPECT_TRUE(store->unlock(QStringLiteral("222222")).isEmpty());
    EXPECT_FALSE(store->locked());
}

// The alert names why a PIN was not set, and a write the keyring never answered is told as in
// doubt, never as not saved: once the keyring answers, hasPIN follows what it holds, the alert
// says whether the PIN was saved, and the next start asks for a PIN exactly when it was.
TEST_F(AppStoreTest, APinNotSetIsToldWithItsCauseAndOneInDoubtIsLookedAtAgain)
{
    struct Case {
        const char *name;
        QString pin;
        int failWriteCode;
        bool unanswered;
        bool lost;  // the keyring, once it answers, has not stored it
        QStringList told;
        bool inForce;
    };
    const Case cases[] = {
        {"not six digits", QStringLiteral("12345"), 0, false, false, {QStringLiteral("error.configure_pin")}, false},
        {"refused by the keyring", QStringLiteral("246810"), -25300, false, false,
         {QStringLiteral("error.configure_pin_keyring")}, false},
        {"stored late", QStringLiteral("246810"), 0, true, false,
         {QStringLiteral("error.configure_pin_unanswered"), QStringLiteral("error.pin_late_saved")}, true},
        {"never stored", QStringLiteral("246810"), 0, true, true,
         {QStringLiteral("error.configure_pin_unanswered"), QStringLiteral("error.pin_late_not_saved")}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Device device;
        auto store = device.savedStore();
        QStringList told;
        QObject::connect(store.get(), &AppStore::errorMessageKeyChanged, store.get(), [&] {
            if (!store->errorMessageKeyText().isEmpty())
                told << store->errorMessageKeyText();
        });
        device.fake.secrets.failWriteCode = c.failWriteCode;
        device.fake.secrets.unansweredChanges = c.unanswered ? 1 : 0;
        device.fake.secrets.lostWhenUnanswered = c.lost;
        EXPECT_FALSE(QCoro::waitFor(store->configurePIN(c.pin)));
        QCoreApplication::processEvents();
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(store->hasPIN(), c.inForce);
        device.fake.secrets.failWriteCode = 0;
        auto next = device.makeStore();
        EXPECT_EQ(next->locked(), c.inForce);
        if (c.inForce) {
            EXPECT_TRUE(next->unlock(c.pin).isEmpty());
        }
    }
}

// Onboarding whose PIN write the keyring never answered: told as in doubt, not onboarded. Going
// on without a PIN first takes that PIN back, whatever the keyring did with it; while the
// keyring does not confirm that, onboarding stays and says so. The next start is not locked.
TEST_F(AppStoreTest, GoingOnWithoutAPinAfterAPinInDoubtLeavesNoPin)
{
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "never stored" : "stored late");
        Device device;
        auto store = device.makeStore();
        device.fake.secrets.unansweredChanges = 1;
        device.fake.secrets.lostWhenUnanswered = lost;
        EXPECT_FALSE(QCoro::waitFor(store->completeOnboarding(Profile(), std::nullopt, QStringLiteral("246810"))));
        QCoreApplication::processEvents();
        EXPECT_FALSE(store->onboarded());
        EXPECT_EQ(store->hasPIN(), !lost);

        // The taking back is not answered either: onboarding stays, and says why.
        device.fake.secrets.unansweredChanges = 1;
        device.fake.secrets.lostWhenUnanswered = true;
        EXPECT_FALSE(QCoro::waitFor(store->completeOnboarding(Profile(), std::nullopt, QString())));
        EXPECT_FALSE(store->onboarded());
        EXPECT_EQ(store->errorMessageKey(), QStringLiteral("error.onboarding_pin_not_removed"));

        ASSERT_TRUE(QCoro::waitFor(store->completeOnboarding(Profile(), std::nullopt, QString())));
        EXPECT_TRUE(store->onboarded());
        EXPECT_FALSE(store->hasPIN());
        EXPECT_FALSE(device.fake.secrets.items.contains({kService, kVerifier}));
        auto next = device.makeStore();
        EXPECT_TRUE(next->onboarded());
        EXPECT_FALSE(next->locked());
    }
}

TEST_F(AppStoreTest, FourWrongPinsThenTheRightOneResetTheCounters)
{
    storeVerifier(QStringLiteral("135790"));
    auto store = makeStore();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(store->unlock(QStringLiteral("000000")), textOf("error.pin_mismatch"));
    EXPECT_EQ(failures(), 4);
    EXPECT_TRUE(store->unlock(QStringLiteral("135790")).isEmpty());
    EXPECT_FALSE(store->locked());
    EXPECT_EQ(failures(), 0);
    EXPECT_EQ(retryAfter(), 0.0);
    EXPECT_TRUE(fake.preferences.contains(QStringLiteral("pin-retry-after")));
}

TEST_F(AppStoreTest, TheFifthWrongPinStartsAMinuteOfLockOut)
{
    storeVerifier(QStringLiteral("135790"));
    auto store = makeStore();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(store->unlock(QStringLiteral("999999")), textOf("error.pin_mismatch")) << i;
    EXPECT_DOUBLE_EQ(retryAfter(), nowSeconds() + 60);
    EXPECT_EQ(failures(), 0);

    // Within the minute nothing is examined, right PIN or wrong.
    EXPECT_EQ(store->unlock(QStringLiteral("135790")), textOf("error.pin_rate_limit"));
    fake.clock.advance(std::chrono::seconds(59));
    EXPECT_EQ(store->unlock(QStringLiteral("999999")), textOf("error.pin_rate_limit"));
    EXPECT_EQ(failures(), 0);
    EXPECT_TRUE(store->locked());

    // Afterwards the count starts again: four wrong do not lock out, the fifth does.
    fake.clock.advance(std::chrono::seconds(2));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(store->unlock(QStringLiteral("999999")), textOf("error.pin_mismatch"));
    EXPECT_TRUE(store->unlock(QStringLiteral("135790")).isEmpty());

    store->setLocked(true);
    for (int i = 0; i < 5; ++i)
        store->unlock(QStringLiteral("999999"));
    EXPECT_EQ(store->unlock(QStringLiteral("999999")), textOf("error.pin_rate_limit"));
}

TEST_F(AppStoreTest, WrongPinsCountAcrossRestarts)
{
    storeVerifier(QStringLiteral("135790"));
    {
        auto store = makeStore();
        for (int i = 0; i < 3; ++i)
            store->unlock(QStringLiteral("000000"));
    }
    auto store = makeStore();
    EXPECT_TRUE(store->locked());
    store->unlock(QStringLiteral("000000"));
    EXPECT_EQ(store->unlock(QStringLiteral("000000")), textOf("error.pin_mismatch"));
    EXPECT_EQ(store->unlock(QStringLiteral("135790")), textOf("error.pin_rate_limit"));

    // The lock-out itself also survives a restart.
    auto restarted = makeStore();
    EXPECT_EQ(restarted->unlock(QStringLiteral("135790")), textOf("error.pin_rate_limit"));
}

// A clock that was ahead (or an edited settings file) never locks the user out for longer than
// one lock-out, and a count out of reach is read as the nearest in reach.
TEST_F(AppStoreTest, AStoredRetryTimeBeyondOneLockOutIsBroughtBackToIt)
{
    storeVerifier(QStringLiteral("135790"));
    const double tenYears = 10 * 365.25 * 24 * 3600;
    struct Case {
        const char *name;
        double storedAhead; // seconds after now
        double expectedAhead;
    };
    const Case cases[] = {
        {"ten years ahead", tenYears, 60},
        {"a second too far", 61, 60},
        {"infinitely far", std::numeric_limits<double>::infinity(), 60},
        {"one lock-out ahead", 60, 60},
        {"half a lock-out ahead", 30, 30},
    };
    for (const Case &c : cases) {
        Device t;
        t.storeVerifier(QStringLiteral("135790"));
        t.fake.preferences.setValue(QStringLiteral("pin-retry-after"), t.nowSeconds() + c.storedAhead);
        auto store = t.makeStore();
        EXPECT_EQ(store->unlock(QStringLiteral("135790")), t.textOf("error.pin_rate_limit")) << c.name;
        EXPECT_DOUBLE_EQ(t.retryAfter(), t.nowSeconds() + c.expectedAhead) << c.name;
        // Looking again later does not push the end along.
        t.fake.clock.advance(std::chrono::seconds(20));
        EXPECT_EQ(store->unlock(QStringLiteral("135790")), t.textOf("error.pin_rate_limit")) << c.name;
        t.fake.clock.advance(std::chrono::milliseconds(qint64(c.expectedAhead * 1000) - 20000 + 1000));
        EXPECT_TRUE(store->unlock(QStringLiteral("135790")).isEmpty()) << c.name;
    }

    // A count below zero cannot buy more than five wrong PINs.
    fake.preferences.setValue(QStringLiteral("pin-failures"), qint64(-1000000));
    auto store = makeStore();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(store->unlock(QStringLiteral("000000")), textOf("error.pin_mismatch")) << i;
    EXPECT_EQ(store->unlock(QStringLiteral("135790")), textOf("error.pin_rate_limit"));
}

TEST_F(AppStoreTest, UnreadableOrMissingVerifier)
{
    storeVerifier(QStringLiteral("135790"));
    auto store = makeStore();

    // A keychain failure neither counts nor unlocks.
    fake.secrets.failReadCode = 4;
    EXPECT_EQ(store->unlock(QStringLiteral("135790")), textOf("error.pin_unavailable"));
    EXPECT_FALSE(fake.preferences.contains(QStringLiteral("pin-failures")));
    EXPECT_TRUE(store->locked());

    // Without a verifier every PIN is wrong, and five of them lock out.
    fake.secrets.failReadCode = 0;
    fake.secrets.items.remove({kService, kVerifier});
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(store->unlock(QStringLiteral("135790")), textOf("error.pin_mismatch"));
    EXPECT_EQ(store->unlock(QStringLiteral("135790")), textOf("error.pin_rate_limit"));
    EXPECT_FALSE(store->errorMessage().has_value()); // unlock never touches the alert
}

// The lock screen's path: the PIN's key derivation runs on a worker thread while the main thread
// goes on; the answer and every counter follow the same rules as above.
TEST_F(AppStoreTest, BackgroundUnlockAnswersLaterWithTheSameRules)
{
    storeVerifier(QStringLiteral("135790"));
    auto store = makeStore();
    QSignalSpy busy(store.get(), &AppStore::unlockingChanged);
    QSignalSpy answers(store.get(), &AppStore::unlockAnswered);
    const auto attempt = [&](const QString &pin) {
        answers.clear();
        EXPECT_TRUE(store->startUnlock(pin));
        if (answers.isEmpty() && !answers.wait(10000))
            return QStringLiteral("<no answer>");
        return answers.takeFirst().at(0).toString();
    };

    // The call returns before the PIN is checked; a second attempt meanwhile is refused.
    ASSERT_TRUE(store->startUnlock(QStringLiteral("000000")));
    EXPECT_TRUE(store->unlocking());
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_FALSE(store->startUnlock(QStringLiteral("135790")));
    ASSERT_TRUE(answers.wait(10000));
    EXPECT_EQ(answers.takeFirst().at(0).toString(), textOf("error.pin_mismatch"));
    EXPECT_FALSE(store->unlocking());
    EXPECT_EQ(busy.count(), 2);
    EXPECT_EQ(failures(), 1);

    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(attempt(QStringLiteral("000000")), textOf("error.pin_mismatch")) << i;
    EXPECT_DOUBLE_EQ(retryAfter(), nowSeconds() + 60);
    EXPECT_EQ(attempt(QStringLiteral("135790")), textOf("error.pin_rate_limit"));
    fake.clock.advance(std::chrono::seconds(61));
    fake.secrets.failReadCode = 4;
    EXPECT_EQ(attempt(QStringLiteral("135790")), textOf("error.pin_unavailable"));
    EXPECT_EQ(failures(), 0);
    fake.secrets.failReadCode = 0;
    EXPECT_TRUE(store->locked());
    EXPECT_EQ(attempt(QStringLiteral("135790")), QString());
    EXPECT_FALSE(store->locked());
    EXPECT_EQ(retryAfter(), 0.0);
}

TEST_F(AppStoreTest, AStoreGoneDuringABackgroundUnlockIsLeftAlone)
{
    storeVerifier(QStringLiteral("135790"));
    auto store = makeStore();
    auto task = store->unlockInBackground(QStringLiteral("135790"));
    ASSERT_TRUE(store->unlocking());
    store.reset();
    EXPECT_EQ(QCoro::waitFor(task), std::nullopt);
    EXPECT_FALSE(fake.preferences.contains(QStringLiteral("pin-failures")));
}

// Counters the preferences cannot store (a full disk): a wrong PIN locks out at once for the run,
// so a count that was lost buys no attempts, and a lock-out that could not be stored holds all
// the same. The right PIN after the minute still unlocks.
TEST_F(AppStoreTest, AWrongPinWhoseCountCannotBeStoredLocksOutAtOnce)
{
    storeVerifier(QStringLiteral("135790"));
    auto store = makeStore();
    store->unlock(QStringLiteral("000000"));
    store->unlock(QStringLiteral("000000"));
    fake.preferences.failSync = true;
    EXPECT_EQ(store->unlock(QStringLiteral("000000")), textOf("error.pin_mismatch"));
    EXPECT_EQ(failures(), 2); // nothing of the third was stored
    EXPECT_EQ(store->unlock(QStringLiteral("135790")), textOf("error.pin_rate_limit"));
    fake.clock.advance(std::chrono::seconds(59));
    EXPECT_EQ(store->unlock(QStringLiteral("135790")), textOf("error.pin_rate_limit"));
    fake.clock.advance(std::chrono::seconds(2));
    EXPECT_EQ(store->unlock(QStringLiteral("000000")), textOf("error.pin_mismatch"));
    EXPECT_EQ(store->unlock(QStringLiteral("135790")), textOf("error.pin_rate_limit"));
    fake.clock.advance(std::chrono::seconds(61));
    EXPECT_TRUE(store->unlock(QStringLiteral("135790")).isEmpty());
    EXPECT_FALSE(store->locked());
    EXPECT_EQ(failures(), 2); // the reset was not stored either: the stored count stays higher

    // The fifth wrong PIN, whose lock-out cannot be stored.
    fake.preferences.failSync = false;
    store->setLocked(true);
    EXPECT_TRUE(store->unlock(QStringLiteral("135790")).isEmpty());
    store->setLocked(true);
    for (int i = 0; i < 4; ++i)
        store->unlock(QStringLiteral("000000"));
    ASSERT_EQ(failures(), 4);
    fake.preferences.failSync = true;
    EXPECT_EQ(store->unlock(QStringLiteral("000000")), textOf("error.pin_mismatch"));
    EXPECT_EQ(retryAfter(), 0.0);
    EXPECT_EQ(store->unlock(QStringLiteral("135790")), textOf("error.pin_rate_limit"));
    EXPECT_TRUE(store->locked());
}

// --- Language -----------------------------------------------------------------------------------

TEST_F(AppStoreTest, OnlyExactlyEnStartsInEnglish)
{
    const std::pair<QVariant, AppLanguage> cases[] = {
        {QVariant(), AppLanguage::vi},
        {QStringLiteral("EN"), AppLanguage::vi},
        {QStringLiteral("fr"), AppLanguage::vi},
        {QStringLiteral("vi"), AppLanguage::vi},
        {QStringLiteral("en"), AppLanguage::en},
    };
    for (const auto &[stored, expected] : cases) {
        if (stored.isValid())
            fake.preferences.setValue(QStringLiteral("app-language"), stored);
        else
            fake.preferences.remove(QStringLiteral("app-language"));
        auto store = makeStore();
        EXPECT_EQ(store->language(), expected) << stored.toString().toStdString();
        EXPECT_EQ(store->reminderStatus(), textOf("reminder.status_default", expected));
    }
}

TEST_F(AppStoreTest, ChangingTheLanguageResolvesTheShownTextsAgain)
{
    auto store = savedStore();
    fake.files.failWrites = true;
    ASSERT_FALSE(QCoro::waitFor(store->save([](Journal &) {})));
    ASSERT_EQ(store->errorMessage(), textOf("error.vault_save", AppLanguage::vi));
    QSignalSpy language(store.get(), &AppStore::languageChanged);
    QSignalSpy reschedule(store.get(), &AppStore::remindersNeedRescheduling);

    store->setLanguage(AppLanguage::en);
    EXPECT_EQ(store->errorMessage(), textOf("error.vault_save", AppLanguage::en));
    EXPECT_NE(store->errorMessage(), textOf("error.vault_save", AppLanguage::vi));
    EXPECT_EQ(store->errorMessageKey(), QStringLiteral("error.vault_save"));
    // The reminder status is shown in the new language (the reschedule may have moved its key).
    EXPECT_EQ(store->reminderStatus(), localized(store->reminderStatusKey(), AppLanguage::en));
    EXPECT_EQ(fake.preferences.value(QStringLiteral("app-language")).toString(), QStringLiteral("en"));
    EXPECT_EQ(store->language(), AppLanguage::en);
    EXPECT_EQ(store->context()->language(), AppLanguage::en);
    EXPECT_EQ(language.count(), 1);
    EXPECT_EQ(reschedule.count(), 1);
    EXPECT_EQ(store->unlock(QStringLiteral("000000")), textOf("error.pin_mismatch", AppLanguage::en));

    // The same language changes nothing.
    store->setLanguage(AppLanguage::en);
    EXPECT_EQ(language.count(), 1);
    EXPECT_EQ(reschedule.count(), 1);
    store->setLanguage(AppLanguage::vi);
    EXPECT_EQ(store->context()->language(), AppLanguage::vi);
    EXPECT_EQ(store->errorMessage(), textOf("error.vault_save", AppLanguage::vi));
    EXPECT_EQ(reschedule.count(), 2);
}

// A language the preferences cannot store would be in effect for this run only and silently
// gone at the next start: it is taken back, and the user is told. From each starting language,
// with the preference stored before or never stored.
TEST_F(AppStoreTest, ALanguageThePreferencesCannotStoreIsTakenBackAndTold)
{
    const struct {
        QVariant stored; // "app-language" before the change
        AppLanguage from;
        AppLanguage to;
    } cases[] = {
        {QVariant(), AppLanguage::vi, AppLanguage::en},
        {QStringLiteral("vi"), AppLanguage::vi, AppLanguage::en},
        {QStringLiteral("en"), AppLanguage::en, AppLanguage::vi},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        Device device;
        if (c.stored.isValid())
            device.fake.preferences.setValue(QStringLiteral("app-language"), c.stored);
        ASSERT_TRUE(device.fake.preferences.sync());
        auto store = device.makeStore();
        ASSERT_EQ(store->language(), c.from);
        device.fake.preferences.failSync = true;
        QSignalSpy language(store.get(), &AppStore::languageChanged);
        QSignalSpy reschedule(store.get(), &AppStore::remindersNeedRescheduling);

        store->setLanguage(c.to);
        EXPECT_EQ(store->language(), c.from);
        EXPECT_EQ(store->context()->language(), c.from);
        EXPECT_EQ(language.count(), 0);
        EXPECT_EQ(reschedule.count(), 0);
        EXPECT_EQ(device.fake.preferences.value(QStringLiteral("app-language")), c.stored);
        EXPECT_EQ(store->errorMessageKey(), QStringLiteral("error.preference_save"));
        EXPECT_EQ(store->errorMessage(), localized(QStringLiteral("error.preference_save"), c.from));

        // Once the preferences store again, the change is made and kept.
        device.fake.preferences.failSync = false;
        store->setLanguage(c.to);
        EXPECT_EQ(store->language(), c.to);
        EXPECT_EQ(device.fake.preferences.stored.value(QStringLiteral("app-language")).toString(), rawValue(c.to));
        EXPECT_EQ(device.makeStore()->language(), c.to);
    }
}

// The changes of a failed write are kept until the user moves on, for a retry: a retry writes
// them and shows them again; a new change, a write that succeeds or a dismissed alert lets them go.
TEST_F(AppStoreTest, TheChangesOfAFailedWriteAreKeptForARetryUntilTheUserMovesOn)
{
    enum class MoveOn { Retry, RetryFailing, NewChange, Dismissal };
    for (const MoveOn moveOn : {MoveOn::Retry, MoveOn::RetryFailing, MoveOn::NewChange, MoveOn::Dismissal}) {
        SCOPED_TRACE(int(moveOn));
        Device device;
        auto store = device.savedStore();
        const Journal before = store->journal();
        EXPECT_FALSE(store->hasUnsavedChange());
        device.fake.files.failWrites = true;
        ASSERT_FALSE(QCoro::waitFor(store->save([](Journal &j) { j.profile.cycleLength = 41; })));
        ASSERT_EQ(store->journal(), before);
        EXPECT_TRUE(store->hasUnsavedChange());

        switch (moveOn) {
        case MoveOn::Retry:
            device.fake.files.failWrites = false;
            EXPECT_TRUE(QCoro::waitFor(store->retryUnsavedChange()));
            EXPECT_EQ(store->journal().profile.cycleLength, 41);
            EXPECT_EQ(device.makeStore()->journal().profile.cycleLength, 41);
            EXPECT_FALSE(store->hasUnsavedChange());
            break;
        case MoveOn::RetryFailing:
            EXPECT_FALSE(QCoro::waitFor(store->retryUnsavedChange()));
            EXPECT_EQ(store->journal(), before);
            EXPECT_TRUE(store->hasUnsavedChange());
            break;
        case MoveOn::NewChange:
            device.fake.files.failWrites = false;
            EXPECT_TRUE(QCoro::waitFor(store->save([](Journal &j) { j.profile.periodLength = 6; })));
            EXPECT_EQ(store->journal().profile.cycleLength, before.profile.cycleLength);
            EXPECT_FALSE(store->hasUnsavedChange());
            EXPECT_FALSE(QCoro::waitFor(store->retryUnsavedChange()));
            break;
        case MoveOn::Dismissal:
            store->setErrorMessageText(QString());
            EXPECT_FALSE(store->hasUnsavedChange());
            EXPECT_FALSE(QCoro::waitFor(store->retryUnsavedChange()));
            EXPECT_EQ(store->journal(), before);
            break;
        }
    }
}
