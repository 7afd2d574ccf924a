#pragma once

// The Today screen's state and everything it derives for its sections on each change of the
// journal, the language, the focused day or the week page: today and the focused day (today
// read from the platform clock, so tests fix it), the headline texts, the week strip with its
// paging rules and haptic counters, the cycle card, the check-in card and the clinic section;
// plus the screen's actions (open the log or period sheet for a day, pick a day, page weeks,
// toggle a quick tag, open a clinic destination).
//
// Dates are the device calendar's days; texts use the interface language's locale.
// Confined to the main thread. Every property notifies only when its value changes.

#include "clinic/ClinicServices.h"
#include "core/ListModel.h"
#include "core/Navigator.h"
#include "core/StoreScreenController.h"
#include "tracking/CycleCardContent.h"
#include "tracking/TodaySections.h"
#include "tracking/WeekStripModel.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vessora::tracking {

class TodayController : public vessora::core::StoreScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vessora::clinic::ClinicServices *clinic READ clinic WRITE setClinic NOTIFY clinicChanged)
    // Where the screen's actions go: the journal and clinic sheets, the clinic screens, the quiz.
    Q_PROPERTY(vessora::core::Navigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)

    // --- State ---------------------------------------------------------------------------------
    // The instant the screen is about: the moment of creation, then the day picked.
    Q_PROPERTY(QDateTime focusedDate READ focusedDate WRITE setFocusedDate NOTIFY focusedDateChanged)
    // The week page relative to the current week, −52 … 12. A change refocuses (see WeekPaging).
    Q_PROPERTY(int weekOffset READ weekOffset WRITE setWeekOffset NOTIFY weekOffsetChanged)
    Q_PROPERTY(int weekPageHapticTick READ weekPageHapticTick NOTIFY weekPageHapticTickChanged)
    Q_PROPERTY(int daySelectHapticTick READ daySelectHapticTick NOTIFY daySelectHapticTickChanged)

    // --- Derived ---------------------------------------------------------------------------------
    Q_PROPERTY(QDateTime today READ today NOTIFY todayChanged)
    Q_PROPERTY(QDateTime focusedDay READ focusedDay NOTIFY focusedDayChanged)
    Q_PROPERTY(QString focusedDayKey READ focusedDayKey NOTIFY focusedDayChanged)
    Q_PROPERTY(bool isFocusedToday READ isFocusedToday NOTIFY isFocusedTodayChanged)
    Q_PROPERTY(bool showsTodayButton READ showsTodayButton NOTIFY showsTodayButtonChanged)
    // The date row: the focused instant's full weekday name, and its month name with the day.
    Q_PROPERTY(QString weekdayText READ weekdayText NOTIFY weekdayTextChanged)
    Q_PROPERTY(QString dayText READ dayText NOTIFY dayTextChanged)
    Q_PROPERTY(vessora::tracking::WeekStripModel *weekPages READ weekPages CONSTANT)
    // The cycle card, the quick-log pill and the privacy line (see CycleCardContent.h).
    Q_PROPERTY(vessora::tracking::CycleCardContent cycleCard READ cycleCard NOTIFY cycleCardChanged)
    // The check-in card, its quick chips, the clinic section and its tiles (see TodaySections.h).
    Q_PROPERTY(vessora::tracking::CheckInCardContent checkInCard READ checkInCard NOTIFY checkInCardChanged)
    Q_PROPERTY(vessora::core::ListModelBase *quickChips READ quickChips CONSTANT)
    Q_PROPERTY(vessora::tracking::ClinicSectionContent clinicSection READ clinicSection NOTIFY clinicSectionChanged)
    Q_PROPERTY(vessora::core::ListModelBase *clinicEntries READ clinicEntries CONSTANT)

