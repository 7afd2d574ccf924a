#pragma once

// A typed list's rows as a view reads them (by role name), for tests: every row, one role of
// every row as text, and the rows' keys.

#include "core/ListModel.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace vessora::testing {

// Every row's values by role name, in row order.
inline QList<QVariantMap> rowMaps(const core::ListModelBase &model)
{
    QList<QVariantMap> out;
    for (int i = 0; i < model.count(); ++i)
        out << model.row(i);
    return out;
}

// One role of every row, as text, in row order.
inline QStringList column(const core::ListModelBase &model, const char *role)
{
    QStringList out;
    for (int i = 0; i < model.count(); ++i)
        out << model.row(i).value(QLatin1String(role)).toString();
    return out;
}

// The rows' keys.
inline QStringList keys(const core::ListModelBase &model)
{
    return column(model, "key");
}

} // namespace vessora::testing
