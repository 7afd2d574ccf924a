#pragma once

// The months of the period editor, from the first shown offset to the last (offsets counted in
// months from the month the sheet opened on): each month's title, its key and its days. Widening
// the range inserts months before or after the shown ones; starting over makes every month anew.

#include "core/AppLanguage.h"
#include "core/Journal.h"
#include "core/ListModel.h"
#include "tracking/PeriodDayModel.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>

namespace vessora::tracking {

struct PeriodMonthRow {
    int offset = 0;
    QString monthKey;
    QString title;
    PeriodDayModel *days = nullptr; // a child of the list

    const QString &key() const { return monthKey; }
    friend bool operator==(const PeriodMonthRow &, const PeriodMonthRow &) = default;
    static const core::ListRoles<PeriodMonthRow> &roles();
};

class PeriodMonthListModel : public VESSORA_LIST_MODEL(PeriodMonthRow) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PeriodEditorController")
public:
    using ListModel::ListModel;

    // Starts over: the anchor month, the range of offsets, the language and today.
    void reset(QDate anchorMonth, int first, int last, core::AppLanguage language, QDate today,
               const core::DayKeySet *selected);
    // Widens the range (rows inserted before or after).
    void extend(int first, int last);
    // The ticks changed for these keys.
    void updateKeys(const std::vector<QString> &keys);

    QDate monthAt(int offset) const;
    int firstOffset() const { return m_first; }
    int lastOffset() const { return m_last; }
    PeriodDayModel *days(int offset) const;

private:
    // A new month with its days.
    PeriodMonthRow makeRow(int offset);

    QDate m_anchor;
    int m_first = 0;
    int m_last = -1;
    core::AppLanguage m_language = core::kDefaultLanguage;
    QDate m_today;
    const core::DayKeySet *m_selected = nullptr;
};

} // namespace vessora::tracking
