#include "packages/TextRowModel.h"

namespace vessora::packages {

int TextRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TextRowModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TextRow &row = m_rows.at(index.row());
    switch (role) {
    case KeyRole: return row.key;
    case LabelRole: return row.label;
    case TextRole: return row.text;
    case IdentifierRole: return row.identifier;
    case SelectedRole: return row.selected;
    default: return {};
    }
}

QHash<int, QByteArray> TextRowModel::roleNames() const
{
    return {{KeyRole, "key"}, {LabelRole, "label"}, {TextRole, "text"}, {IdentifierRole, "identifier"},
            {SelectedRole, "selected"}};
}

void TextRowModel::setRows(const QList<TextRow> &rows)
{
    if (rows == m_rows)
        return;
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        emit countChanged();
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i) == m_rows.at(i))
            continue;
        m_rows[i] = rows.at(i);
        emit dataChanged(index(int(i)), index(int(i)));
    }
}

QVariantMap TextRowModel::get(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const TextRow &r = m_rows.at(row);
    return {{QStringLiteral("key"), r.key}, {QStringLiteral("label"), r.label}, {QStringLiteral("text"), r.text},
            {QStringLiteral("identifier"), r.identifier}, {QStringLiteral("selected"), r.selected}};
}

} // namespace vessora::packages

#include "moc_TextRowModel.cpp"
