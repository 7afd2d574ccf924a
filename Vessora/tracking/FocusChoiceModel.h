#pragma once

// The onboarding's focus choices in display order: each raw value, its text in the interface
// language and whether it is the chosen one.

#include "core/AppLanguage.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace vessora::tracking {

class FocusChoiceModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by OnboardingController")
public:
    enum Role { RawRole = Qt::UserRole + 1, TitleRole, CheckedRole };

    using QAbstractListModel::QAbstractListModel;

    void update(const QString &chosen, core::AppLanguage language);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QString m_chosen;
    core::AppLanguage m_language = core::kDefaultLanguage;
};

} // namespace vessora::tracking
