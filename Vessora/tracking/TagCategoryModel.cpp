/*
 * Builds one row per further category, each with its own tag chip model as a child of this list.
 * update refreshes every chip model and localizes each title.
 */
#include "tracking/TagCategoryModel.h"

namespace vessora::tracking {

const core::ListRoles<TagCategoryRow> &TagCategoryRow::roles()
{
    static const core::ListRoles<TagCategoryRow> table{
        {"name", &TagCategoryRow::name},
        {"title", &TagCategoryRow::title},
        {"chips", &TagCategoryRow::chips},
    };
    return table;
}

TagCategoryModel::TagCategoryModel(QObject *parent)
    : ListModel(parent)
{
    QList<TagCategoryRow> rows;
    for (const TagCategory &category : vocabulary::extraCategories()) {
        std::vector<TagSpec> specs;
        for (const QString &tag : category.tags)
            specs.push_back({tag, {}});
        // The title stays empty and the chips carry no icon until update runs.
        rows.append({category.name, QString(), new TagChipModel(TagChipModel::Kind::tag, specs, this)});
    }
    setRows(std::move(rows));
}

void TagCategoryModel::update(core::AppLanguage language, const std::function<TagChipState(const QString &)> &state)
{
    QList<TagCategoryRow> next = rows();
    for (TagCategoryRow &row : next) {
        row.chips->update(language, state);
        row.title = core::localizedCategory(row.name, language);
    }
    // The chip pointers do not change, so a row compares different only when its title does.
    setRows(std::move(next));
}

} // namespace vessora::tracking

#include "moc_TagCategoryModel.cpp"
