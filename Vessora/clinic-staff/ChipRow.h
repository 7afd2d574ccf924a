#pragma once

// One chip of a staff screen's chip row (a filter, or a choice in a sheet): the raw value it
// stands for (empty for "all"), its accessibility identifier, its title's text key and whether
// it is the chosen one.

#include "clinic/ClinicJson.h"
#include "core/ListModel.h"

#include <QList>
#include <QString>

#include <optional>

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

// A chip per case of `E`, in declaration order: identified as `prefix` + its raw value, titled by
// `titleKey(case)`, selected when it is `chosen`. With `allChip`, first a chip for no case
// (`prefix` + "all", "packages.category.all"), selected while nothing is chosen.
template<clinic::ClinicEnum E, class TitleKey>
QList<ChipRow> caseChips(const QString &prefix, std::optional<E> chosen, TitleKey titleKey, bool allChip)
{
    QList<ChipRow> chips;
    if (allChip)
        chips.append({.key = QString(),
                      .identifier = prefix + QStringLiteral("all"),
                      .titleKey = QStringLiteral("packages.category.all"),
                      .selected = !chosen});
    for (E value : clinic::allCases<E>())
        chips.append({.key = clinic::rawValue(value),
                      .identifier = prefix + clinic::rawValue(value),
                      .titleKey = titleKey(value),
                      .selected = chosen == value});
    return chips;
}

} // namespace vessora::clinic_staff
