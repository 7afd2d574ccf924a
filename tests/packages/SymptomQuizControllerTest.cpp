// The quiz screen's state: steps and their buttons, the answer rules through the option rows,
// submit with the stored record, the saved-result banner, retake and clear, the screen names,
// and the result's answer rows.
#include "core/AppStore.h"
#include "packages/SymptomQuizController.h"
#include "packages/SymptomQuizEvaluation.h"
#include "packages/SymptomQuizStore.h"
#include "support/CheckedModels.h"
#include "support/FakePlatform.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vessora::packages;
using vessora::core::AppLanguage;
using vessora::core::AppStore;
using vessora::testing::FakePlatform;

namespace {

// The preference key under which the store keeps the latest record; the clear test checks that the
// key is gone.
const QString kKey = QStringLiteral("lumae.symptom_quiz.latest_record.v1");

class SymptomQuizControllerTest : public ::testing::Test {
protected:
    SymptomQuizControllerTest()
    {
        fake.preferences.setValue(QStringLiteral("app-language"), QStringLiteral("en"));
        // A fixed UTC time on the fake clock, set before the facilities are taken, lets the tests
        // compare the stored evaluation time exactly.
        fake.clock.current = QDateTime(QDate(2026, 12, 14), QTime(9, 30), QTimeZone::utc());
        facilities = fake.platform();
        store = std::make_unique<AppStore>(facilities);
        quiz.setStore(store.get());
    }

    // Taps the option with this raw value on the current question.
    void tap(const QString &raw)
    {
        const QList<TextRow> &rows = quiz.options()->rows();
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).key == raw)
                return quiz.selectOption(i);
        ADD_FAILURE() << "no option " << raw.toStdString();
    }
    // The raw keys of the selected rows, in row order.
    QStringList selected() const
    {
        QStringList out;
        for (const TextRow &r : quiz.options()->rows())
            if (r.selected)
                out.append(r.key);
        return out;
    }
    // From step 0, two steps reach the symptom question, which blocks continue until something is
    // chosen. "noneNoticed" is tapped there, and three more steps reach the last step, 5; every
    // other answer stays at its default.
    void goToLastStep()
    {
        quiz.next();
        quiz.next();
        tap("noneNoticed");
        quiz.next();
        quiz.next();
        quiz.next();
    }

    FakePlatform fake;
    vessora::platform::Platform facilities;
    std::unique_ptr<AppStore> store;
    SymptomQuizController quiz;
    // Built from the option rows and the three result models, so it must be declared after the
    // quiz.
    const vessora::testing::CheckedModels checkedQuiz{quiz.options(), quiz.result()->suggestions(), quiz.result()->answers(), quiz.result()->relatedPackages()};
};

} // namespace

TEST_F(SymptomQuizControllerTest, StepsShowTheirQuestionAndButtons)
{
    // On the first step there is no back button and the how-it-works link shows. The stage
    // question has 5 options, and onPeriod is selected by default.
    quiz.appear();
    EXPECT_EQ(quiz.screenName(), "SymptomQuiz");
    EXPECT_EQ(quiz.step(), 0);
    EXPECT_FALSE(quiz.showsBack());
    EXPECT_TRUE(quiz.showsHowItWorks());
    EXPECT_EQ(quiz.options()->rowCount(), 5);
    EXPECT_EQ(quiz.options()->rows().first().identifier, "quizOption-stage-onPeriod");
    EXPECT_EQ(selected(), QStringList({"onPeriod"}));

    // For each step: its option count and its first row identifier, which has the form
    // "quizOption-<question>-<raw>".
    const struct {
        int step;
        int options;
        const char *firstIdentifier;
    } steps[] = {{1, 4, "quizOption-feeling-comfortable"},
                 {2, 7, "quizOption-symptom-crampsPelvic"},
                 {3, 3, "quizOption-severity-mild"},
                 {4, 3, "quizOption-duration-oneToTwoDays"},
                 {5, 4, "quizOption-redflag-suddenSeverePain"}};
    for (const auto &s : steps) {
        if (s.step == 3)
            tap("noneNoticed"); // the symptom question needs an answer
        quiz.next();
        EXPECT_EQ(quiz.step(), s.step);
        EXPECT_EQ(quiz.options()->rowCount(), s.options) << s.step;
        EXPECT_EQ(quiz.options()->rows().first().identifier, s.firstIdentifier);
        EXPECT_TRUE(quiz.showsBack());
        EXPECT_FALSE(quiz.showsHowItWorks());
        // Submit and the note field show only on step 5; continue shows on every earlier step.
        EXPECT_EQ(quiz.showsSubmit(), s.step == 5);
        EXPECT_EQ(quiz.showsContinue(), s.step < 5);
        EXPECT_EQ(quiz.showsNote(), s.step == 5);
    }
    // The counter text mentions the total of 6 steps.
    EXPECT_TRUE(quiz.counterText().contains('6'));
    quiz.next(); // no step after the last
    EXPECT_EQ(quiz.step(), 5);
}

