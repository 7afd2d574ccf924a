#pragma once

// The months of the period editor, from the first shown offset to the last (offsets counted in
// months from the month the sheet opened on): each month's title, its key and its days. A
// month's days are made when first asked for.

#include "core/AppLanguage.h"
#include "core/Journal.h"
#include "tracking/PeriodDayModel.h"

#include <QAbstractListModel>
#include <QDate>
#include <QtQml/qqmlregistration.h>

#include <map>

namespace vessora::tracking {

class PeriodMonthListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PeriodEditorController")
public:
    enum Role { OffsetRole = Qt::UserRole + 1, MonthKeyRole, TitleRole, DaysRole };

    using QAbstractListModel::QAbstractListModel;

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

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QDate m_anchor;
    int m_first = 0;
    int m_last = -1;
    core::AppLanguage m_language = core::kDefaultLanguage;
    QDate m_today;
    const core::DayKeySet *m_selected = nullptr;
    mutable std::map<int, PeriodDayModel *> m_days; // children, by offset
};

} // namespace vessora::tracking
