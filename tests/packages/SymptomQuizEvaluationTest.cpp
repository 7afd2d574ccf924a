// The evaluation's rule table, the texts and packages of each profile, and the answer rules of
// the two multiple-choice questions.
#include "packages/SymptomQuizEvaluation.h"

#include <QTimeZone>

#include <functional>

#include <gtest/gtest.h>

using namespace vessora::packages;
using P = SymptomQuizProfile;

namespace {

// The one time passed to every evaluation, so results differ only by their answers.
const QDateTime kNoon(QDate(2026, 12, 14), QTime(12, 0), QTimeZone::utc());

// A case's name, the edit it makes to the default submission, and the profile it expects.
struct Case {
    const char *name;
    std::function<void(SymptomQuizSubmission &)> answers;
    SymptomQuizProfile profile;
};

} // namespace

TEST(SymptomQuizEvaluation, FirstMatchingRuleDecidesTheProfile)
{
    using S = QuizSymptom;
    // The cases show the order of the rules. Any red flag gives prompt review, and so does strong
    // severity with heavy flow or with feeling very uncomfortable, even beside discharge.
    // Discharge or itch gives intimate. Next, rhythm follows from heavy flow at moderate severity,
    // the irregular or late stage, or several cycles with a real symptom. Comfort covers strong
    // severity, tired feelings and short-lived cramps. "noneNoticed" and the note count for
    // nothing.
    const Case cases[] = {
        {"all first answers", [](auto &) {}, P::routineWellness},
        {"none noticed is no symptom", [](auto &s) { s.symptoms = {S::noneNoticed}; }, P::routineWellness},
        {"one red flag", [](auto &s) { s.redFlags = {QuizRedFlag::feverOrChills}; }, P::promptClinicalReview},
        {"red flag beats discharge",
         [](auto &s) { s.redFlags = {QuizRedFlag::suddenSeverePain}; s.symptoms = {S::dischargeOrItch}; },
         P::promptClinicalReview},
        {"strong + heavy flow", [](auto &s) { s.severity = QuizSeverity::strong; s.symptoms = {S::heavyOrProlongedFlow}; },
         P::promptClinicalReview},
        {"moderate + heavy flow",
         [](auto &s) { s.severity = QuizSeverity::moderate; s.symptoms = {S::heavyOrProlongedFlow}; },
         P::cycleRhythmCheck},
        {"strong + very uncomfortable",
         [](auto &s) { s.severity = QuizSeverity::strong; s.feeling = QuizFeeling::veryUncomfortable; },
         P::promptClinicalReview},
        {"moderate + very uncomfortable",
         [](auto &s) { s.severity = QuizSeverity::moderate; s.feeling = QuizFeeling::veryUncomfortable; },
         P::cycleComfortSupport},
        {"strong alone", [](auto &s) { s.severity = QuizSeverity::strong; }, P::cycleComfortSupport},
        {"discharge + irregular timing", [](auto &s) { s.symptoms = {S::dischargeOrItch, S::irregularTiming}; },
         P::intimateComfortCheck},
        {"discharge + heavy flow + strong",
         [](auto &s) { s.symptoms = {S::dischargeOrItch, S::heavyOrProlongedFlow}; s.severity = QuizSeverity::strong; },
         P::promptClinicalReview},
        {"discharge beside none noticed", [](auto &s) { s.symptoms = {S::dischargeOrItch, S::noneNoticed}; },
         P::intimateComfortCheck},
        {"irregular or late stage", [](auto &s) { s.stage = QuizStage::irregularOrLate; }, P::cycleRhythmCheck},
        {"multiple cycles without symptoms", [](auto &s) { s.duration = QuizDuration::multipleCycles; },
         P::routineWellness},
        {"multiple cycles + none noticed",
         [](auto &s) { s.duration = QuizDuration::multipleCycles; s.symptoms = {S::noneNoticed}; }, P::routineWellness},
        {"multiple cycles + cramps",
         [](auto &s) { s.duration = QuizDuration::multipleCycles; s.symptoms = {S::crampsPelvic}; }, P::cycleRhythmCheck},
        {"within a week + cramps",
         [](auto &s) { s.duration = QuizDuration::withinOneWeek; s.symptoms = {S::crampsPelvic}; },
         P::cycleComfortSupport},
        {"tired or sensitive alone", [](auto &s) { s.feeling = QuizFeeling::tiredOrSensitive; }, P::cycleComfortSupport},
        {"the note is not read", [](auto &s) { s.note = QStringLiteral("severe pain, fever"); }, P::routineWellness},
    };
    for (const Case &c : cases) {
        SymptomQuizSubmission s = defaultSubmission();
        c.answers(s);
        const SymptomQuizResult r = evaluateSymptomQuiz(s, kNoon);
        EXPECT_EQ(r.profile, c.profile) << c.name;
        // The prompt flag is set exactly when the profile is promptClinicalReview.
        EXPECT_EQ(r.needsPromptClinicalCheck, c.profile == P::promptClinicalReview) << c.name;
    }
}

