#include "tracking/FocusChoiceModel.h"

#include "core/ProfileChoices.h"

namespace vessora::tracking {

void FocusChoiceModel::update(const QString &chosen, core::AppLanguage language)
{
    if (chosen == m_chosen && language == m_language)
        return;
    m_chosen = chosen;
    m_language = language;
    emit dataChanged(index(0), index(rowCount() - 1), {TitleRole, CheckedRole});
}

int FocusChoiceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(core::focusChoices().size());
}

QVariant FocusChoiceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const QString &raw = core::focusChoices().at(index.row());
    switch (role) {
    case RawRole: return raw;
    case TitleRole: return core::localizedFocus(raw, m_language);
    case CheckedRole: return raw == m_chosen;
    default: return {};
    }
}

QHash<int, QByteArray> FocusChoiceModel::roleNames() const
{
    return {{RawRole, "raw"}, {TitleRole, "title"}, {CheckedRole, "checked"}};
}

} // namespace vessora::tracking

#include "moc_FocusChoiceModel.cpp"
