/*
 * Implements the two helpers that every typed list shares without a template: reading one row as a
 * map keyed by role name, and announcing that one row changed.
 */
#include "core/ListModel.h"

namespace vessora::core {

QVariantMap ListModelBase::row(int index) const
{
    QVariantMap out;
    // An index out of range gives an empty map.
    if (index < 0 || index >= rowCount())
        return out;
    const QModelIndex at = this->index(index);
    const QHash<int, QByteArray> names = roleNames();
    for (auto role = names.cbegin(); role != names.cend(); ++role)
        out.insert(QString::fromUtf8(role.value()), data(at, role.key()));
    return out;
}

void ListModelBase::rowChanged(int row)
{
    const QModelIndex at = index(row);
    emit dataChanged(at, at);
}

} // namespace vessora::core

#include "moc_ListModel.cpp"
