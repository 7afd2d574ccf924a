/*
 * Drives the Today screen. It turns the store's journal, the clinic session, the focused day and
 * the week page into the values and models the screen shows, and forwards taps to the navigator,
 * the clinic or the store. Most changes end in refresh, which recomputes every shown value through
 * assign and refills the week strip, quick chips and clinic tiles. These three are child models
 * created once in the constructor. The store's journalChanged signal and three clinic signals also
 * trigger refresh.
 */
#include "tracking/TodayController.h"

#include "core/DayKey.h"
#include "tracking/CustomerClinicDestination.h"
#include "tracking/CycleCardContent.h"
#include "tracking/TodayDateText.h"
#include "tracking/TodaySections.h"
#include "tracking/WeekPaging.h"

namespace vessora::tracking {

TodayController::TodayController(QObject *parent)
    : StoreScreenController(parent)
    , m_weekPages(new WeekStripModel(this))
    , m_quickChips(new core::ListModel<QuickChipRow>(this))
    , m_clinicEntries(new core::ListModel<ClinicTileRow>(this))
{
}

TodayController::TodayController(core::AppStore *store, clinic::ClinicServices *clinic, core::Navigator *navigator,
                                 QObject *parent)
    : TodayController(parent)
{
    setStore(store);
    setClinic(clinic);
    setNavigator(navigator);
}

void TodayController::attach(core::AppStore *store)
{
    connect(store, &core::AppStore::journalChanged, this, &TodayController::refresh);
    // The focused date is set to the current instant only the first time; attaching a later store
    // keeps the focus.
    if (!m_focusedDate.isValid()) {
        m_focusedDate = now();
        emit focusedDateChanged();
    }
}

void TodayController::setClinic(clinic::ClinicServices *clinic)
{
    if (m_clinic == clinic)
        return;
    // Drops every connection from the old clinic to this controller before the new clinic is
    // wired.
    if (m_clinic)
        disconnect(m_clinic, nullptr, this, nullptr);
    m_clinic = clinic;
    if (m_clinic) {
        connect(m_clinic, &clinic::ClinicServices::sessionChanged, this, &TodayController::refresh);
        connect(m_clinic, &clinic::ClinicServices::isSignedInChanged, this, &TodayController::refresh);
        connect(m_clinic, &clinic::ClinicServices::previewPersonalTrackerChanged, this, &TodayController::refresh);
    }
    emit clinicChanged();
    refresh();
}

void TodayController::setNavigator(core::Navigator *navigator)
{
    if (m_navigator == navigator)
        return;
    m_navigator = navigator;
    emit navigatorChanged();
}

QDate TodayController::todayDate() const
{
    return core::Calendar().dayOf(now());
}

QString TodayController::focusedDayKey() const
{
    return m_focusedDate.isValid() ? core::dayKey(m_focusedDate) : QString();
}

void TodayController::setFocusedDate(const QDateTime &date)
{
    if (!date.isValid() || m_focusedDate == date)
        return;
    m_focusedDate = date;
    emit focusedDateChanged();
    refresh();
}

void TodayController::setWeekOffset(int offset)
{
    // The offset is clamped to the week paging limits before the comparison, so an out-of-range
    // value that clamps to the current page changes nothing.
    offset = std::clamp(offset, week_paging::kFirstOffset, week_paging::kLastOffset);
    if (m_weekOffset == offset)
        return;
    m_weekOffset = offset;
    emit weekOffsetChanged();
    refocusAfterPaging();
    refresh();
}

void TodayController::refocusAfterPaging()
{
    // The tick rises on every page change, whether or not the focus moves.
    ++m_weekPageHapticTick;
    emit weekPageHapticTickChanged();
    const core::Calendar calendar;
    const QDate today = todayDate();
    const auto focus = week_paging::refocusAfterPaging(m_weekOffset, week_paging::weekStart(today), today,
                                                       calendar.dayOf(m_focusedDate));
    // Without a value, the focused date is left as it was.
    if (focus) {
        m_focusedDate = calendar.startOfDay(*focus);
        emit focusedDateChanged();
    }
}


void TodayController::openDaySheet(const QDateTime &date, core::Navigator::Sheet sheet)
{
    ++m_daySelectHapticTick;
    emit daySelectHapticTickChanged();
    raiseDaySheet(date, sheet);
}

void TodayController::openDailyLog(const QDateTime &date)
{
    raiseDaySheet(date, core::Navigator::Sheet::DailyLog);
}

void TodayController::raiseDaySheet(const QDateTime &date, core::Navigator::Sheet sheet)
{
    // Only the daily log and period editor sheets open here; other sheets and a missing navigator
    // are ignored. The date is set before the sheet.
    if (!m_navigator
        || (sheet != core::Navigator::Sheet::DailyLog && sheet != core::Navigator::Sheet::PeriodEditor))
        return;
    m_navigator->setSelectedDate(date);
    m_navigator->setSheet(sheet);
}

void TodayController::focusToday()
{
    ++m_daySelectHapticTick;
    emit daySelectHapticTickChanged();
    // The page first (which may refocus on its own), then the current instant.
    setWeekOffset(0);
    setFocusedDate(now());
}

void TodayController::selectWeekDay(const QDateTime &day)
{
    const core::Calendar calendar;
    const QDate picked = calendar.dayOf(day);
    // Invalid days and days after today are ignored.
    if (!picked.isValid() || picked > todayDate())
        return;
    // Tapping the day that is already focused opens its daily log instead, without the day-select
    // tick.
    if (picked == calendar.dayOf(m_focusedDate)) {
        openDailyLog(calendar.startOfDay(picked));
        return;
    }
    ++m_daySelectHapticTick;
    emit daySelectHapticTickChanged();
    setFocusedDate(calendar.startOfDay(picked));
}

void TodayController::shiftWeek(int step)
{
    if (const auto target = week_paging::shiftTarget(m_weekOffset, step))
        setWeekOffset(*target);
}

void TodayController::openClinicDestination(const QString &raw)
{
    const auto destination = customerClinicDestinationFromRaw(raw);
    if (!destination)
        return;
    if (!m_navigator)
        return;
    // When signed in, the destination opens. A clinic without a session raises sign-in. With no
    // clinic, nothing happens.
    if (m_clinic && m_clinic->isSignedIn())
        m_navigator->open(*destination);
    else if (m_clinic)
        m_navigator->setShowSignInSheet(true);
}

bool TodayController::toggleQuickTag(const QString &tag)
{
    if (!store() || !m_focusedDate.isValid())
        return false;
    // False means nothing was started: there is no store, no focused day, or the store refuses to
    // save. The outcome of the save itself is ignored.
    if (!store()->canSave())
        return false;
    follow(store()->saveToggledQuickTag(core::dayKey(m_focusedDate), tag), [](bool) {});
    return true;
}

void TodayController::raiseRoleSwitcher()
{
    if (m_navigator)
        m_navigator->setShowRoleSwitcher(true);
}

void TodayController::raiseSignIn()
{
    if (m_navigator)
        m_navigator->setShowSignInSheet(true);
}

void TodayController::endTrackerPreview()
{
    if (m_clinic)
        m_clinic->setPreviewPersonalTracker(false);
}

void TodayController::openSymptomQuiz()
{
    if (m_navigator)
        m_navigator->open(core::Navigator::Destination::SymptomQuiz);
}

void TodayController::refresh()
{
    const core::Calendar calendar;
    const core::AppLanguage lang = language();
    const QDate today = todayDate();
    // Without a focused date, the screen shows today.
    const QDate focused = m_focusedDate.isValid() ? calendar.dayOf(m_focusedDate) : today;

    assign(m_today, calendar.startOfDay(today), &TodayController::todayChanged);
    assign(m_focusedDay, calendar.startOfDay(focused), &TodayController::focusedDayChanged);
    assign(m_isFocusedToday, focused == today, &TodayController::isFocusedTodayChanged);
    // For example, focused on today but paged to offset −1 still shows the button.
    assign(m_showsTodayButton, focused != today || m_weekOffset != 0, &TodayController::showsTodayButtonChanged);
    assign(m_weekdayText, today_text::weekday(focused, lang), &TodayController::weekdayTextChanged);
    assign(m_dayText, today_text::monthDay(focused, lang), &TodayController::dayTextChanged);

    WeekStripModel::Inputs strip;
    strip.today = today;
    strip.focused = focused;
    strip.language = lang;
    // Without a store, the strip gets no period days.
    strip.periodDays = store() ? &store()->journal().periodDays : nullptr;
    m_weekPages->update(strip);

    // The cycle card, the check-in card and the quick chips change only with a store; without one
    // they keep their last values.
    if (store()) {
        const core::Journal &journal = store()->journal();
        assign(m_cycleCard, cycleCardContent(journal, m_focusedDate, focused == today, lang),
               &TodayController::cycleCardChanged);
        std::optional<core::DailyEntry> entry;
        // The entry is looked up by the focused date's key; with no observation the entry stays
        // unset for the card and the chips.
        if (const auto it = journal.observations.find(core::dayKey(m_focusedDate)); it != journal.observations.end())
            entry = it->second;
        assign(m_checkInCard, today_sections::checkInCard(entry, lang), &TodayController::checkInCardChanged);
        m_quickChips->setRows(today_sections::quickChips(journal.favorites, entry, lang));
    }

    // The clinic section and tiles are always recomputed, as signed out when no clinic is set.
    const bool signedIn = m_clinic && m_clinic->isSignedIn();
    const std::optional<clinic::ClinicSession> session = m_clinic ? m_clinic->session() : std::nullopt;
    assign(m_clinicSection,
           today_sections::clinicSection(session, signedIn, m_clinic && m_clinic->previewPersonalTracker(), lang),
           &TodayController::clinicSectionChanged);
    m_clinicEntries->setRows(today_sections::clinicTiles(signedIn, lang));
}

} // namespace vessora::tracking

#include "moc_TodayController.cpp"
