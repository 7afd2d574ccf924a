#pragma once

// The pages of the Today week strip: one row per week offset from −52 to 12, each holding its
// seven day tiles, Monday first. A tile is a map { key, identifier, weekday, dayNumber,
// spokenLabel, isSelected, isDisabled, hasPeriodDot, date }. The rows are rebuilt from the Today
// screen's values; only the tiles that changed are announced.

#include "core/AppLanguage.h"
#include "core/Journal.h"
#include "core/ListModel.h"

#include <QDate>
#include <QDateTime>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vessora::tracking {

// One page of the strip: its week offset and its seven tiles.
struct WeekStripPage {
    int offset = 0;
    QVariantList days;

    int key() const { return offset; }
    friend bool operator==(const WeekStripPage &, const WeekStripPage &) = default;
    static const core::ListRoles<WeekStripPage> &roles();
};

class WeekStripModel : public VESSORA_LIST_MODEL(WeekStripPage) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Today screen")
public:
    struct Inputs {
        QDate today;
        QDate focused;
        core::AppLanguage language = core::kDefaultLanguage;
        const core::DayKeySet *periodDays = nullptr;
    };

    explicit WeekStripModel(QObject *parent = nullptr);

    void update(const Inputs &inputs);
    // The row of a week offset (offset + 52).
    static int rowOf(int offset);
    // The seven tiles of a page.
    QVariantList days(int offset) const;

    // One tile, as the strip shows it.
    static QVariantMap tile(QDate day, const Inputs &inputs);
};

} // namespace vessora::tracking
