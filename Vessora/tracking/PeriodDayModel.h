#pragma once

// The day toggles of one month of the period editor, after the blanks that start the month on
// the interface locale's first weekday: each day's key, number, whether it is ticked, whether
// it lies after today (not togglable) and its accessibility label.

#include "core/AppLanguage.h"
#include "core/Journal.h"
#include "core/ListModel.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>

namespace vessora::tracking {

// One cell of the month; a blank has no key and no texts.
struct PeriodDayRow {
    QString dateKey;
    bool blank = true;
    QString dayText;
    bool selected = false;
    bool future = false;
    QString accessibilityLabel;

    const QString &key() const { return dateKey; }
    friend bool operator==(const PeriodDayRow &, const PeriodDayRow &) = default;
    static const core::ListRoles<PeriodDayRow> &roles();
};

class PeriodDayModel : public VESSORA_LIST_MODEL(PeriodDayRow) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PeriodEditorController")
    Q_PROPERTY(int leadingBlanks READ leadingBlanks CONSTANT)
public:
    // The month of `monthStart`, laid out from the language's first weekday, with the days of
    // `selected` ticked (none without it).
    PeriodDayModel(QDate monthStart, core::AppLanguage language, QDate today,
                   const core::DayKeySet *selected = nullptr, QObject *parent = nullptr);

    // Empty cells before the 1st: (weekday of the 1st − first weekday + 7) mod 7.
    static int leadingBlanksFor(QDate monthStart, core::AppLanguage language);

    int leadingBlanks() const { return m_leading; }
    QDate monthStart() const { return m_month; }
    // Re-reads the ticks; rows whose tick changed notify.
    void update(const core::DayKeySet &selected);

private:
    QList<PeriodDayRow> rowsFor(const core::DayKeySet *selected) const;

    QDate m_month;
    core::AppLanguage m_language;
    QDate m_today;
    int m_leading = 0;
};

} // namespace vessora::tracking
