#pragma once

// The period editor sheet: a working copy of the journal's period days, ticked and unticked
// over a range of months (the opening day's month and the two after it at first, widened by
// twelve months at a time), saved as the difference from the journal when the sheet opened.
// Days after today cannot be ticked. A saved day that becomes a period day loses a "Spotting"
// flow; an unticked day keeps its observation; days not ticked or unticked are not touched.

#include "core/StoreScreenController.h"
#include "tracking/PeriodMonthListModel.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vessora::tracking {

class PeriodEditorController : public vessora::core::StoreScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The day the sheet opens on; setting it (with a store) starts over from the journal.
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols NOTIFY weekdaySymbolsChanged)
    Q_PROPERTY(vessora::tracking::PeriodMonthListModel *months READ months CONSTANT)
    // What a screen reader names the sheet: its title and the day it was opened for.
    Q_PROPERTY(QString sheetName READ sheetName NOTIFY sheetNameChanged)

public:
    explicit PeriodEditorController(QObject *parent = nullptr);

    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date);
    QStringList weekdaySymbols() const { return m_weekdaySymbols; }
    PeriodMonthListModel *months() { return &m_months; }
    QString sheetName() const { return m_sheetName; }
    const core::DayKeySet &selected() const { return m_selected; }

    // Starts over: the opening month and the two after it, ticks as in the journal.
    Q_INVOKABLE void reset();
    // Ticks or unticks a day; days after today are left alone.
    Q_INVOKABLE void toggle(const QString &dayKey);
    Q_INVOKABLE void showEarlierMonths();
    Q_INVOKABLE void showLaterMonths();
    // Saves the difference. When the save answers: on success reschedules the reminders (without
    // asking for permission) and emits closeRequested; on failure the ticks stay (the store
    // tells why). False, with nothing started, without a store.
    Q_INVOKABLE bool save();

    // The very short weekday symbols from the language's first weekday.
    static QStringList weekdaySymbolsFor(core::AppLanguage language);
    // The journal change of a save.
    static void applyChanges(core::Journal &journal, const core::DayKeySet &original, const core::DayKeySet &selected);

signals:
    void dateChanged();
    void weekdaySymbolsChanged();
    void closeRequested();
    void sheetNameChanged();

private:
    void refresh() override { reset(); }
    // A language change leaves the sheet's ticks alone; only its name follows.
    void retranslate() override { refreshSheetName(); }
    void refreshSheetName();
    QDate today() const;

    QDateTime m_date;
    QStringList m_weekdaySymbols;
    QString m_sheetName;
    core::DayKeySet m_original;
    core::DayKeySet m_selected;
    PeriodMonthListModel m_months;
};

} // namespace vessora::tracking
