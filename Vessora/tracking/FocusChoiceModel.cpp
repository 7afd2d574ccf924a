/*
 * Lists the focus choices with their localized titles and which one is chosen. The constructor
 * fills the rows in the default language with nothing chosen, and update rebuilds every row for a
 * new choice or language.
 */
#include "tracking/FocusChoiceModel.h"

#include "core/ProfileChoices.h"

namespace vessora::tracking {

const core::ListRoles<FocusChoiceRow> &FocusChoiceRow::roles()
{
    static const core::ListRoles<FocusChoiceRow> table{
        {"raw", &FocusChoiceRow::raw},
        {"title", &FocusChoiceRow::title},
        {"checked", &FocusChoiceRow::checked},
    };
    return table;
}

FocusChoiceModel::FocusChoiceModel(QObject *parent) : ListModel(parent)
{
    update(QString(), core::kDefaultLanguage);
}

void FocusChoiceModel::update(const QString &chosen, core::AppLanguage language)
{
    QList<FocusChoiceRow> rows;
    for (const QString &raw : core::focusChoices())
        rows.append({raw, core::localizedFocus(raw, language), raw == chosen});
    setRows(std::move(rows));
}

} // namespace vessora::tracking

#include "moc_FocusChoiceModel.cpp"