TEST_F(SymptomQuizControllerTest, SymptomQuestionNeedsAChoiceAndKeepsNoneNoticedAlone)
{
    // No symptom is chosen by default, so continue is disabled and next leaves the quiz on step 2.
    quiz.next();
    quiz.next();
    EXPECT_FALSE(quiz.continueEnabled());
    quiz.next();
    EXPECT_EQ(quiz.step(), 2);

    // Ordinary symptoms add up. "noneNoticed" replaces them all, and tapping another symptom
    // replaces "noneNoticed". Tapping a chosen symptom clears it, and an empty choice disables
    // continue again.
    tap("crampsPelvic");
    tap("fatigueOrHeadache");
    EXPECT_EQ(selected(), QStringList({"crampsPelvic", "fatigueOrHeadache"}));
    tap("noneNoticed");
    EXPECT_EQ(selected(), QStringList({"noneNoticed"}));
    EXPECT_TRUE(quiz.continueEnabled());
    tap("crampsPelvic");
    EXPECT_EQ(selected(), QStringList({"crampsPelvic"}));
    tap("crampsPelvic");
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_FALSE(quiz.continueEnabled());
}

TEST_F(SymptomQuizControllerTest, EveryTapRaisesTheHapticTickAndBackKeepsAnswers)
{
    tap("midCycle");
    tap("midCycle"); // the chosen answer stays chosen
    EXPECT_EQ(selected(), QStringList({"midCycle"}));
    // Tapping the chosen answer again still raises the tick, so the count is 2 after two taps of
    // the same option.
    EXPECT_EQ(quiz.optionHapticTick(), 2);
    quiz.next();
    tap("veryUncomfortable");
    quiz.back();
    // The count reaches 5 after next, one more tap and back, so these step moves raise it as well.
    EXPECT_EQ(quiz.optionHapticTick(), 5);
    // Back shows the earlier answer still chosen, and next shows the later answer kept.
    EXPECT_EQ(selected(), QStringList({"midCycle"}));
    quiz.next();
    EXPECT_EQ(selected(), QStringList({"veryUncomfortable"}));
}

