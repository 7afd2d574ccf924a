/*
 * Holds the calendar legend's rows as a list model. itemsFor builds the period, predicted,
 * optional fertile and note entries in one language. setItems swaps a new list in with a full
 * model reset.
 */
#include "tracking/CalendarLegendModel.h"

namespace vessora::tracking {

std::vector<LegendItem> CalendarLegendModel::itemsFor(bool hormonalContraception, core::AppLanguage language)
{
    const auto item = [language](const char *swatch, const char *key) {
        return LegendItem{QString::fromLatin1(swatch), core::localized(QString::fromLatin1(key), language)};
    };
    std::vector<LegendItem> items;
    items.push_back(item("period", QT_TRID_NOOP("calendar.legend.short_period")));
    items.push_back(item("predicted", QT_TRID_NOOP("calendar.legend.short_predicted")));
    if (!hormonalContraception)
        items.push_back(item("fertile", QT_TRID_NOOP("calendar.legend.short_fertile")));
    items.push_back(item("note", QT_TRID_NOOP("calendar.legend.short_note")));
    return items;
}

void CalendarLegendModel::setItems(std::vector<LegendItem> items)
{
    // Identical rows skip the reset, so the view keeps its delegates.
    if (items == m_items)
        return;
    const bool countChanges = items.size() != m_items.size();
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
    // count changes only when the fertile row appears or goes (3 rows against 4); a change to
    // captions alone resets the model without emitting countChanged.
    if (countChanges)
        emit countChanged();
}

int CalendarLegendModel::rowCount(const QModelIndex &parent) const
{
    // The model is flat, so any valid parent has no children.
    return parent.isValid() ? 0 : count();
}

QVariant CalendarLegendModel::data(const QModelIndex &index, int role) const
{
    // Invalid indexes and rows past the end yield an empty value.
    if (!index.isValid() || index.row() >= count())
        return {};
    const LegendItem &item = m_items[std::size_t(index.row())];
    if (role == SwatchRole)
        return item.swatch;
    if (role == CaptionRole)
        return item.caption;
    return {};
}

QHash<int, QByteArray> CalendarLegendModel::roleNames() const
{
    return {{SwatchRole, "swatch"}, {CaptionRole, "caption"}};
}

} // namespace vessora::tracking
