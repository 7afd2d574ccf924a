#pragma once

// The day cells of one month of the calendar tab: a Monday-first grid of whole weeks, blanks
// before the first day, and the first days of the next month after the last one. Each cell
// carries the marks the journal and the forecast give its day and its accessibility label.
// The controller builds the cells (cellsFor) and hands them over; the days are the rows' keys.

#include "core/AppLanguage.h"
#include "core/Journal.h"
#include "core/ListModel.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::tracking {

struct MonthLayout {
    int leadingBlanks = 0; // days before the 1st in a Monday-first week
    int daysInMonth = 30;
    int cellCount = 0;     // whole weeks: 28 to 42
};

struct CalendarCell {
    QDate date;                 // invalid for a blank
    QString key;                // the day key; empty for a blank
    QString dayText;
    bool inDisplayedMonth = false;
    bool isPeriod = false;
    bool isFertile = false;
    bool isPredicted = false;
    bool isToday = false;
    bool isSelected = false;
    bool hasNote = false;
    QString accessibilityLabel;

    bool isBlank() const { return !date.isValid(); }
    friend bool operator==(const CalendarCell &, const CalendarCell &) = default;
    static const core::ListRoles<CalendarCell> &roles();
};

// What the cells are marked from.
struct CalendarMarks {
    const core::Journal *journal = nullptr;
    std::optional<core::Forecast> forecast;
    QDate today;
    QDate selected;
    core::AppLanguage language = core::kDefaultLanguage;
};

class CalendarMonthModel : public VESSORA_LIST_MODEL(CalendarCell) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by CalendarController")
public:
    using ListModel::ListModel;

    // The layout of the month that `monthStart` (any day of it) lies in.
    static MonthLayout layoutFor(QDate monthStart);
    static QList<CalendarCell> cellsFor(QDate monthStart, const CalendarMarks &marks);
};

} // namespace vessora::tracking
