#pragma once

// The further categories of the daily log, in order: each category's name in the interface
// language and its chips.

#include "tracking/TagChipModel.h"

#include <QtQml/qqmlregistration.h>

namespace vessora::tracking {

struct TagCategoryRow {
    QString name;
    QString title;
    TagChipModel *chips = nullptr; // a child of the list

    const QString &key() const { return name; }
    friend bool operator==(const TagCategoryRow &, const TagCategoryRow &) = default;
    static const core::ListRoles<TagCategoryRow> &roles();
};

class TagCategoryModel : public VESSORA_LIST_MODEL(TagCategoryRow) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DailyLogController")
public:
    explicit TagCategoryModel(QObject *parent = nullptr);

    void update(core::AppLanguage language, const std::function<TagChipState(const QString &raw)> &state);
    TagChipModel *chips(int row) const { return at(row).chips; }
};

} // namespace vessora::tracking
