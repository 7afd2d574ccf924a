#pragma once

// The legend under the calendar grid: period, predicted, fertile (only without hormonal
// contraception) and note, each a swatch kind and a caption in the interface language.

#include "core/AppLanguage.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vessora::tracking {

struct LegendItem {
    QString swatch; // "period", "predicted", "fertile", "note"
    QString caption;
    friend bool operator==(const LegendItem &, const LegendItem &) = default;
};

class CalendarLegendModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by CalendarController")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { SwatchRole = Qt::UserRole + 1, CaptionRole };

    using QAbstractListModel::QAbstractListModel;

    static std::vector<LegendItem> itemsFor(bool hormonalContraception, core::AppLanguage language);
    void setItems(std::vector<LegendItem> items);
    int count() const { return int(m_items.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<LegendItem> m_items;
};

} // namespace vessora::tracking
