#include "tracking/TagCategoryModel.h"

namespace vessora::tracking {

TagCategoryModel::TagCategoryModel(QObject *parent)
    : QAbstractListModel(parent)
{
    for (const TagCategory &category : vocabulary::extraCategories()) {
        std::vector<TagSpec> specs;
        for (const QString &tag : category.tags)
            specs.push_back({tag, {}});
        m_chips.push_back(new TagChipModel(TagChipModel::Kind::tag, std::move(specs), this));
        m_titles.emplace_back();
    }
}

void TagCategoryModel::update(core::AppLanguage language, const std::function<TagChipState(const QString &)> &state)
{
    const auto &categories = vocabulary::extraCategories();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        m_chips[i]->update(language, state);
        QString title = core::localizedCategory(categories[i].name, language);
        if (title == m_titles[i])
            continue;
        m_titles[i] = std::move(title);
        const QModelIndex at = index(int(i));
        emit dataChanged(at, at, {TitleRole});
    }
}

int TagCategoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_chips.size());
}

QVariant TagCategoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::size_t row = std::size_t(index.row());
    switch (role) {
    case NameRole: return vocabulary::extraCategories()[row].name;
    case TitleRole: return m_titles[row];
    case ChipsRole: return QVariant::fromValue<QObject *>(m_chips[row]);
    default: return {};
    }
}

QHash<int, QByteArray> TagCategoryModel::roleNames() const
{
    return {{NameRole, "name"}, {TitleRole, "title"}, {ChipsRole, "chips"}};
}

} // namespace vessora::tracking

#include "moc_TagCategoryModel.cpp"
