#include "tracking/FocusChoiceModel.h"

namespace vessora::tracking {

const QStringList &FocusChoiceModel::choices()
{
    static const QStringList values{QStringLiteral("Track cycles"), QStringLiteral("Monitor irregular cycles"),
                                    QStringLiteral("Just exploring")};
    return values;
}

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
    return parent.isValid() ? 0 : int(choices().size());
}

QVariant FocusChoiceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const QString &raw = choices().at(index.row());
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
