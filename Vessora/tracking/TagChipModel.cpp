#include "tracking/TagChipModel.h"

namespace vessora::tracking {

TagChipModel::TagChipModel(Kind kind, std::vector<TagSpec> specs, QObject *parent)
    : QAbstractListModel(parent)
    , m_kind(kind)
    , m_specs(std::move(specs))
    , m_titles(m_specs.size())
    , m_states(m_specs.size())
{
}

void TagChipModel::update(core::AppLanguage language, const std::function<TagChipState(const QString &)> &state)
{
    for (std::size_t i = 0; i < m_specs.size(); ++i) {
        const QString &raw = m_specs[i].raw;
        QString title = m_kind == Kind::flow ? core::localizedFlow(raw, language) : core::localizedTag(raw, language);
        TagChipState next = state(raw);
        if (title == m_titles[i] && next == m_states[i])
            continue;
        m_titles[i] = std::move(title);
        m_states[i] = next;
        const QModelIndex at = index(int(i));
        emit dataChanged(at, at);
    }
}

int TagChipModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant TagChipModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const std::size_t row = std::size_t(index.row());
    switch (role) {
    case RawRole: return m_specs[row].raw;
    case TitleRole: return m_titles[row];
    case IconRole: return m_specs[row].icon;
    case SelectedRole: return m_states[row].selected;
    case FavoriteRole: return m_states[row].favorite;
    case PinEnabledRole: return m_states[row].pinEnabled;
    default: return {};
    }
}

QHash<int, QByteArray> TagChipModel::roleNames() const
{
    return {{RawRole, "raw"},           {TitleRole, "title"},       {IconRole, "icon"},
            {SelectedRole, "selected"}, {FavoriteRole, "favorite"}, {PinEnabledRole, "pinEnabled"}};
}

} // namespace vessora::tracking

#include "moc_TagChipModel.cpp"
