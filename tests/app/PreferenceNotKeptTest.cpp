// The choices a user expects kept, over preferences that cannot store them: each is taken back
// (the screen goes on showing the value before) and the user is told, rather than the change
// holding for this run only and being silently gone at the next start.
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/RawValues.h"
#include "packages/SymptomQuizController.h"
#include "packages/SymptomQuizEvaluation.h"
#include "packages/SymptomQuizStore.h"
#include "packages/TextRowModel.h"
#include "platform/DesktopNotificationCenter.h"
#include "reports/ReportManager.h"
#include "support/FakePlatform.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <functional>

using namespace vessora;
using core::AppLanguage;
using core::AppStore;
using vessora::testing::FakePlatform;

namespace {

// What the screen shows after the change, and what the user was told (a text key, or how).
struct NotKeptOutcome {
    QVariant shown;
    QString told;
};

// Calls next() five times; after the second call it reads the current option rows and selects each
// row keyed "noneNoticed". If no row has that key, nothing is selected and the quiz moves on
// regardless.
void answerTheWholeQuiz(packages::SymptomQuizController &quiz)
{
    quiz.next();
    quiz.next();
    const QList<packages::TextRow> &rows = quiz.options()->rows();
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).key == QStringLiteral("noneNoticed"))
            quiz.selectOption(i);
    quiz.next();
    quiz.next();
    quiz.next();
}

} // namespace