TEST_F(SymptomQuizControllerTest, SubmitStoresTheTrimmedRecordAndShowsTheResult)
{
    quiz.appear();
    goToLastStep();
    quiz.setNote(QStringLiteral("  \nđau lưng\nbuổi sáng \n"));
    // The spy is created just before submit, so its count of 1 comes from submit alone.
    QSignalSpy names(&quiz, &SymptomQuizController::screenNameChanged);
    quiz.submit();

    EXPECT_TRUE(quiz.showingResult());
    EXPECT_EQ(quiz.screenName(), "SymptomQuizResult");
    EXPECT_EQ(names.count(), 1);
    // The field keeps the raw text. Only the stored copy is trimmed, at both ends, with the inner
    // newline kept.
    EXPECT_EQ(quiz.note(), QStringLiteral("  \nđau lưng\nbuổi sáng \n")); // the field keeps what was typed
    const auto stored = loadLatestSymptomQuizRecord(fake.preferences);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->submission.note, QStringLiteral("đau lưng\nbuổi sáng"));
    EXPECT_EQ(stored->result.evaluatedAt, fake.clock.current);
    // Default answers with "noneNoticed" give routineWellness, whose two suggested packages are
    // the ones expected below.
    EXPECT_EQ(stored->result.profile, SymptomQuizProfile::routineWellness);
    EXPECT_EQ(quiz.activeRecord(), stored);
    EXPECT_EQ(quiz.result()->relatedPackages()->ids(),
              QStringList({"essential-gyne-check", "personal-care-consult"}));

    // Retake goes back to step 0 with the default answers. The banner now shows because the record
    // just submitted is stored.
    quiz.retake();
    EXPECT_FALSE(quiz.showingResult());
    EXPECT_EQ(quiz.step(), 0);
    EXPECT_EQ(quiz.submission(), defaultSubmission());
    EXPECT_EQ(quiz.screenName(), "SymptomQuiz");
    EXPECT_TRUE(quiz.showsBanner());
    EXPECT_FALSE(quiz.bannerHeadline().isEmpty());
}

TEST_F(SymptomQuizControllerTest, SavedResultBannerOpensTheStoredRecordOnTheFirstQuestionOnly)
{
    // A record with a red flag, evaluated three days before the clock, is written straight to the
    // preferences before the quiz appears.
    SymptomQuizSubmission s = defaultSubmission();
    s.redFlags = {QuizRedFlag::feverOrChills};
    const SymptomQuizRecord record{s, evaluateSymptomQuiz(s, fake.clock.current.addDays(-3))};
    storeLatestSymptomQuizRecord(fake.preferences, record);

    // The store is read only when the screen appears, so the banner stays hidden until then.
    EXPECT_FALSE(quiz.showsBanner()); // nothing read before the screen appears
    quiz.appear();
    EXPECT_TRUE(quiz.showsBanner());
    // The banner shows only on the first question.
    quiz.next();
    EXPECT_FALSE(quiz.showsBanner());
    quiz.back();

    // The saved record, evaluated with a red flag, opens on the result screen with its callout.
    quiz.showSavedResult();
    EXPECT_EQ(quiz.screenName(), "SymptomQuizResult");
    EXPECT_EQ(quiz.activeRecord(), record);
    EXPECT_TRUE(quiz.result()->showsCallout());

    // Retake starts from the default answers, not from the saved record's.
    quiz.retake(); // the default answers, not the saved record's
    EXPECT_TRUE(quiz.submission().redFlags.isEmpty());
}

TEST_F(SymptomQuizControllerTest, ClearRemovesTheStoredRecordAndTheBanner)
{
    quiz.appear();
    goToLastStep();
    quiz.submit();
    // Clearing removes the stored key, hides the banner, leaves the result and returns the screen
    // name to the quiz.
    quiz.clearSavedResult();
    EXPECT_FALSE(fake.preferences.contains(kKey));
    EXPECT_FALSE(quiz.showsBanner());
    EXPECT_FALSE(quiz.showingResult());
    EXPECT_EQ(quiz.screenName(), "SymptomQuiz");

    // A fresh controller on the same store finds nothing to show, so the removal reached the
    // preferences.
    SymptomQuizController next;
    const vessora::testing::CheckedModels checkedNext{next.options(), next.result()->suggestions(), next.result()->answers(), next.result()->relatedPackages()};
    next.setStore(store.get());
    next.appear();
    EXPECT_FALSE(next.showsBanner());
}

