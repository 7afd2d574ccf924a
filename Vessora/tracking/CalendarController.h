#pragma once

// The calendar tab's state: the displayed month and its cells, paging and the today button,
// selecting a day (written to the navigator's selected date), the stats rows, the legend and the
// selected-day card with its two edit actions, which raise the navigator's journal sheets.
//
// Everything is derived from the store and the navigator at each change of the journal, the
// selected date or the language; "today" is read from the store's clock at the same moments. Dates are counted in
// the device calendar; texts and date formats follow the store's language.

#include "core/ListModel.h"
#include "core/Navigator.h"
#include "core/StoreScreenController.h"
#include "tracking/CalendarMonthModel.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vessora::tracking {

// What the selected-day card shows.
struct SelectedDayCard {
    QString dateText;
    bool isPeriod = false;
    bool isFuture = false;
    bool hasCheckin = false; // false: the "no check-in" line shows instead
    QString summary;         // flow then tags by raw value, joined by " · "; may be empty
    QString note;            // as far as the card shows it, ending in an ellipsis when cut; empty for none
    bool noteCut = false;    // the note is longer than the card shows: the whole is in the daily log
    friend bool operator==(const SelectedDayCard &, const SelectedDayCard &) = default;
};

// One legend entry: the swatch it shows and its caption.
struct CalendarLegendRow {
    QString swatch;
    QString caption;

    const QString &key() const { return swatch; }
    friend bool operator==(const CalendarLegendRow &, const CalendarLegendRow &) = default;
    static const core::ListRoles<CalendarLegendRow> &roles();
};

class CalendarController : public vessora::core::StoreScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vessora::core::Navigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    Q_PROPERTY(QString monthKey READ monthKey NOTIFY monthChanged)
    Q_PROPERTY(QString monthName READ monthName NOTIFY monthChanged)
    Q_PROPERTY(QString yearText READ yearText NOTIFY monthChanged)
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols NOTIFY weekdaySymbolsChanged)
    Q_PROPERTY(vessora::tracking::CalendarMonthModel *days READ days CONSTANT)
    // The legend under the grid. Rows: swatch ("period", "predicted", "fertile" only without
    // hormonal contraception, "note") and caption.
    Q_PROPERTY(vessora::core::ListModelBase *legend READ legend CONSTANT)
    Q_PROPERTY(QVariantList statsRows READ statsRows NOTIFY statsRowsChanged)
    Q_PROPERTY(QString selectedDateText READ selectedDateText NOTIFY cardChanged)
    Q_PROPERTY(bool selectedIsPeriod READ selectedIsPeriod NOTIFY cardChanged)
    Q_PROPERTY(bool selectedIsFuture READ selectedIsFuture NOTIFY cardChanged)
    Q_PROPERTY(bool hasCheckin READ hasCheckin NOTIFY cardChanged)
    Q_PROPERTY(QString checkinSummary READ checkinSummary NOTIFY cardChanged)
    Q_PROPERTY(QString checkinNote READ checkinNote NOTIFY cardChanged)
    Q_PROPERTY(bool checkinNoteCut READ checkinNoteCut NOTIFY cardChanged)
    // Bumped by every paging, today, day and edit action; the view plays a selection haptic.
    Q_PROPERTY(int selectionTick READ selectionTick NOTIFY selectionTickChanged)
    // The day key of the cell the keyboard stands on: the selected day while its month shows,
    // else the shown month's first day.
    Q_PROPERTY(QString keyboardDay READ keyboardDay NOTIFY keyboardDayChanged)

public:
    explicit CalendarController(QObject *parent = nullptr);

    core::Navigator *navigator() const { return m_navigator; }
    void setNavigator(core::Navigator *navigator);

    QDate displayedMonth() const { return m_displayedMonth; }
    QString monthKey() const { return core::dayKey(m_displayedMonth); }
    QString monthName() const { return m_monthName; }
    QString yearText() const { return m_yearText; }
    QStringList weekdaySymbols() const { return m_weekdaySymbols; }
    CalendarMonthModel *days() { return &m_days; }
    core::ListModel<CalendarLegendRow> *legend() { return &m_legend; }
    QVariantList statsRows() const { return m_statsRows; }
    const SelectedDayCard &card() const { return m_card; }
    QString selectedDateText() const { return m_card.dateText; }
    bool selectedIsPeriod() const { return m_card.isPeriod; }
    bool selectedIsFuture() const { return m_card.isFuture; }
    bool hasCheckin() const { return m_card.hasCheckin; }
    QString checkinSummary() const { return m_card.summary; }
    QString checkinNote() const { return m_card.note; }
    bool checkinNoteCut() const { return m_card.noteCut; }
    int selectionTick() const { return m_selectionTick; }
    QString keyboardDay() const { return m_keyboardDay; }

    // Pages by a number of months (no limits; the selection stays).
    Q_INVOKABLE void shiftMonth(int months);
    // Selects the current instant and shows its month.
    Q_INVOKABLE void jumpToToday();
    // Selects the cell's day (the start of it); a cell of the next month also pages there.
    // Blank cells do nothing.
    Q_INVOKABLE void selectDay(int cellIndex);
    // Selects the day `days` days and `months` months from the selected one (a month step
    // keeps the day of the month where it can) and shows its month: the grid's arrow keys
    // and Page Up / Page Down.
    Q_INVOKABLE void moveSelection(int days, int months);
    // Raise the daily log or the period editor for the selected day (nothing more when raised).
    Q_INVOKABLE void openDailyLog();
    Q_INVOKABLE void openPeriodEditor();

    // The pieces, for tests.
    static QStringList weekdaySymbolsFor(core::AppLanguage language);
    static QVariantList statsRowsFor(const core::Journal &journal, const std::optional<core::Forecast> &forecast,
                                     core::AppLanguage language);
    static QString nextPeriodText(const std::optional<core::Forecast> &forecast, core::AppLanguage language);
    static SelectedDayCard cardFor(const core::Journal &journal, QDate selected, QDate today,
                                   core::AppLanguage language);

signals:
    void navigatorChanged();
    void monthChanged();
    void weekdaySymbolsChanged();
    void statsRowsChanged();
    void cardChanged();
    void selectionTickChanged();
    void keyboardDayChanged();

private:
    void attach(core::AppStore *store) override;
    void setDisplayedMonth(QDate anyDay);
    void refresh() override;
    void bumpTick();
    QDateTime selectedDate(const QDateTime &fallback) const;

    QPointer<core::Navigator> m_navigator;
    QDate m_displayedMonth;
    QDate m_shownMonth; // the month the texts and cells were last made for
    QString m_monthName;
    QString m_yearText;
    QStringList m_weekdaySymbols;
    CalendarMonthModel m_days;
    core::ListModel<CalendarLegendRow> m_legend;
    QVariantList m_statsRows;
    SelectedDayCard m_card;
    int m_selectionTick = 0;
    QString m_keyboardDay;
};

} // namespace vessora::tracking
