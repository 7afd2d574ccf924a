#pragma once

// The pages of the Today week strip: one row per week offset from −52 to 12, each holding its
// seven day tiles, Monday first. A tile is a map { key, identifier, weekday, dayNumber,
// spokenLabel, isSelected, isDisabled, hasPeriodDot, date }. The rows are rebuilt from the Today
// screen's values; only the tiles that changed are announced.

#include "core/AppLanguage.h"
#include "core/Journal.h"

#include <QAbstractListModel>
#include <QDate>
#include <QDateTime>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vessora::tracking {

class WeekStripModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Today screen")
public:
    enum Role { OffsetRole = Qt::UserRole + 1, DaysRole };

    struct Inputs {
        QDate today;
        QDate focused;
        core::AppLanguage language = core::kDefaultLanguage;
        const core::DayKeySet *periodDays = nullptr;
    };

    explicit WeekStripModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void update(const Inputs &inputs);
    // The row of a week offset (offset + 52).
    static int rowOf(int offset);
    // The seven tiles of a page.
    QVariantList days(int offset) const;

    // One tile, as the strip shows it.
    static QVariantMap tile(QDate day, const Inputs &inputs);

private:
    std::vector<QVariantList> m_pages;
};

} // namespace vessora::tracking
