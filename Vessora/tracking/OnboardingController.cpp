/*
 * Drives the onboarding screen through its eight steps. Most setters store an answer in the
 * profile or a member, skip unchanged values and emit answersChanged. Those that affect whether
 * Continue is allowed also call changed, which re-evaluates canContinue and refreshes the texts.
 * advanceStep and goBack move between steps, and Continue on the last step calls finish. finish
 * hands the profile, the optional last-period date and the optional PIN to the store, and
 * finishAnswered handles the store's answer. The PIN buffers are overwritten and released after a
 * successful finish and in the destructor.
 */
#include "tracking/OnboardingController.h"

#include "core/DayKey.h"
#include "tracking/TrackingDates.h"

namespace vessora::tracking {

using core::AppLanguage;

OnboardingController::OnboardingController(QObject *parent)
    : StoreScreenController(parent)
{
    // The profile a new screen starts from, written out in full.
    m_profile.cycleLength = 28;
    m_profile.periodLength = 5;
    // The first focus choice serves as the preset focus.
    m_profile.focus = core::focusChoices().first();
    m_profile.hormonalContraception = false;
    m_profile.reminders = false;
    m_profile.reminderHour = 20;
    m_profile.reminderMinute = 0;
    m_profile.explicitReminders = false;
    m_profile.periodReminder = false;
    m_profile.pillReminder = false;
    // attach sets this again once a store is attached.
    m_lastPeriod = now();
    m_focusChoices.update(m_profile.focus, language());
}

OnboardingController::~OnboardingController()
{
    wipePin();
}

void OnboardingController::attach(core::AppStore *store)
{
    Q_UNUSED(store);
    m_lastPeriod = now(); // the moment the screen is first built, on the store's clock
}

void OnboardingController::refresh()
{
    m_focusChoices.update(m_profile.focus, language());
    changed();
}

void OnboardingController::retranslate()
{
    m_focusChoices.update(m_profile.focus, language());
    emit textsChanged();
}

QString OnboardingController::stepCountText() const
{
    // Steps are shown counting from one, so step 0 reads as 1 of 8.
    return core::localizedFormat(QString::fromLatin1(QT_TRID_NOOP("onboarding.step_count")), language(), m_step + 1,
                                 kStepCount);
}

QString OnboardingController::title() const
{
    // Titles are keyed by step index, running from onboarding.title.0 to onboarding.title.7.
    return core::localized(QStringLiteral("onboarding.title.%1").arg(m_step), language());
}

QString OnboardingController::continueTitle() const
{
    return core::localized(m_step == kStepCount - 1 ? QString::fromLatin1(QT_TRID_NOOP("onboarding.start_tracking"))
                                                    : QString::fromLatin1(QT_TRID_NOOP("common.continue")),
                           language());
}

QString OnboardingController::stepNews() const
{
    const core::AppLanguage language = this->language();
    const QString step =
        core::localizedFormat(QString::fromLatin1(QT_TRID_NOOP("a11y.value_pair")), language, stepCountText(), title());
    // Only the last step renames Continue, which keeps the keyboard as the step comes.
    if (m_step != kStepCount - 1)
        return step;
    return core::localizedFormat(QString::fromLatin1(QT_TRID_NOOP("onboarding.a11y.button_now")), language, step,
                                 continueTitle());
}

bool OnboardingController::pinAcceptable(const QString &pin, const QString &confirmation)
{
    return core::SecureKeys::isValidPIN(pin) && pin == confirmation;
}

bool OnboardingController::canContinue() const
{
    // Step 0 needs both consents, and steps 1 to 5 always allow Continue. Steps 6 and 7 require,
    // when a PIN is chosen, a valid PIN typed the same way twice.
    if (m_step == 0)
        return m_eligible && m_accepted;
    if (m_step < 6)
        return true;
    return !m_usePIN || pinAcceptable(m_pin, m_confirmation);
}

void OnboardingController::changed()
{
    // canContinueChanged fires only when the value flips, while textsChanged fires on every call.
    const bool can = canContinue();
    if (can != m_canContinue) {
        m_canContinue = can;
        emit canContinueChanged();
    }
    emit textsChanged();
}

void OnboardingController::setStep(int step)
{
    // Out-of-range steps are clamped, so -1 becomes 0 and 9 becomes 7.
    step = std::clamp(step, 0, kStepCount - 1);
    if (step == m_step)
        return;
    m_step = step;
    emit stepChanged();
    changed();
}

void OnboardingController::setEligible(bool v)
{
    if (v == m_eligible)
        return;
    m_eligible = v;
    emit answersChanged();
    changed();
}

void OnboardingController::setAccepted(bool v)
{
    if (v == m_accepted)
        return;
    m_accepted = v;
    emit answersChanged();
    changed();
}

void OnboardingController::setFocus(const QString &focus)
{
    if (focus == m_profile.focus)
        return;
    m_profile.focus = focus;
    m_focusChoices.update(focus, language());
    emit answersChanged();
}

void OnboardingController::setRemembers(bool v)
{
    assign(m_remembers, v, &OnboardingController::answersChanged);
}

void OnboardingController::setLastPeriod(const QDateTime &date)
{
    const core::Calendar calendar;
    // Invalid dates, unchanged dates and dates whose calendar day is after today are refused. A
    // time later than now on today's day is still accepted.
    if (!date.isValid() || date == m_lastPeriod || calendar.dayOf(date) > calendar.dayOf(now()))
        return;
    m_lastPeriod = date;
    emit answersChanged();
    emit textsChanged();
}

QString OnboardingController::lastPeriodText() const
{
    return monthDayYearText(core::Calendar().dayOf(m_lastPeriod), language());
}

bool OnboardingController::canMoveLastPeriodLater() const
{
    const core::Calendar calendar;
    return calendar.dayOf(m_lastPeriod) < calendar.dayOf(now());
}

void OnboardingController::shiftLastPeriod(int days)
{
    // A shift past today is refused whole by setLastPeriod rather than clamped. For example, +3
    // when the date is one day before today leaves it unchanged.
    setLastPeriod(core::Calendar().addDays(m_lastPeriod, days));
}

QString OnboardingController::lastPeriodDay() const
{
    return core::dayKey(m_lastPeriod);
}

QString OnboardingController::latestPickableDay() const
{
    return core::dayKey(now());
}

void OnboardingController::pickLastPeriodDay(const QString &dayKey)
{
    // A key that does not parse as an ISO date gives an invalid QDate and is dropped.
    const QDate day = QDate::fromString(dayKey, Qt::ISODate);
    const core::Calendar calendar;
    // The difference in days is added to the current date-time. For example, a date on the 10th
    // picked as the 7th moves by -3 days and keeps its time of day.
    if (!day.isValid() || day > calendar.dayOf(now()))
        return;
    // Keep the time of day the date had; only the day changes.
    setLastPeriod(calendar.addDays(m_lastPeriod, calendar.dayOf(m_lastPeriod).daysTo(day)));
}

void OnboardingController::setCycleLength(int days)
{
    // Values outside the core bounds are clamped rather than refused; if the clamped value is
    // unchanged, nothing is emitted.
    days = std::clamp(days, kMinCycleLength, kMaxCycleLength);
    if (days == m_profile.cycleLength)
        return;
    m_profile.cycleLength = days;
    emit answersChanged();
    emit textsChanged();
}

void OnboardingController::setPeriodLength(int days)
{
    days = std::clamp(days, kMinPeriodLength, kMaxPeriodLength);
    if (days == m_profile.periodLength)
        return;
    m_profile.periodLength = days;
    emit answersChanged();
    emit textsChanged();
}

QString OnboardingController::cycleLengthText() const
{
    return core::localizedCount(QString::fromLatin1(QT_TRID_NOOP("onboarding.stepper_cycle")), language(),
                                 m_profile.cycleLength);
}

QString OnboardingController::periodLengthText() const
{
    return core::localizedCount(QString::fromLatin1(QT_TRID_NOOP("onboarding.stepper_period")), language(),
                                 m_profile.periodLength);
}

void OnboardingController::setHormonalContraception(bool v)
{
    if (v == m_profile.hormonalContraception)
        return;
    m_profile.hormonalContraception = v;
    emit answersChanged();
}

void OnboardingController::setUsePIN(bool v)
{
    if (v == m_usePIN)
        return;
    m_usePIN = v;
    emit answersChanged();
    changed();
}

void OnboardingController::setPin(const QString &pin)
{
    if (pin == m_pin)
        return;
    m_pin = pin;
    emit pinChanged();
    changed();
}

void OnboardingController::setConfirmation(const QString &confirmation)
{
    if (confirmation == m_confirmation)
        return;
    m_confirmation = confirmation;
    emit pinChanged();
    changed();
}

void OnboardingController::setReminders(bool v)
{
    if (v == m_profile.reminders)
        return;
    m_profile.reminders = v;
    emit answersChanged();
}

void OnboardingController::wipePin()
{
    // Overwrite the characters before letting the buffers go.
    const bool had = !m_pin.isEmpty() || !m_confirmation.isEmpty();
    m_pin.fill(QChar(u'0'));
    m_confirmation.fill(QChar(u'0'));
    m_pin.clear();
    m_confirmation.clear();
    m_pin.squeeze();
    m_confirmation.squeeze();
    // Signals only when there was something to wipe, so the destructor's call on empty buffers
    // emits nothing.
    if (had) {
        emit pinChanged();
        changed();
    }
}

void OnboardingController::advanceStep()
{
    if (!canContinue()) // the button is disabled then
        return;
    // The tick rises on each accepted move, forward or back, and not on a refused Continue.
    ++m_stepHapticTick;
    emit stepHapticTickChanged();
    if (m_step < kStepCount - 1) {
        setStep(m_step + 1);
        return;
    }
    finish();
}

void OnboardingController::goBack()
{
    if (m_step == 0)
        return;
    ++m_stepHapticTick;
    emit stepHapticTickChanged();
    setStep(m_step - 1);
}

void OnboardingController::finish()
{
    if (!store())
        return;
    // This copy of the profile is what the answer lambda captures. finishAnswered therefore
    // schedules reminders by the reminders choice as it stood when finish ran.
    const core::Profile profile = m_profile;
    // When remembers is off, no last-period date is sent.
    const std::optional<QDateTime> lastPeriod = m_remembers ? std::optional<QDateTime>(m_lastPeriod) : std::nullopt;
    // While an earlier finish awaits its answer, further presses return here.
    if (m_finishing)
        return;
    m_finishing = true;
    // An empty string is passed as the PIN when usePIN is off.
    follow(store()->completeOnboarding(profile, lastPeriod, m_usePIN ? m_pin : QString()),
           [this, profile](bool done) { finishAnswered(done, profile); });
}

void OnboardingController::finishAnswered(bool done, const core::Profile &profile)
{
    // Cleared first, so that after a failure another press of start can call finish again.
    m_finishing = false;
    if (!done) {
        // Stay on the last step with every answer, the PIN included, so that another press of
        // the start button retries the whole finish. The store's alert tells why.
        return;
    }
    // Only a successful finish wipes the PIN. Reminders are then started with the reminders
    // choice, which asks for permission only when the daily reminder is on.
    wipePin();
    if (store())
        store()->startScheduleReminders(profile.reminders);
    emit finished();
}

} // namespace vessora::tracking

#include "moc_OnboardingController.cpp"
