#pragma once

// The staff shell's tab bar: its four items in the interface language. Which tab shows is the
// navigator's.

#include "core/AppLanguage.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vessora::clinic_staff {

class StaffShellController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "vi" or "en", as AppStore.language gives it.
    Q_PROPERTY(QString language READ languageRaw WRITE setLanguageRaw NOTIFY languageChanged)
    Q_PROPERTY(QVariantList tabItems READ tabItems NOTIFY languageChanged)
public:
    explicit StaffShellController(QObject *parent = nullptr) : QObject(parent) {}

    QString languageRaw() const { return core::rawValue(m_language); }
    void setLanguageRaw(const QString &raw);
    QVariantList tabItems() const;

signals:
    void languageChanged();

private:
    core::AppLanguage m_language = core::kDefaultLanguage;
};

} // namespace vessora::clinic_staff