TEST(SymptomQuizEvaluation, EachProfileHasItsTextsAndTwoCataloguePackages)
{
    struct Expected {
        std::function<void(SymptomQuizSubmission &)> answers;
        const char *word;
        QStringList packages;
    };
    // Each profile's texts share the prefix "quiz.result.<word>." and it gets three suggestion
    // keys. Every profile names two catalogue packages and the same disclaimer.
    const Expected table[] = {
        {[](auto &s) { s.redFlags = {QuizRedFlag::soakingPadsHourly}; }, "prompt",
         {"essential-gyne-check", "personal-care-consult"}},
        {[](auto &s) { s.symptoms = {QuizSymptom::dischargeOrItch}; }, "intimate",
         {"essential-gyne-check", "personal-care-consult"}},
        {[](auto &s) { s.symptoms = {QuizSymptom::irregularTiming}; }, "rhythm",
         {"cycle-hormone-balance", "essential-gyne-check"}},
        {[](auto &s) { s.symptoms = {QuizSymptom::crampsPelvic}; }, "comfort",
         {"period-comfort-pelvic", "cycle-hormone-balance"}},
        {[](auto &) {}, "routine", {"essential-gyne-check", "personal-care-consult"}},
    };
    for (const Expected &e : table) {
        SymptomQuizSubmission s = defaultSubmission();
        e.answers(s);
        const SymptomQuizResult r = evaluateSymptomQuiz(s, kNoon);
        const QString base = QStringLiteral("quiz.result.") + QLatin1String(e.word) + QLatin1Char('.');
        EXPECT_EQ(r.headlineKey, base + "headline") << e.word;
        EXPECT_EQ(r.summaryKey, base + "summary") << e.word;
        EXPECT_EQ(r.suggestionKeys, QStringList({base + "s1", base + "s2", base + "s3"})) << e.word;
        EXPECT_EQ(r.suggestedPackageIDs, e.packages) << e.word;
        EXPECT_EQ(r.disclaimerKey, "quiz.result.disclaimer") << e.word;
    }
}

TEST(SymptomQuizEvaluation, TheDateIsTheCallersAndMakesResultsDiffer)
{
    const SymptomQuizSubmission s = defaultSubmission();
    const SymptomQuizResult first = evaluateSymptomQuiz(s, kNoon);
    const SymptomQuizResult later = evaluateSymptomQuiz(s, kNoon.addSecs(60));
    EXPECT_EQ(first.evaluatedAt, kNoon);
    // The evaluation time is part of the result's equality, so one minute apart makes otherwise
    // equal results differ.
    EXPECT_NE(first, later);
}

TEST(SymptomQuizAnswers, NoneNoticedStandsAloneAndOtherSymptomsToggle)
{
    using S = QuizSymptom;
    struct Step {
        QSet<S> before;
        S tapped;
        QSet<S> after;
    };
    // Each row gives a set before a tap, the tapped symptom and the expected set after. Tapping
    // "noneNoticed" when it is already alone clears it, like any other symptom.
    const Step steps[] = {
        {{S::crampsPelvic, S::fatigueOrHeadache}, S::noneNoticed, {S::noneNoticed}},
        {{S::noneNoticed}, S::crampsPelvic, {S::crampsPelvic}},
        {{S::crampsPelvic}, S::crampsPelvic, {}},
        {{}, S::noneNoticed, {S::noneNoticed}},
        {{S::noneNoticed}, S::noneNoticed, {}},
        {{S::crampsPelvic}, S::irregularTiming, {S::crampsPelvic, S::irregularTiming}},
    };
    for (const Step &s : steps)
        EXPECT_EQ(toggledSymptom(s.before, s.tapped), s.after);
    // Red flags have no exclusive option: each one toggles on its own.
    EXPECT_EQ(toggledRedFlag({QuizRedFlag::feverOrChills}, QuizRedFlag::suddenSeverePain),
              QSet<QuizRedFlag>({QuizRedFlag::feverOrChills, QuizRedFlag::suddenSeverePain}));
    EXPECT_EQ(toggledRedFlag({QuizRedFlag::feverOrChills}, QuizRedFlag::feverOrChills), QSet<QuizRedFlag>());
}

TEST(SymptomQuizAnswers, NoteIsTrimmedAtBothEndsOnly)
{
    // Whitespace alone trims to an empty string; inner newlines are kept.
    EXPECT_EQ(trimmedNote(QStringLiteral(" \n\t \n")), QString());
    EXPECT_EQ(trimmedNote(QStringLiteral("\n  đau bụng\nmỏi lưng  \n")), QStringLiteral("đau bụng\nmỏi lưng"));
}