TEST(PreferenceNotKeptTest, AChoiceThePreferencesCannotStoreIsTakenBackAndTold)
{
    // Both quiz cases check this one preference key, so the final comparison covers the stored
    // quiz record itself.
    const QString quizKey = QString::fromLatin1(packages::kLatestRecordPreference);
    const QString notKept = QStringLiteral("error.preference_save");
    // Each case may store a value while syncing still works, then makes its change with every sync
    // failing. The screen's value and the message are compared to shown and told, and the key's
    // stored value to what it held before.
    const struct {
        const char *name;
        QString key;
        std::function<void(FakePlatform &)> arrange; // stored while the preferences still store
        std::function<NotKeptOutcome(FakePlatform &)> change;
        QVariant shown;
        QString told;
    } cases[] = {
        {"language", QStringLiteral("app-language"), {},
         [](FakePlatform &fake) {
             AppStore store(fake.platform());
             store.setLanguage(AppLanguage::vi);
             // The loop stored "en", so a failed save of vi must leave the store showing "en" and
             // report error.preference_save.
             return NotKeptOutcome{core::rawValue(store.language()), store.errorMessageKeyText()};
         },
         QStringLiteral("en"), notKept},
        {"diagnostics endpoint", QStringLiteral("diagnostics-endpoint"),
         [](FakePlatform &fake) {
             fake.preferences.setValue(QStringLiteral("diagnostics-endpoint"), QStringLiteral("https://logs.example.test"));
         },
         [](FakePlatform &fake) {
             core::Diagnostics diagnostics(fake.platform(), QString(), QString());
             QSignalSpy changed(&diagnostics, &core::Diagnostics::endpointChanged);
             // The new address differs from the stored one by a single letter, so the change is
             // real and must be reverted.
             diagnostics.setEndpoint(QStringLiteral("https://logs.example.tes"));
             EXPECT_EQ(changed.count(), 1); // the field is set back to the address in use
             return NotKeptOutcome{diagnostics.endpoint(), diagnostics.resultKey()};
         },
         QStringLiteral("https://logs.example.test"), notKept},
        {"notification consent", platform::DesktopNotificationCenter::kAuthorizationKey, {},
         [](FakePlatform &fake) {
             // The request callback answers granted. The case still expects NotDetermined and
             // "request failed", because the grant cannot be stored.
             platform::DesktopNotificationCenter center(&fake.preferences, &fake.files, &fake.clock,
                                                        []() -> QCoro::Task<std::optional<bool>> { co_return true; });
             const auto answer = QCoro::waitFor(center.requestAuthorization());
             const auto status = QCoro::waitFor(center.authorizationStatus());
             // Builds "request failed" only when the answer failed without a grant, so a grant
             // kept in memory gives an empty string and the case fails.
             return NotKeptOutcome{int(status), answer.failed && !answer.granted ? QStringLiteral("request failed") : QString()};
         },
         int(platform::NotificationAuthorization::NotDetermined), QStringLiteral("request failed")},
        {"symptom quiz answers", quizKey, {},
         [](FakePlatform &fake) {
             AppStore store(fake.platform());
             packages::SymptomQuizController quiz;
             quiz.setStore(&store);
             quiz.appear();
             answerTheWholeQuiz(quiz);
             // With the save failing, the result screen still shows while savedRecord stays empty
             // (shown false) and the quiz-specific error key is set.
             quiz.submit();
             EXPECT_EQ(quiz.screenName(), QStringLiteral("SymptomQuizResult")); // the result still shows
             return NotKeptOutcome{quiz.savedRecord().has_value(), store.errorMessageKeyText()};
         },
         false, QStringLiteral("error.quiz_record_save")},
        {"symptom quiz answers cleared", quizKey,
         [](FakePlatform &fake) {
             const packages::SymptomQuizSubmission s = packages::defaultSubmission();
             // Stores a record dated three days before the clock while sync still works, so
             // clearing it has something to take back. Expected shown is true: the record survives
             // the failed clear.
             ASSERT_TRUE(packages::storeLatestSymptomQuizRecord(
                 fake.preferences, {s, packages::evaluateSymptomQuiz(s, fake.clock.current.addDays(-3))}));
         },
         [](FakePlatform &fake) {
             AppStore store(fake.platform());
             packages::SymptomQuizController quiz;
             quiz.setStore(&store);
             quiz.appear();
             quiz.clearSavedResult();
             return NotKeptOutcome{quiz.savedRecord().has_value(), store.errorMessageKeyText()};
         },
         true, QStringLiteral("error.quiz_record_save")},
        // Only a convenience: quietly not remembered.
        {"report picker folder", QStringLiteral("report.pickerFolder"),
         [](FakePlatform &fake) {
             fake.imagePicker.folders = {QUrl(QStringLiteral("file:///memory/a")), QUrl(QStringLiteral("file:///memory/b"))};
             fake.preferences.setValue(QStringLiteral("report.pickerFolder"), QStringLiteral("file:///memory/a"));
         },
         [](FakePlatform &fake) {
             reports::ReportManager manager(fake.platform(), reports::ReportConfig{});
             QSignalSpy changed(&manager, &reports::ReportManager::pickerFolderChanged);
             // An empty pick from folder b must not move the remembered folder off a. No signal is
             // sent and nothing is told, because the folder is only a convenience.
             manager.addPickedFiles({}, QUrl(QStringLiteral("file:///memory/b")));
             EXPECT_EQ(changed.count(), 0);
             return NotKeptOutcome{manager.pickerFolder(), QString()};
         },
         QUrl(QStringLiteral("file:///memory/a")), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new fake for each case keeps failSync and stored values from leaking into the next
        // case.
        FakePlatform fake;
        // A fixed clock makes the quiz evaluation dates the same on every run.
        fake.clock.current = QDateTime(QDate(2026, 12, 14), QTime(9, 30), QTimeZone::utc());
        // Every case starts with "en" stored, which is the value the language case expects to be
        // shown again.
        fake.preferences.setValue(QStringLiteral("app-language"), QStringLiteral("en"));
        if (c.arrange)
            c.arrange(fake);
        // Syncing here must succeed, so that `before` is a value the preferences really hold.
        ASSERT_TRUE(fake.preferences.sync());
        const QVariant before = fake.preferences.value(c.key);
        // Every sync from here on fails, which is the condition each change runs under.
        fake.preferences.failSync = true;

        const NotKeptOutcome outcome = c.change(fake);
        EXPECT_EQ(outcome.shown, c.shown);
        EXPECT_EQ(outcome.told, c.told);
        // Equal to before means the rejected value was not left in the preferences to be written
        // by a later successful sync.
        EXPECT_EQ(fake.preferences.value(c.key), before); // nothing left to be written later
    }
}
