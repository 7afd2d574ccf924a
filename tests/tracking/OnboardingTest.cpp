// Onboarding: which steps may be left forward (the PIN rule as a table), the collected profile,
// and the finish through the store: journal onboarded with the last period's days, PIN stored
// or not, reminders asked for only with the daily reminder on; after any finish the typed PIN
// is gone, and a failed finish stays on the last step with the store's error.

#include "support/ScopedTimeZone.h"
#include "tracking/OnboardingController.h"
#include "TrackingTestDevice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vessora::core;
using namespace vessora::tracking;
using vessora::testing::ScopedTimeZone;
using vessora::testing::TrackingTestDevice;

namespace {

// Each test runs with the time zone fixed to Asia/Ho_Chi_Minh, so the day keys derived from the
// fake clock's 10:00 on 18 November are the same on any machine.
class OnboardingTest : public ::testing::Test {
protected:
    ScopedTimeZone zone{"Asia/Ho_Chi_Minh"};
};

// A device whose journal has never been onboarded.
struct NewUser {
    // The clock stands at 18 November 2026, 10:00, and the journal is replaced by a default
    // Journal, so the store reports a user who has never been onboarded. The controller is bound
    // to that store in the body, after both members exist.
    NewUser() : device(QDateTime(QDate(2026, 11, 18), QTime(10, 0)), [](Journal &j) { j = Journal(); })
    {
        controller.setStore(device.store.get());
    }
    // Sets both consents so step 0 can be left, then presses Continue one step at a time until the
    // step is reached. Answers that a step needs, such as a valid PIN on step 6, must be set by
    // the caller on arrival, before walking further. Stopping at 7 leaves the finish to the test's
    // own press.
    void walkTo(int step)
    {
        controller.setEligible(true);
        controller.setAccepted(true);
        while (controller.step() < step)
            controller.advanceStep();
    }
    // Declared before the controller, so the device and its store are built first and destroyed
    // last, and the controller never outlives the store it points at.
    TrackingTestDevice device;
    OnboardingController controller;
};

} // namespace

// Each case is checked twice: through the static rule, and through Continue on the PIN step with
// the PIN switched on. Only ASCII digits pass, so even one Arabic-Indic digit among five ASCII
// ones is refused. With the PIN switched off, step 6 can be left whatever the fields hold.
TEST_F(OnboardingTest, PinRule)
{
    struct Case {
        const char *name;
        QString pin;
        QString confirmation;
        bool ok;
    };
    const Case cases[] = {
        {"six digits twice", "246810", "246810", true},
        {"five digits", "24681", "24681", false},
        {"seven digits", "2468101", "2468101", false},
        {"a letter", "24681a", "24681a", false},
        {"Arabic-Indic digits", QString::fromUtf8("٢٤٦٨١٠"), QString::fromUtf8("٢٤٦٨١٠"), false},
        {"one Arabic-Indic digit", QString::fromUtf8("24681٠"), QString::fromUtf8("24681٠"), false},
        {"a mismatch in one place", "246810", "246811", false},
        {"empty", "", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OnboardingController::pinAcceptable(c.pin, c.confirmation), c.ok);
        // A fresh user for each case, so no typed PIN or step carries over into the next case.
        NewUser user;
        user.walkTo(6);
        user.controller.setUsePIN(true);
        user.controller.setPin(c.pin);
        user.controller.setConfirmation(c.confirmation);
        EXPECT_EQ(user.controller.canContinue(), c.ok);
        user.controller.setUsePIN(false);
        EXPECT_TRUE(user.controller.canContinue());
    }
}

// Step 0 needs both consents, and steps 1 to 5 pass on their defaults. The new journal's language
// is Vietnamese, which is why the expected texts use vi. The count is shown from 1, so step 0
// reads 1 of 8.
TEST_F(OnboardingTest, ConsentsGateTheFirstStepOnly)
{
    NewUser user;
    OnboardingController &c = user.controller;
    EXPECT_EQ(c.step(), 0);
    EXPECT_EQ(c.stepCountText(), localizedFormat(QStringLiteral("onboarding.step_count"), AppLanguage::vi, 1, 8));
    EXPECT_FALSE(c.canContinue());
    c.setEligible(true);
    EXPECT_FALSE(c.canContinue());
    c.setAccepted(true);
    EXPECT_TRUE(c.canContinue());
    c.setEligible(false);
    EXPECT_FALSE(c.canContinue());
    // A refused press neither moves the step nor plays the step haptic.
    c.advanceStep();
    EXPECT_EQ(c.step(), 0);
    EXPECT_EQ(c.stepHapticTick(), 0);
    c.setEligible(true);
    for (int step = 1; step <= 5; ++step) {
        c.advanceStep();
        EXPECT_EQ(c.step(), step);
        EXPECT_TRUE(c.canContinue());
        EXPECT_EQ(c.continueTitle(), localized(QStringLiteral("common.continue"), AppLanguage::vi));
        // The step's news is its count and title; Continue keeps its words.
        EXPECT_EQ(c.stepNews(), localizedFormat(QStringLiteral("a11y.value_pair"), AppLanguage::vi, c.stepCountText(),
                                                c.title()));
    }
    // Steps 5 and 6 are passed. Step 6 lets the user through because the PIN is off by default,
    // which lands on step 7, the eighth and last.
    c.advanceStep();
    c.advanceStep();
    EXPECT_EQ(c.step(), 7);
    EXPECT_EQ(c.continueTitle(), localized(QStringLiteral("onboarding.start_tracking"), AppLanguage::vi));
    EXPECT_EQ(c.title(), localized(QStringLiteral("onboarding.title.7"), AppLanguage::vi));
    // The last step's news also tells the button's new words.
    EXPECT_EQ(c.stepNews(), "Bước 8/8: " + c.title() + ". Nút bấm giờ là “Bắt đầu theo dõi”");
    // Lengths keep to their ranges.
    c.setCycleLength(17);
    EXPECT_EQ(c.cycleLength(), 18);
    c.setCycleLength(61);
    EXPECT_EQ(c.cycleLength(), 60);
    c.setPeriodLength(0);
    EXPECT_EQ(c.periodLength(), 1);
    c.setPeriodLength(15);
    EXPECT_EQ(c.periodLength(), 14);
    // The last period cannot move past today.
    EXPECT_FALSE(c.canMoveLastPeriodLater());
    c.shiftLastPeriod(1);
    EXPECT_EQ(c.lastPeriod(), user.device.fake.clock.current);
}

