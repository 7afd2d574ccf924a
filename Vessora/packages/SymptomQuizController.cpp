/*
 * Runs the symptom quiz screen over four pieces of state: the current step, the answers in
 * progress, the result on screen (m_activeRecord) and the latest stored result (m_savedRecord).
 * Taps reach selectOption, back, next, submit, retake and clearSavedResult, and each changes state
 * only through the private setters. Those setters sample the derived flags before and after a
 * change and emit only the signals those flags need. refreshOptions rebuilds the current step's
 * rows from the answers, so it must run after any change of step, answers or language. Submit
 * evaluates a trimmed copy of the answers, tries to store it through the store's preferences, and
 * shows it either way.
 */
#include "packages/SymptomQuizController.h"

#include "core/AppStore.h"
#include "packages/SymptomQuizEvaluation.h"
#include "packages/SymptomQuizStore.h"
#include "platform/Clock.h"

namespace vessora::packages {

using clinic::allCases;
using clinic::rawValue;
using core::localized;

namespace {

// The quiz answers (or their removal) could not be stored; the saved result stays as it was.
const char *const kQuizRecordNotKept = QT_TRID_NOOP("error.quiz_record_save");

// Title and subtitle keys of the six questions, in order.
constexpr const char *kQuestionKeys[SymptomQuizController::kTotalSteps][2] = {
    {QT_TRID_NOOP("quiz.q1.title"), QT_TRID_NOOP("quiz.q1.subtitle")},
    {QT_TRID_NOOP("quiz.q2.title"), QT_TRID_NOOP("quiz.q2.subtitle")},
    {QT_TRID_NOOP("quiz.q3.title"), QT_TRID_NOOP("quiz.q3.subtitle")},
    {QT_TRID_NOOP("quiz.q4.title"), QT_TRID_NOOP("quiz.q4.subtitle")},
    {QT_TRID_NOOP("quiz.q5.title"), QT_TRID_NOOP("quiz.q5.subtitle")},
    {QT_TRID_NOOP("quiz.q6.title"), QT_TRID_NOOP("quiz.q6.subtitle")},
};

// Builds one row per case of E in allCases order, so a row's index is the case's position, which
// caseAt relies on when a tap comes back. The fourth field is the prefix followed by the raw
// value, for example "quizOption-stage-onPeriod". The last field marks the row whose case equals
// the chosen one.
template<class E>
QList<TextRow> singleChoiceRows(const char *prefix, E chosen, core::AppLanguage language)
{
    QList<TextRow> rows;
    for (E value : allCases<E>())
        rows.append(TextRow{rawValue(value), QString(), localized(labelKey(value), language),
                            QLatin1String(prefix) + rawValue(value), value == chosen});
    return rows;
}

// Uses the same row layout as singleChoiceRows, but the mark comes from set membership, so any
// number of rows can be marked, including none.
template<class E>
QList<TextRow> multipleChoiceRows(const char *prefix, const QSet<E> &chosen, core::AppLanguage language)
{
    QList<TextRow> rows;
    for (E value : allCases<E>())
        rows.append(TextRow{rawValue(value), QString(), localized(labelKey(value), language),
                            QLatin1String(prefix) + rawValue(value), chosen.contains(value)});
    return rows;
}

// Maps a tapped row back to its case. A negative or too-large row gives nothing; for example, row
// 3 on the three severity cases (rows 0–2) is rejected, and selectOption then ignores the tap.
template<class E>
std::optional<E> caseAt(int row)
{
    const QList<E> cases = allCases<E>();
    if (row < 0 || row >= cases.size())
        return std::nullopt;
    return cases.at(row);
}

} // namespace

SymptomQuizController::SymptomQuizController(QObject *parent)
    : StoreScreenController(parent)
    , m_submission(defaultSubmission())
    , m_options(new TextRowModel(this))
    , m_result(new SymptomQuizResultController(this))
{
    // Fills step 0's rows from the default answers, so the option model has rows before any other
    // call.
    refreshOptions();
}

// Passes the language to the result controller and rebuilds the rows so their labels are in the
// new language. It then re-signals the title, subtitle, counter and banner headline, which are all
// resolved on read.
void SymptomQuizController::refresh()
{
    m_result->setLanguage(language());
    refreshOptions();
    emit questionChanged();
    emit bannerChanged();
}

QString SymptomQuizController::counterText() const
{
    // The counter is one-based: m_step 0 reads as step 1 of kTotalSteps.
    return core::localizedFormat(QStringLiteral("quiz.step_counter"), language(), m_step + 1, kTotalSteps);
}

QString SymptomQuizController::questionTitle() const
{
    // m_step indexes the key table directly. It only moves through next (while below the last
    // step), back (clamped at 0), retake and clearSavedResult (both set 0), so it stays within
    // 0..kTotalSteps-1.
    return localized(QString::fromLatin1(kQuestionKeys[m_step][0]), language());
}

QString SymptomQuizController::questionSubtitle() const
{
    return localized(QString::fromLatin1(kQuestionKeys[m_step][1]), language());
}

QString SymptomQuizController::bannerHeadline() const
{
    // Gives an empty text when nothing is saved; whether the banner appears at all is decided by
    // showsBanner.
    return m_savedRecord ? localized(m_savedRecord->result.headlineKey, language()) : QString();
}

void SymptomQuizController::setNote(const QString &note)
{
    // The same text again emits nothing.
    if (note == m_submission.note)
        return;
    m_submission.note = note;
    emit noteChanged();
}

void SymptomQuizController::setShowPackagesSheet(bool show)
{
    assign(m_showPackagesSheet, show, &SymptomQuizController::showPackagesSheetChanged);
}

void SymptomQuizController::setStep(int step)
{
    if (step == m_step)
        return;
    // These flags depend on m_step, so they are read before the change; comparing after decides
    // their signals. For example, moving from step 0 to 1 with a saved record hides the banner and
    // emits bannerChanged.
    const bool wasEnabled = continueEnabled();
    const bool hadBanner = showsBanner();
    m_step = step;
    // Rows are rebuilt before stepChanged, so a listener already sees the new question's options.
    refreshOptions();
    emit stepChanged();
    emit questionChanged();
    if (wasEnabled != continueEnabled())
        emit continueEnabledChanged();
    if (hadBanner != showsBanner())
        emit bannerChanged();
}

void SymptomQuizController::setSubmission(const SymptomQuizSubmission &submission)
{
    const bool wasEnabled = continueEnabled();
    // The whole submission is replaced, so only the note and continueEnabled get their own
    // signals. For example, choosing the first symptom on step 2 turns continueEnabled from false
    // to true.
    const bool noteDiffers = submission.note != m_submission.note;
    m_submission = submission;
    refreshOptions();
    if (noteDiffers)
        emit noteChanged();
    if (wasEnabled != continueEnabled())
        emit continueEnabledChanged();
}

void SymptomQuizController::setActiveRecord(const std::optional<SymptomQuizRecord> &record)
{
    // showingResult is derived from m_activeRecord, so it is read first. The result controller
    // receives the same record, including nullopt when returning to the questions.
    const bool wasShowing = showingResult();
    m_activeRecord = record;
    m_result->setRecord(record);
    if (wasShowing != showingResult())
        emit showingResultChanged();
}

void SymptomQuizController::setSavedRecord(const std::optional<SymptomQuizRecord> &record)
{
    assign(m_savedRecord, record, &SymptomQuizController::bannerChanged);
}

void SymptomQuizController::setScreenName(const QString &name)
{
    assign(m_screenName, name, &SymptomQuizController::screenNameChanged);
}

void SymptomQuizController::raiseHapticTick()
{
    // The tick only grows. Each accepted option tap, back, next and submit raises it by one, even
    // when the answers come out unchanged.
    ++m_optionHapticTick;
    emit optionHapticTickChanged();
}

void SymptomQuizController::refreshOptions()
{
    const core::AppLanguage lang = language();
    const SymptomQuizSubmission &s = m_submission;
    // The step order here must match kQuestionKeys and the switch in selectOption. default covers
    // step 5, the red-flag question.
    switch (m_step) {
    case 0: m_options->setRows(singleChoiceRows("quizOption-stage-", s.stage, lang)); break;
    case 1: m_options->setRows(singleChoiceRows("quizOption-feeling-", s.feeling, lang)); break;
    case 2: m_options->setRows(multipleChoiceRows("quizOption-symptom-", s.symptoms, lang)); break;
    case 3: m_options->setRows(singleChoiceRows("quizOption-severity-", s.severity, lang)); break;
    case 4: m_options->setRows(singleChoiceRows("quizOption-duration-", s.duration, lang)); break;
    default: m_options->setRows(multipleChoiceRows("quizOption-redflag-", s.redFlags, lang)); break;
    }
}

void SymptomQuizController::appear()
{
    // Without a store or preferences the saved record stays as it is.
    if (store() && store()->platform().preferences)
        setSavedRecord(loadLatestSymptomQuizRecord(*store()->platform().preferences));
    // The name follows what is on screen: the result whenever an active record exists.
    setScreenName(showingResult() ? QStringLiteral("SymptomQuizResult") : QStringLiteral("SymptomQuiz"));
}

void SymptomQuizController::disappear()
{
    setScreenName(QStringLiteral("Today"));
}

void SymptomQuizController::close()
{
    setScreenName(QStringLiteral("Today"));
    emit closeRequested();
}

void SymptomQuizController::selectOption(int row)
{
    // The change is built on a copy and applied through setSubmission, so the signals fire. An
    // out-of-range row changes neither the answers nor the haptic tick.
    SymptomQuizSubmission next = m_submission;
    bool known = true;
    switch (m_step) {
    case 0: if (auto v = caseAt<QuizStage>(row)) next.stage = *v; else known = false; break;
    case 1: if (auto v = caseAt<QuizFeeling>(row)) next.feeling = *v; else known = false; break;
    // Symptom taps go through toggledSymptom, so noneNoticed never sits beside another symptom.
    case 2: if (auto v = caseAt<QuizSymptom>(row)) next.symptoms = toggledSymptom(next.symptoms, *v); else known = false; break;
    case 3: if (auto v = caseAt<QuizSeverity>(row)) next.severity = *v; else known = false; break;
    case 4: if (auto v = caseAt<QuizDuration>(row)) next.duration = *v; else known = false; break;
    default: if (auto v = caseAt<QuizRedFlag>(row)) next.redFlags = toggledRedFlag(next.redFlags, *v); else known = false; break;
    }
    if (!known)
        return;
    raiseHapticTick();
    setSubmission(next);
}

void SymptomQuizController::back()
{
    // Does nothing while a result is shown or on step 0; the max is an extra clamp at 0.
    if (showingResult() || !showsBack())
        return;
    raiseHapticTick();
    setStep(std::max(m_step - 1, 0));
}

void SymptomQuizController::next()
{
    // Refuses on the last step (submit takes over there) and on step 2 while no symptom is chosen.
    if (showingResult() || !showsContinue() || !continueEnabled())
        return;
    raiseHapticTick();
    setStep(m_step + 1);
}

void SymptomQuizController::submit()
{
    if (showingResult() || !showsSubmit())
        return;
    raiseHapticTick();
    // Only the stored and evaluated copy is trimmed; m_submission keeps the note as typed.
    SymptomQuizSubmission copy = m_submission;
    copy.note = trimmedNote(copy.note);
    // Prefers the platform clock, so the evaluation date follows it; without one, the current UTC
    // time is used.
    const QDateTime now = store() && store()->platform().clock ? store()->platform().clock->now()
                                                               : QDateTime::currentDateTimeUtc();
    const SymptomQuizRecord record{copy, evaluateSymptomQuiz(copy, now)};
    // A result that cannot be stored is still shown, but the saved one stays what it was and the
    // user is told it will not be there next time.
    if (store() && store()->platform().preferences
        && !storeLatestSymptomQuizRecord(*store()->platform().preferences, record))
        store()->tellNotKept(kQuizRecordNotKept);
    else
        setSavedRecord(record);
    // The result is shown even when storing failed, so the screen and the saved record can differ.
    setActiveRecord(record);
    setScreenName(QStringLiteral("SymptomQuizResult"));
}

void SymptomQuizController::retake()
{
    // Clears the result first so showingResult turns off, then goes to step 0 and the defaults.
    // The saved record is kept, so the step-0 banner can reappear.
    setActiveRecord(std::nullopt);
    setStep(0);
    setSubmission(defaultSubmission());
    setScreenName(QStringLiteral("SymptomQuiz"));
}

void SymptomQuizController::clearSavedResult()
{
    // Without a store or preferences there is nothing to remove, and the reset happens in memory
    // only.
    if (store() && store()->platform().preferences
        && !removeLatestSymptomQuizRecord(*store()->platform().preferences)) {
        // Still stored: it stays on screen rather than coming back at the next start.
        store()->tellNotKept(kQuizRecordNotKept);
        return;
    }
    setSavedRecord(std::nullopt);
    setActiveRecord(std::nullopt);
    setStep(0);
    setSubmission(defaultSubmission());
    setScreenName(QStringLiteral("SymptomQuiz"));
}

void SymptomQuizController::showSavedResult()
{
    // Does nothing when no result is saved; otherwise the saved record becomes the one on screen.
    if (!m_savedRecord)
        return;
    setActiveRecord(m_savedRecord);
    setScreenName(QStringLiteral("SymptomQuizResult"));
}

} // namespace vessora::packages

#include "moc_SymptomQuizController.cpp"
