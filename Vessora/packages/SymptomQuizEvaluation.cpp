/*
 * Maps one set of quiz answers to one of five care profiles by ordered rules. It then builds every
 * result text key from that profile's short word and attaches two package ids. profileOf decides
 * the profile, textsOf supplies its word and packages, and evaluateSymptomQuiz assembles the
 * result. The toggle helpers hold the rules the controller applies to each tap on the two
 * multiple-choice questions.
 */
#include "packages/SymptomQuizEvaluation.h"

namespace vessora::packages {

namespace {

// word is the middle segment of every result key of a profile; the two package ids keep this order
// in the result.
struct ProfileTexts {
    const char *word;
    const char *firstPackage;
    const char *secondPackage;
};

// routineWellness breaks out of the switch, as would any value not listed, and gets the routine
// texts below.
ProfileTexts textsOf(SymptomQuizProfile profile)
{
    switch (profile) {
    case SymptomQuizProfile::promptClinicalReview:
        return {"prompt", "essential-gyne-check", "personal-care-consult"};
    case SymptomQuizProfile::intimateComfortCheck:
        return {"intimate", "essential-gyne-check", "personal-care-consult"};
    case SymptomQuizProfile::cycleRhythmCheck:
        return {"rhythm", "cycle-hormone-balance", "essential-gyne-check"};
    case SymptomQuizProfile::cycleComfortSupport:
        return {"comfort", "period-comfort-pelvic", "cycle-hormone-balance"};
    case SymptomQuizProfile::routineWellness:
        break;
    }
    return {"routine", "essential-gyne-check", "personal-care-consult"};
}

// The keys of every profile, named in full for the string-table check.
[[maybe_unused]] constexpr const char *kResultKeys[] = {
    QT_TRID_NOOP("quiz.result.disclaimer"),
    QT_TRID_NOOP("quiz.result.prompt.headline"), QT_TRID_NOOP("quiz.result.prompt.summary"),
    QT_TRID_NOOP("quiz.result.prompt.s1"), QT_TRID_NOOP("quiz.result.prompt.s2"), QT_TRID_NOOP("quiz.result.prompt.s3"),
    QT_TRID_NOOP("quiz.result.intimate.headline"), QT_TRID_NOOP("quiz.result.intimate.summary"),
    QT_TRID_NOOP("quiz.result.intimate.s1"), QT_TRID_NOOP("quiz.result.intimate.s2"),
    QT_TRID_NOOP("quiz.result.intimate.s3"),
    QT_TRID_NOOP("quiz.result.rhythm.headline"), QT_TRID_NOOP("quiz.result.rhythm.summary"),
    QT_TRID_NOOP("quiz.result.rhythm.s1"), QT_TRID_NOOP("quiz.result.rhythm.s2"), QT_TRID_NOOP("quiz.result.rhythm.s3"),
    QT_TRID_NOOP("quiz.result.comfort.headline"), QT_TRID_NOOP("quiz.result.comfort.summary"),
    QT_TRID_NOOP("quiz.result.comfort.s1"), QT_TRID_NOOP("quiz.result.comfort.s2"), QT_TRID_NOOP("quiz.result.comfort.s3"),
    QT_TRID_NOOP("quiz.result.routine.headline"), QT_TRID_NOOP("quiz.result.routine.summary"),
    QT_TRID_NOOP("quiz.result.routine.s1"), QT_TRID_NOOP("quiz.result.routine.s2"),
    QT_TRID_NOOP("quiz.result.routine.s3"),
};

// Rules run top to bottom and the first match wins. For example, strong severity with symptoms
// {heavyOrProlongedFlow} ends at the first rule. Mild, comfortable, onPeriod, oneToTwoDays, no
// flags and symptoms {noneNoticed} match nothing and give routineWellness.
SymptomQuizProfile profileOf(const SymptomQuizSubmission &s)
{
    QSet<QuizSymptom> symptoms = s.symptoms;
    // Works on a copy, so noneNoticed never makes the set non-empty for the rules below.
    symptoms.remove(QuizSymptom::noneNoticed);
    const bool heavyFlow = symptoms.contains(QuizSymptom::heavyOrProlongedFlow);

    if (!s.redFlags.isEmpty()
        || (s.severity == QuizSeverity::strong && (heavyFlow || s.feeling == QuizFeeling::veryUncomfortable)))
        return SymptomQuizProfile::promptClinicalReview;
    if (symptoms.contains(QuizSymptom::dischargeOrItch))
        return SymptomQuizProfile::intimateComfortCheck;
    // Stage irregularOrLate alone is enough here, but multipleCycles counts only with a real
    // symptom.
    if (symptoms.contains(QuizSymptom::irregularTiming) || heavyFlow || s.stage == QuizStage::irregularOrLate
        || (s.duration == QuizDuration::multipleCycles && !symptoms.isEmpty()))
        return SymptomQuizProfile::cycleRhythmCheck;
    // Any answer away from mild and comfortable, or any remaining symptom, ends here.
    if (!symptoms.isEmpty() || s.severity != QuizSeverity::mild || s.feeling != QuizFeeling::comfortable)
        return SymptomQuizProfile::cycleComfortSupport;
    return SymptomQuizProfile::routineWellness;
}

} // namespace

SymptomQuizResult evaluateSymptomQuiz(const SymptomQuizSubmission &submission, const QDateTime &date)
{
    SymptomQuizResult result;
    result.profile = profileOf(submission);
    result.needsPromptClinicalCheck = result.profile == SymptomQuizProfile::promptClinicalReview;
    const ProfileTexts texts = textsOf(result.profile);
    // For example, the intimate profile gives "quiz.result.intimate.headline"; kResultKeys lists
    // the same strings in full.
    const QString base = QStringLiteral("quiz.result.") + QLatin1String(texts.word) + QLatin1Char('.');
    result.headlineKey = base + QStringLiteral("headline");
    result.summaryKey = base + QStringLiteral("summary");
    result.suggestionKeys = {base + QStringLiteral("s1"), base + QStringLiteral("s2"), base + QStringLiteral("s3")};
    result.suggestedPackageIDs = {QLatin1String(texts.firstPackage), QLatin1String(texts.secondPackage)};
    result.disclaimerKey = QStringLiteral("quiz.result.disclaimer");
    result.evaluatedAt = date;
    return result;
}

// For example, {crampsPelvic} plus a tap on noneNoticed gives {noneNoticed}, and a tap on
// crampsPelvic then gives {crampsPelvic}.
QSet<QuizSymptom> toggledSymptom(QSet<QuizSymptom> symptoms, QuizSymptom tapped)
{
    if (tapped == QuizSymptom::noneNoticed) {
        if (symptoms.contains(QuizSymptom::noneNoticed))
            return {};
        return {QuizSymptom::noneNoticed};
    }
    symptoms.remove(QuizSymptom::noneNoticed);
    // remove reports whether the case was present; if it was not, it is added, so each tap flips
    // membership.
    if (!symptoms.remove(tapped))
        symptoms.insert(tapped);
    return symptoms;
}

QSet<QuizRedFlag> toggledRedFlag(QSet<QuizRedFlag> flags, QuizRedFlag tapped)
{
    if (!flags.remove(tapped))
        flags.insert(tapped);
    return flags;
}

QString trimmedNote(const QString &note)
{
    return note.trimmed();
}

} // namespace vessora::packages
