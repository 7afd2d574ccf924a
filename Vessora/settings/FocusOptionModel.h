#pragma once

// The settings' focus choices in the order offered: each raw value (role "raw") and its text in
// the interface language (role "title"). The rows themselves never change; a new language renews
// every text at once, as a reset. A picker over the model keeps its chosen row through it (it
// falls back to its first row only when handed another model), and measures its widest text
// again (which it does on a reset, not when single rows change).

#include "core/AppLanguage.h"
#include "core/ListModel.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vessora::settings {

struct FocusOptionRow {
    QString raw;
    QString title;
};

class FocusOptionModel : public vessora::core::ListModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SettingsController")
public:
    enum Role { RawRole = Qt::UserRole + 1, TitleRole };

    explicit FocusOptionModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const FocusOptionRow &at(int index) const { return m_rows.at(index); }
    // The texts in `language`; nothing is said when they are the ones shown.
    void update(core::AppLanguage language);

private:
    QList<FocusOptionRow> m_rows;
};

} // namespace vessora::settings
