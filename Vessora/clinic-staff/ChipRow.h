#pragma once

// One chip of a staff screen's chip row (a filter, or a choice in a sheet): the raw value it
// stands for (empty for "all"), its accessibility identifier, its title's text key and whether
// it is the chosen one.

#include "core/ListModel.h"

#include <QString>

namespace vessora::clinic_staff {

struct ChipRow {
    QString key;
    QString identifier;
    QString titleKey;
    bool selected = false;
    friend bool operator==(const ChipRow &, const ChipRow &) = default;
    static const core::ListRoles<ChipRow> &roles()
    {
        static const core::ListRoles<ChipRow> table{
            {"key", &ChipRow::key},
            {"identifier", &ChipRow::identifier},
            {"titleKey", &ChipRow::titleKey},
            {"selected", &ChipRow::selected},
        };
        return table;
    }
};

} // namespace vessora::clinic_staff
