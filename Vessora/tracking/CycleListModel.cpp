#include "tracking/CycleListModel.h"

namespace vessora::tracking {

void CycleListModel::setRows(std::vector<CycleRow> rows)
{
    const bool sameCycles = rows.size() == m_rows.size()
                            && std::equal(rows.begin(), rows.end(), m_rows.begin(),
                                          [](const CycleRow &a, const CycleRow &b) { return a.id == b.id; });
    if (!sameCycles) {
        const bool countChanges = rows.size() != m_rows.size();
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        if (countChanges)
            emit countChanged();
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == m_rows[i])
            continue;
        m_rows[i] = std::move(rows[i]);
        const QModelIndex at = index(int(i));
        emit dataChanged(at, at);
    }
}

int CycleListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CycleListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const CycleRow &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case IdRole: return row.id;
    case StartTextRole: return row.startText;
    case LengthTextRole: return row.lengthText;
    case BleedTextRole: return row.bleedText;
    case HasLengthRole: return row.hasLength;
    case ExcludedRole: return row.excluded;
    case OmittedNoteRole: return row.omittedNote;
    default: return {};
    }
}

QHash<int, QByteArray> CycleListModel::roleNames() const
{
    return {{IdRole, "cycleId"},         {StartTextRole, "startText"}, {LengthTextRole, "lengthText"},
            {BleedTextRole, "bleedText"}, {HasLengthRole, "hasLength"}, {ExcludedRole, "excluded"},
            {OmittedNoteRole, "omittedNote"}};
}

} // namespace vessora::tracking

#include "moc_CycleListModel.cpp"
