#pragma once

// One row of chips of the daily log (flows, feel or body tags, or one further category): each
// chip's raw name, its text in the interface language, its icon, whether the draft holds it,
// and what its favourite menu offers. The controller tells it the current state with update().

#include "core/AppLanguage.h"
#include "core/ListModel.h"
#include "tracking/LogVocabulary.h"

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

struct TagChipRow {
    QString raw;
    QString title;
    QString icon;
    TagChipState state;

    const QString &key() const { return raw; }
    friend bool operator==(const TagChipRow &, const TagChipRow &) = default;
    static const core::ListRoles<TagChipRow> &roles();
};

class TagChipModel : public VESSORA_LIST_MODEL(TagChipRow) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DailyLogController")
public:
    enum class Kind { tag, flow };
    TagChipModel(Kind kind, const std::vector<TagSpec> &specs, QObject *parent = nullptr);

    // Reads every chip's state and text again; rows that changed notify.
    void update(core::AppLanguage language, const std::function<TagChipState(const QString &raw)> &state);

private:
    Kind m_kind;
};

} // namespace vessora::tracking
