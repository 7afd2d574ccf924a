/*
 * Maps each CycleRow field to the role name the periods list reads in QML. The table is built on
 * the first call and then shared by every later call.
 */
#include "tracking/CycleListModel.h"

namespace vessora::tracking {

const core::ListRoles<CycleRow> &CycleRow::roles()
{
    static const core::ListRoles<CycleRow> table{
        {"cycleId", &CycleRow::id},         {"startText", &CycleRow::startText}, {"lengthText", &CycleRow::lengthText},
        {"bleedText", &CycleRow::bleedText}, {"hasLength", &CycleRow::hasLength}, {"excluded", &CycleRow::excluded},
        {"omittedNote", &CycleRow::omittedNote},
    };
    return table;
}

} // namespace vessora::tracking

#include "moc_CycleListModel.cpp"
