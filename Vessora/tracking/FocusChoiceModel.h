#pragma once

// The onboarding's focus choices in display order: each raw value, its text in the interface
// language and whether it is the chosen one.

#include "core/AppLanguage.h"
#include "core/ListModel.h"

#include <QtQml/qqmlregistration.h>

namespace vessora::tracking {

struct FocusChoiceRow {
    QString raw;
    QString title;
    bool checked = false;

    const QString &key() const { return raw; }
    friend bool operator==(const FocusChoiceRow &, const FocusChoiceRow &) = default;
    static const core::ListRoles<FocusChoiceRow> &roles();
};

class FocusChoiceModel : public VESSORA_LIST_MODEL(FocusChoiceRow) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by OnboardingController")
public:
    explicit FocusChoiceModel(QObject *parent = nullptr);

    void update(const QString &chosen, core::AppLanguage language);
};

} // namespace vessora::tracking
