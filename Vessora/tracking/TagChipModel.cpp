/*
 * Holds the chips of one daily log row. The constructor fixes the raw names and icons, and update
 * fills in the titles and the state of each chip.
 */
#include "tracking/TagChipModel.h"

namespace vessora::tracking {

const core::ListRoles<TagChipRow> &TagChipRow::roles()
{
    static const core::ListRoles<TagChipRow> table{
        {"raw", &TagChipRow::raw},
        {"title", &TagChipRow::title},
        {"icon", &TagChipRow::icon},
        {"selected", [](const TagChipRow &row) { return row.state.selected; }},
        {"favorite", [](const TagChipRow &row) { return row.state.favorite; }},
        {"pinEnabled", [](const TagChipRow &row) { return row.state.pinEnabled; }},
    };
    return table;
}

TagChipModel::TagChipModel(Kind kind, const std::vector<TagSpec> &specs, QObject *parent)
    : ListModel(parent)
    , m_kind(kind)
{
    QList<TagChipRow> rows;
    for (const TagSpec &spec : specs)
        rows.append({spec.raw, QString(), spec.icon, {}});
    setRows(std::move(rows));
}

void TagChipModel::update(core::AppLanguage language, const std::function<TagChipState(const QString &)> &state)
{
    QList<TagChipRow> next = rows();
    for (TagChipRow &row : next) {
        // Flow rows use the flow titles; any other kind uses the tag titles.
        row.title = m_kind == Kind::flow ? core::localizedFlow(row.raw, language) : core::localizedTag(row.raw, language);
        row.state = state(row.raw);
    }
    setRows(std::move(next));
}

} // namespace vessora::tracking

#include "moc_TagChipModel.cpp"
