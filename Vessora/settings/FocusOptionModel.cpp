/*
 * Builds one row per focus choice at construction, titled in the default language, and serves the
 * rows through the "raw" and "title" roles; update retitles all rows for a language in one reset,
 * and only when some title differs.
 */
#include "settings/FocusOptionModel.h"

#include "core/ProfileChoices.h"

namespace vessora::settings {

FocusOptionModel::FocusOptionModel(QObject *parent) : ListModelBase(parent)
{
    // Rows keep the order of core::focusChoices(), so row i matches the index that
    // SettingsController::chooseFocus takes.
    for (const QString &raw : core::focusChoices())
        m_rows.append({raw, core::localizedFocus(raw, core::kDefaultLanguage)});
}

int FocusOptionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FocusOptionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const FocusOptionRow &row = m_rows.at(index.row());
    switch (role) {
    case RawRole:
        return row.raw;
    case TitleRole:
        return row.title;
    default:
        return {};
    }
}

QHash<int, QByteArray> FocusOptionModel::roleNames() const
{
    return {{RawRole, "raw"}, {TitleRole, "title"}};
}

void FocusOptionModel::update(core::AppLanguage language)
{
    // All titles are worked out first, so when every one already matches, nothing is touched and
    // no reset is sent.
    QStringList titles;
    bool renewed = false;
    for (const FocusOptionRow &row : std::as_const(m_rows)) {
        titles.append(core::localizedFocus(row.raw, language));
        renewed = renewed || titles.constLast() != row.title;
    }
    if (!renewed)
        return;
    beginResetModel();
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_rows[i].title = titles.at(i);
    endResetModel();
}

} // namespace vessora::settings

#include "moc_FocusOptionModel.cpp"