TEST_F(SymptomQuizControllerTest, ClosingNamesTodayAndAsksTheHost)
{
    quiz.appear();
    QSignalSpy closed(&quiz, &SymptomQuizController::closeRequested);
    // Closing emits closeRequested once and names the screen the host returns to as "Today".
    quiz.close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(quiz.screenName(), "Today");
}

TEST_F(SymptomQuizControllerTest, LanguageChangeRedrawsQuestionsOptionsAndResult)
{
    // The quiz starts in English and is then switched to Vietnamese; the question, the headline
    // and the answer rows must all change.
    goToLastStep();
    quiz.submit();
    const QString titleEn = quiz.questionTitle();
    const QString headlineEn = quiz.result()->headline();
    const QString answerEn = quiz.result()->answers()->rows().first().text;
    store->setLanguage(AppLanguage::vi);
    EXPECT_NE(quiz.questionTitle(), titleEn);
    EXPECT_NE(quiz.result()->headline(), headlineEn);
    EXPECT_NE(quiz.result()->answers()->rows().first().text, answerEn);
}

TEST(SymptomQuizResultRows, SymptomsSortedByRawValueAndRowsShownOnlyWithContent)
{
    using S = QuizSymptom;
    const AppLanguage en = AppLanguage::en;
    auto text = [en](const char *key) { return vessora::core::localized(QString::fromLatin1(key), en); };
    // The symptoms are listed in the alphabetical order of their raw names, whatever order they
    // are given in, and joined with ", ".
    EXPECT_EQ(SymptomQuizResultController::symptomsText({S::irregularTiming, S::crampsPelvic, S::bloatingOrMoodShift}, en),
              text("quiz.symptom.bloatingOrMoodShift") + ", " + text("quiz.symptom.crampsPelvic") + ", "
                  + text("quiz.symptom.irregularTiming"));

    SymptomQuizSubmission s = defaultSubmission();
    s.redFlags = {QuizRedFlag::feverOrChills};
    // Keeps the part of each row key after its last dot, such as "row_stage".
    auto keys = [](const QList<TextRow> &rows) {
        QStringList out;
        for (const TextRow &r : rows)
            out.append(r.key.section('.', -1));
        return out;
    };
    // With no symptoms and an empty note, those two rows are left out. The red flag set here gives
    // no row in either list.
    EXPECT_EQ(keys(SymptomQuizResultController::answerRows(s, en)),
              QStringList({"row_stage", "row_feeling", "row_severity", "row_duration"}));
    // "noneNoticed" counts as content and shows as its own text; the note appears as typed.
    s.symptoms = {S::noneNoticed};
    s.note = QStringLiteral("Ghi chú");
    const QList<TextRow> rows = SymptomQuizResultController::answerRows(s, en);
    EXPECT_EQ(keys(rows), QStringList({"row_stage", "row_feeling", "row_symptoms", "row_severity", "row_duration",
                                       "row_note"}));
    EXPECT_EQ(rows.at(2).text, text("quiz.symptom.noneNoticed"));
    EXPECT_EQ(rows.last().text, "Ghi chú");
}

TEST(SymptomQuizResultRows, UnknownPackageIdsLeaveNoRelatedPackages)
{
    // The record holds suggestions but a package id that is not in the catalogue. The suggestions
    // get identifiers "quizSuggestion-<index>", and the unknown package yields no row.
    SymptomQuizRecord record;
    record.result.suggestionKeys = {"quiz.result.comfort.s1", "quiz.result.comfort.s2", "quiz.result.comfort.s3"};
    record.result.suggestedPackageIDs = {"retired-package"};
    SymptomQuizResultController result;
    const vessora::testing::CheckedModels checkedResult{result.suggestions(), result.answers(), result.relatedPackages()};
    result.setRecord(record);
    EXPECT_EQ(result.relatedPackages()->rowCount(), 0);
    EXPECT_EQ(result.suggestions()->rows().at(2).identifier, "quizSuggestion-2");
}