public:
    explicit TodayController(QObject *parent = nullptr);
    // The focused instant starts at the store's clock.
    explicit TodayController(core::AppStore *store, clinic::ClinicServices *clinic = nullptr,
                             core::Navigator *navigator = nullptr, QObject *parent = nullptr);

    clinic::ClinicServices *clinic() const { return m_clinic; }
    void setClinic(clinic::ClinicServices *clinic);
    core::Navigator *navigator() const { return m_navigator; }
    void setNavigator(core::Navigator *navigator);

    QDateTime focusedDate() const { return m_focusedDate; }
    void setFocusedDate(const QDateTime &date);
    int weekOffset() const { return m_weekOffset; }
    void setWeekOffset(int offset);
    int weekPageHapticTick() const { return m_weekPageHapticTick; }
    int daySelectHapticTick() const { return m_daySelectHapticTick; }

    QDateTime today() const { return m_today; }
    QDateTime focusedDay() const { return m_focusedDay; }
    QString focusedDayKey() const;
    bool isFocusedToday() const { return m_isFocusedToday; }
    bool showsTodayButton() const { return m_showsTodayButton; }
    QString weekdayText() const { return m_weekdayText; }
    QString dayText() const { return m_dayText; }
    WeekStripModel *weekPages() const { return m_weekPages; }
    const CycleCardContent &cycleCard() const { return m_cycleCard; }
    const CheckInCardContent &checkInCard() const { return m_checkInCard; }
    core::ListModel<QuickChipRow> *quickChips() const { return m_quickChips; }
    const ClinicSectionContent &clinicSection() const { return m_clinicSection; }
    core::ListModel<ClinicTileRow> *clinicEntries() const { return m_clinicEntries; }

    // --- Actions ---------------------------------------------------------------------------------
    // A selection haptic, then the day into the navigator's selected date and the sheet (the
    // daily log or the period editor) raised.
    Q_INVOKABLE void openDaySheet(const QDateTime &date, vessora::core::Navigator::Sheet sheet);
    // The day into the navigator's selected date and the log sheet raised; no haptic.
    Q_INVOKABLE void openDailyLog(const QDateTime &date);
    // Back to the current week and the current instant, with a selection haptic.
    Q_INVOKABLE void focusToday();
    // A week tile tapped: nothing for a future day; the focused day again opens the log;
    // any other day becomes the focus (with a selection haptic).
    Q_INVOKABLE void selectWeekDay(const QDateTime &day);
    // One week back (−1) or ahead (+1); nothing at either end.
    Q_INVOKABLE void shiftWeek(int step);
    // A quick chip: the tag toggled on the focused day and saved through the store. The card
    // follows the store's journal: it changes at once, and goes back when the write fails (the
    // store shows its error). Answers whether the store took the change.
    Q_INVOKABLE bool toggleQuickTag(const QString &tag);
    // The clinic section's buttons: the role switcher and sign-in sheets, the way back to the
    // staff workspace, and the quiz (which the home shell presents as a cover).
    Q_INVOKABLE void raiseRoleSwitcher();
    Q_INVOKABLE void raiseSignIn();
    Q_INVOKABLE void endTrackerPreview();
    Q_INVOKABLE void openSymptomQuiz();
    // A clinic tile: opens the destination's screen when signed in, otherwise raises the
    // sign-in sheet. Unknown raw values do nothing.
    Q_INVOKABLE void openClinicDestination(const QString &raw);

    // Recomputes every derived value now (each input change does this by itself).
    void refresh() override;

signals:
    void clinicChanged();
    void navigatorChanged();
    void focusedDateChanged();
    void weekOffsetChanged();
    void weekPageHapticTickChanged();
    void daySelectHapticTickChanged();
    void todayChanged();
    void focusedDayChanged();
    void isFocusedTodayChanged();
    void showsTodayButtonChanged();
    void weekdayTextChanged();
    void dayTextChanged();
    void cycleCardChanged();
    void checkInCardChanged();
    void clinicSectionChanged();

private:
    void attach(core::AppStore *store) override;
    QDate todayDate() const;
    void refocusAfterPaging();
    // Sets the navigator's day and raises the daily log or the period editor (no other sheet).
    void raiseDaySheet(const QDateTime &date, core::Navigator::Sheet sheet);

    QPointer<clinic::ClinicServices> m_clinic;
    QPointer<core::Navigator> m_navigator;

    QDateTime m_focusedDate;
    int m_weekOffset = 0;
    int m_weekPageHapticTick = 0;
    int m_daySelectHapticTick = 0;

    QDateTime m_today;
    QDateTime m_focusedDay;
    bool m_isFocusedToday = true;
    bool m_showsTodayButton = false;
    QString m_weekdayText;
    QString m_dayText;
    WeekStripModel *m_weekPages = nullptr;
    CycleCardContent m_cycleCard;
    CheckInCardContent m_checkInCard;
    core::ListModel<QuickChipRow> *m_quickChips = nullptr;
    ClinicSectionContent m_clinicSection;
    core::ListModel<ClinicTileRow> *m_clinicEntries = nullptr;
};

} // namespace vessora::tracking
