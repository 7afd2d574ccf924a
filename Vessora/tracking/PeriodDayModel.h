#pragma once

// The day toggles of one month of the period editor, after the blanks that start the month on
// the interface locale's first weekday: each day's key, number, whether it is ticked, whether
// it lies after today (not togglable) and its accessibility label.

#include "core/AppLanguage.h"
#include "core/Journal.h"

#include <QAbstractListModel>
#include <QDate>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vessora::tracking {

class PeriodDayModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PeriodEditorController")
    Q_PROPERTY(int leadingBlanks READ leadingBlanks CONSTANT)
public:
    enum Role { KeyRole = Qt::UserRole + 1, BlankRole, DayTextRole, SelectedRole, FutureRole, AccessibilityLabelRole };

    // The month of `monthStart`, laid out from the language's first weekday.
    PeriodDayModel(QDate monthStart, core::AppLanguage language, QDate today, QObject *parent = nullptr);

    // Empty cells before the 1st: (weekday of the 1st − first weekday + 7) mod 7.
    static int leadingBlanksFor(QDate monthStart, core::AppLanguage language);

    int leadingBlanks() const { return m_leading; }
    QDate monthStart() const { return m_month; }
    // Re-reads the ticks; rows whose tick changed notify.
    void update(const core::DayKeySet &selected);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QDate m_month;
    core::AppLanguage m_language;
    QDate m_today;
    int m_leading = 0;
    std::vector<bool> m_selected; // per day of the month
};

} // namespace vessora::tracking
