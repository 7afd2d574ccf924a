#pragma once

// The cycle history's periods list, newest first: each cycle's start, its length or the
// current-cycle text, its bleeding days, whether it is left out of the forecast (finished
// cycles only have the switch) and whether the "not used for predictions" note shows.

#include "core/ListModel.h"

#include <QtQml/qqmlregistration.h>

namespace vessora::tracking {

struct CycleRow {
    QString id;        // the day key of the start
    QString startText;
    QString lengthText;
    QString bleedText;
    bool hasLength = false;
    bool excluded = false;
    bool omittedNote = false;

    const QString &key() const { return id; }
    friend bool operator==(const CycleRow &, const CycleRow &) = default;
    static const core::ListRoles<CycleRow> &roles();
};

class CycleListModel : public VESSORA_LIST_MODEL(CycleRow) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by HistoryController")
public:
    using ListModel::ListModel;
};

} // namespace vessora::tracking
