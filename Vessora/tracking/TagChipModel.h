#pragma once

// One row of chips of the daily log (flows, feel or body tags, or one further category): each
// chip's raw name, its text in the interface language, its icon, whether the draft holds it,
// and what its favourite menu offers. The controller tells it the current state with update().

#include "core/AppLanguage.h"
#include "tracking/LogVocabulary.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace vessora::tracking {

struct TagChipState {
    bool selected = false;
    bool favorite = false;
    bool pinEnabled = true; // the menu's button; unpinning is always possible
    friend bool operator==(const TagChipState &, const TagChipState &) = default;
};

class TagChipModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DailyLogController")
    Q_PROPERTY(int count READ count CONSTANT)
public:
    enum Role { RawRole = Qt::UserRole + 1, TitleRole, IconRole, SelectedRole, FavoriteRole, PinEnabledRole };

    enum class Kind { tag, flow };
    TagChipModel(Kind kind, std::vector<TagSpec> specs, QObject *parent = nullptr);

    // Reads every chip's state and text again; rows that changed notify.
    void update(core::AppLanguage language, const std::function<TagChipState(const QString &raw)> &state);

    int count() const { return int(m_specs.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    Kind m_kind;
    std::vector<TagSpec> m_specs;
    std::vector<QString> m_titles;
    std::vector<TagChipState> m_states;
};

} // namespace vessora::tracking