// Each answer is set on arriving at its step. The last period starts 15 November and lasts 6 days,
// which would reach the 20th, but today is the 18th, so only four days are stored.
TEST_F(OnboardingTest, FinishWithAPinOnboardsTheJournalStoresTheVerifierAndWipesTheFields)
{
    NewUser user;
    OnboardingController &c = user.controller;
    user.walkTo(2);
    c.setLastPeriod(QDateTime(QDate(2026, 11, 15), QTime(9, 0)));
    user.walkTo(3);
    c.setCycleLength(30);
    user.walkTo(4);
    c.setPeriodLength(6);
    user.walkTo(6);
    c.setUsePIN(true);
    c.setPin(QStringLiteral("246810"));
    c.setConfirmation(QStringLiteral("246810"));
    user.walkTo(7);
    c.setReminders(true);
    QSignalSpy finished(&c, &OnboardingController::finished);
    c.advanceStep();
    // Pressing on the last step only starts the finish, which is asynchronous. The checks wait for
    // settled() so they see its result.
    QCoro::waitFor(c.settled());

    EXPECT_EQ(finished.size(), 1);
    EXPECT_TRUE(c.pin().isEmpty());
    EXPECT_TRUE(c.confirmation().isEmpty());
    const Journal stored = user.device.storedJournal();
    EXPECT_TRUE(stored.onboarded);
    EXPECT_EQ(stored.profile.cycleLength, 30);
    EXPECT_EQ(stored.profile.periodLength, 6);
    EXPECT_TRUE(stored.profile.reminders);
    // 15 to 18 November: the days after today are left out.
    EXPECT_EQ(stored.periodDays, DayKeySet({"2026-11-15", "2026-11-16", "2026-11-17", "2026-11-18"}));
    EXPECT_TRUE(user.device.store->hasPIN());
    // Two layers are checked: the read from the keys store must succeed, and it must then have
    // found data under the PIN verifier account.
    const auto verifier = user.device.store->keys().readData(QString::fromLatin1(SecureKeys::kPinVerifierAccount));
    ASSERT_TRUE(verifier);
    EXPECT_TRUE(verifier->has_value());
    // The daily reminder is on: permission is asked for.
    EXPECT_EQ(user.device.fake.notifications.authorizationRequests, 1);
}

// At step 2 the user says she does not remember her last period, so no period days are written.
// The PIN was typed and then switched off, so no verifier is stored. The only secret left is the
// vault key, and with reminders off no permission is asked for.
TEST_F(OnboardingTest, FinishWithoutPinOrDateStoresNoVerifierAndAsksNoPermission)
{
    NewUser user;
    OnboardingController &c = user.controller;
    user.walkTo(2);
    c.setRemembers(false);
    user.walkTo(6);
    c.setUsePIN(true);
    c.setPin(QStringLiteral("246810"));
    c.setConfirmation(QStringLiteral("246810"));
    c.setUsePIN(false); // typed, then switched off: no PIN
    user.walkTo(7);
    // The baseline leaves out removal runs from the setup, so the single extra run is the one a
    // successful finish makes.
    const int runs = int(user.device.fake.notifications.removals.size());
    c.advanceStep();
    QCoro::waitFor(c.settled());
    EXPECT_TRUE(user.device.store->onboarded());
    EXPECT_FALSE(user.device.store->hasPIN());
    EXPECT_TRUE(user.device.fake.secrets.items.size() == 1); // the vault key only
    EXPECT_TRUE(user.device.storedJournal().periodDays.empty());
    EXPECT_EQ(int(user.device.fake.notifications.removals.size()), runs + 1);
    EXPECT_EQ(user.device.fake.notifications.authorizationRequests, 0);
    EXPECT_TRUE(c.pin().isEmpty());
}

