#pragma once

// What a month-grid date picker shows and lets pick: the month on screen (moved a month at a
// time, never past the allowed range), its title in the interface language, and which days
// may be picked. Days travel as day keys ("yyyy-MM-dd"), so no time zone ever shifts a day on
// its way between the grid and a screen's object.
//
// The model does not change the chosen day itself: a tap on a pickable day emits picked(day)
// and the screen sets selectedDay (or keeps it). A new selectedDay brings its month on screen;
// without a chosen day the minimum's month shows, else the maximum's.

#include "core/AppLanguage.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

class LUMAEDatePickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The chosen day's key; empty for none.
    Q_PROPERTY(QString selectedDay READ selectedDay WRITE setSelectedDay NOTIFY selectedDayChanged)
    // The earliest and the latest day that may be picked; empty for no bound.
    Q_PROPERTY(QString minimumDay READ minimumDay WRITE setMinimumDay NOTIFY rangeChanged)
    Q_PROPERTY(QString maximumDay READ maximumDay WRITE setMaximumDay NOTIFY rangeChanged)
    // The title's language, and the weeks' (its locale's first weekday).
    Q_PROPERTY(vessora::core::AppLanguages::AppLanguage language READ language WRITE setLanguage NOTIFY languageChanged)
    // The language's Qt locale name, for the grid's locale.
    Q_PROPERTY(QString localeName READ localeName NOTIFY languageChanged)
    // The month on screen, as MonthGrid takes it (its month counted from 0).
    Q_PROPERTY(int shownYear READ shownYear NOTIFY shownMonthChanged)
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY shownMonthChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // How many week rows the month on screen takes in the language's weeks (4 to 6), and how
    // many whole weeks of the month before it the six-week grid lays out first (1 when the
    // month starts on the first weekday, else 0): the grid shows no row without a day of the
    // month.
    Q_PROPERTY(int shownWeekRows READ shownWeekRows NOTIFY shownWeekRowsChanged)
    Q_PROPERTY(int shownWeeksBefore READ shownWeeksBefore NOTIFY shownWeekRowsChanged)
    Q_PROPERTY(bool canShowPreviousMonth READ canShowPreviousMonth NOTIFY shownMonthChanged)
    Q_PROPERTY(bool canShowNextMonth READ canShowNextMonth NOTIFY shownMonthChanged)

public:
    explicit LUMAEDatePickerModel(QObject *parent = nullptr);

    QString selectedDay() const { return m_selectedDay; }
    void setSelectedDay(const QString &day);
    QString minimumDay() const { return m_minimumDay; }
    void setMinimumDay(const QString &day);
    QString maximumDay() const { return m_maximumDay; }
    void setMaximumDay(const QString &day);
    core::AppLanguage language() const { return m_language; }
    void setLanguage(core::AppLanguage language);
    QString localeName() const { return core::rawValue(m_language); }
    int shownYear() const { return m_shown.year(); }
    int shownMonth() const { return m_shown.month() - 1; }
    QString title() const;
    int shownWeekRows() const;
    int shownWeeksBefore() const;
    // The week rows of `month`'s month in weeks starting on `firstDay`.
    static int weekRows(QDate month, Qt::DayOfWeek firstDay);
    // The whole weeks before the month that a six-week month grid shows first: it always opens
    // with some days of the month before, so a month that starts on `firstDay` gets one.
    static int weeksBefore(QDate month, Qt::DayOfWeek firstDay);
    bool canShowPreviousMonth() const;
    bool canShowNextMonth() const;

    // Moves the month on screen by `by` months, as far as the range allows.
    Q_INVOKABLE void showMonth(int by);
    // Grid cells name their day by year, month (from 0) and day.
    Q_INVOKABLE QString dayKey(int year, int month, int day) const;
    // The day lies within the bounds (day keys; an empty bound is none). Cells pass the bounds
    // they read so that their bindings follow a change of range.
    Q_INVOKABLE bool isWithin(const QString &day, const QString &minimum, const QString &maximum) const;
    // The day written out in full, for assistive technology.
    Q_INVOKABLE QString spokenDay(const QString &day) const;
    // The day the keyboard stands on in the month on screen: `preferred` when it lies there
    // and within the range, else the chosen day when it does, else the month's first day in
    // range; empty when the month has none. (Cells pass what they read, so their bindings
    // follow every change.)
    Q_INVOKABLE QString keyboardDay(const QString &preferred, const QString &selected, int shownYear, int shownMonth,
                                    const QString &minimum, const QString &maximum) const;
    // The day `days` days and `months` months from `day` (a month step keeps the day of the
    // month where it can), held within the range.
    Q_INVOKABLE QString movedDay(const QString &day, int days, int months) const;
    // Brings the month of `day` on screen (as far as the range allows).
    Q_INVOKABLE void showMonthOf(const QString &day);
    // Emits picked when the day is in the month on screen and within the range; says whether
    // it was.
    Q_INVOKABLE bool pick(const QString &day);

signals:
    void selectedDayChanged();
    void rangeChanged();
    void languageChanged();
    void shownMonthChanged();
    void titleChanged();
    void shownWeekRowsChanged();
    void picked(const QString &day);

private:
    bool inRange(QDate day) const;
    void show(QDate month);

    QString m_selectedDay;
    QString m_minimumDay;
    QString m_maximumDay;
    QDate m_minimum;
    QDate m_maximum;
    core::AppLanguage m_language = core::kDefaultLanguage;
    QDate m_shown; // the first day of the month on screen
};

} // namespace vessora::design
