#pragma once

// The day cells of one month of the calendar tab: a Monday-first grid of whole weeks, blanks
// before the first day, and the first days of the next month after the last one. Each cell
// carries the marks the journal and the forecast give its day and its accessibility label.
// The controller builds the cells (cellsFor) and hands them over; rows whose cells did not
// change are left alone.

#include "core/AppLanguage.h"
#include "core/Journal.h"

#include <QAbstractListModel>
#include <QDate>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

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
};

// What the cells are marked from.
struct CalendarMarks {
    const core::Journal *journal = nullptr;
    std::optional<core::Forecast> forecast;
    QDate today;
    QDate selected;
    core::AppLanguage language = core::kDefaultLanguage;
};

class CalendarMonthModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by CalendarController")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        DateKeyRole = Qt::UserRole + 1,
        DayTextRole,
        BlankRole,
        InDisplayedMonthRole,
        IsPeriodRole,
        IsFertileRole,
        IsPredictedRole,
        IsTodayRole,
        IsSelectedRole,
        HasNoteRole,
        AccessibilityLabelRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    // The layout of the month that `monthStart` (any day of it) lies in.
    static MonthLayout layoutFor(QDate monthStart);
    static std::vector<CalendarCell> cellsFor(QDate monthStart, const CalendarMarks &marks);

    void setCells(std::vector<CalendarCell> cells);
    const std::vector<CalendarCell> &cells() const { return m_cells; }
    int count() const { return int(m_cells.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<CalendarCell> m_cells;
};

} // namespace vessora::tracking