// The disk fails every write. The finish emits nothing, stays on step 7 and leaves the store's
// error key, and it keeps the typed PIN so a later press can store it. A failed finish also
// reschedules no notifications.
TEST_F(OnboardingTest, AFailedFinishKeepsEveryAnswerAndAPressRetriesTheWholeFinish)
{
    NewUser user;
    OnboardingController &c = user.controller;
    user.walkTo(6);
    c.setUsePIN(true);
    c.setPin(QStringLiteral("246810"));
    c.setConfirmation(QStringLiteral("246810"));
    user.walkTo(7);
    user.device.failWrites(true);
    QSignalSpy finished(&c, &OnboardingController::finished);
    const int runs = int(user.device.fake.notifications.removals.size());
    c.advanceStep();
    QCoro::waitFor(c.settled());

    EXPECT_EQ(finished.size(), 0);
    EXPECT_EQ(c.step(), 7);
    EXPECT_EQ(user.device.store->errorMessageKeyText(), "error.vault_save");
    EXPECT_EQ(c.pin(), QStringLiteral("246810"));
    EXPECT_EQ(c.confirmation(), QStringLiteral("246810"));
    EXPECT_TRUE(c.canContinue()); // the start button stays enabled
    EXPECT_FALSE(user.device.store->onboarded());
    EXPECT_FALSE(user.device.store->hasPIN());
    EXPECT_EQ(int(user.device.fake.notifications.removals.size()), runs);

    // A second failing press changes nothing either.
    c.advanceStep();
    QCoro::waitFor(c.settled());
    EXPECT_EQ(finished.size(), 0);
    EXPECT_EQ(c.pin(), QStringLiteral("246810"));

    // Once the disk works, the same press finishes with the PIN and then wipes it.
    user.device.failWrites(false);
    c.advanceStep();
    QCoro::waitFor(c.settled());
    EXPECT_EQ(finished.size(), 1);
    EXPECT_TRUE(user.device.store->onboarded());
    EXPECT_TRUE(user.device.store->hasPIN());
    EXPECT_TRUE(c.pin().isEmpty());
    EXPECT_TRUE(c.confirmation().isEmpty());
    EXPECT_EQ(int(user.device.fake.notifications.removals.size()), runs + 1);
}

TEST_F(OnboardingTest, AFailedPinWriteAlsoKeepsThePinForTheRetry)
{
    NewUser user;
    OnboardingController &c = user.controller;
    user.walkTo(6);
    c.setUsePIN(true);
    c.setPin(QStringLiteral("135790"));
    c.setConfirmation(QStringLiteral("135790"));
    user.walkTo(7);
    // The fake secret store now fails its write with this code while the disk still works. The
    // journal is then not marked onboarded either, so the PIN and the onboarding succeed or fail
    // together.
    user.device.fake.secrets.failWriteCode = -25300;
    c.advanceStep();
    QCoro::waitFor(c.settled());
    EXPECT_FALSE(user.device.store->onboarded());
    EXPECT_FALSE(user.device.store->errorMessageText().isEmpty());
    EXPECT_EQ(c.pin(), QStringLiteral("135790"));
    EXPECT_TRUE(c.canContinue());

    // A zero code lets the secret write succeed, and the same press finishes completely.
    user.device.fake.secrets.failWriteCode = 0;
    c.advanceStep();
    QCoro::waitFor(c.settled());
    EXPECT_TRUE(user.device.store->onboarded());
    EXPECT_TRUE(user.device.store->hasPIN());
    EXPECT_TRUE(c.pin().isEmpty());
}

// The picker's latest day is today. Tomorrow, an impossible month and an empty key are refused and
// leave the day as it was, while any earlier day is taken.
TEST_F(OnboardingTest, ThePickerOffersNoDayAfterToday)
{
    NewUser user;
    OnboardingController &c = user.controller;
    EXPECT_EQ(c.lastPeriodDay(), QStringLiteral("2026-11-18"));
    EXPECT_EQ(c.latestPickableDay(), QStringLiteral("2026-11-18"));
    // The time of day is saved so that each pick can be checked to change only the date.
    const QTime time = c.lastPeriod().time();

    struct Pick {
        const char *key;
        const char *expected; // the last period's day afterwards
    };
    const Pick picks[] = {
        {"2026-11-19", "2026-11-18"}, // tomorrow: refused
        {"2025-12-24", "2025-12-24"}, // no lower bound
        {"2026-11-18", "2026-11-18"}, // today
        {"2026-13-01", "2026-11-18"}, // no such day
        {"", "2026-11-18"},
    };
    for (const Pick &pick : picks) {
        c.pickLastPeriodDay(QString::fromLatin1(pick.key));
        EXPECT_EQ(c.lastPeriodDay(), QString::fromLatin1(pick.expected)) << pick.key;
        EXPECT_EQ(c.lastPeriod().time(), time) << pick.key; // only the day changes
    }
}
