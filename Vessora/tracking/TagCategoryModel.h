#pragma once

// The further categories of the daily log, in order: each category's name in the interface
// language and its chips.

#include "tracking/TagChipModel.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vessora::tracking {

class TagCategoryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DailyLogController")
public:
    enum Role { NameRole = Qt::UserRole + 1, TitleRole, ChipsRole };

    explicit TagCategoryModel(QObject *parent = nullptr);

    void update(core::AppLanguage language, const std::function<TagChipState(const QString &raw)> &state);
    TagChipModel *chips(int row) const { return m_chips[std::size_t(row)]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<QString> m_titles;
    std::vector<TagChipModel *> m_chips; // children of this model
};

} // namespace vessora::tracking
