/*
 * Serves rows held as maps through a fixed list of role names. data() turns a role number back
 * into a role name and looks it up in the row. setRows() chooses between per-row change signals
 * and a full reset.
 */
#include "core/RowListModel.h"

namespace vessora::core {

RowListModel::RowListModel(QStringList roles, QObject *parent)
    : QAbstractListModel(parent), m_roles(std::move(roles))
{
}

int RowListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RowListModel::data(const QModelIndex &index, int role) const
{
    // Roles are numbered from Qt::UserRole + 1 in the order of m_roles, as roleNames() builds
    // them: with roles "key" and "title", role Qt::UserRole + 2 gives column 1, "title", and a row
    // without that entry gives an invalid QVariant.
    const int column = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() >= m_rows.size() || column < 0 || column >= m_roles.size())
        return {};
    return m_rows.at(index.row()).value(m_roles.at(column));
}

QHash<int, QByteArray> RowListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, m_roles.at(i).toUtf8());
    return names;
}

QVariantMap RowListModel::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index) : QVariantMap();
}

void RowListModel::setRows(QList<QVariantMap> rows)
{
    if (rows == m_rows)
        return;
    // Same ids in the same order: update the rows in place.
    bool sameShape = rows.size() == m_rows.size();
    for (qsizetype i = 0; sameShape && i < rows.size(); ++i)
        sameShape = rows.at(i).value(QStringLiteral("key")) == m_rows.at(i).value(QStringLiteral("key"));
    if (sameShape) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i) == m_rows.at(i))
                continue;
            m_rows[i] = rows.at(i);
            emit dataChanged(index(int(i)), index(int(i)));
        }
        return;
    }
    // Measured before rows is moved into m_rows, after which the two sizes can no longer be
    // compared.
    const bool countMoved = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countMoved)
        emit countChanged();
}

} // namespace vessora::core

#include "moc_RowListModel.cpp"
