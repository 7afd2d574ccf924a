#pragma once

// The staff shell: which of its four tabs is shown, the tab bar's items in the interface
// language, and the name of the shown tab for the report coordinator ("StaffQueue",
// "StaffCustomers", "StaffOps", "StaffSupport").

#include "core/AppLanguage.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vessora::clinic_staff {

class StaffShellController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "vi" or "en", as AppStore.language gives it.
    Q_PROPERTY(QString language READ languageRaw WRITE setLanguageRaw NOTIFY languageChanged)
    Q_PROPERTY(int selectedTab READ selectedTab WRITE selectTab NOTIFY selectedTabChanged)
    Q_PROPERTY(QVariantList tabItems READ tabItems NOTIFY languageChanged)
    Q_PROPERTY(QString screenName READ screenName NOTIFY screenNameChanged)
public:
    explicit StaffShellController(QObject *parent = nullptr) : QObject(parent) {}

    static const QStringList &staffScreenNames();

    QString languageRaw() const { return core::rawValue(m_language); }
    void setLanguageRaw(const QString &raw);
    int selectedTab() const { return m_selectedTab; }
    // A tab id 0 to 3; anything else changes nothing.
    void selectTab(int tab);
    QVariantList tabItems() const;
    QString screenName() const { return m_screenName; }

    // The shell came on screen: names the shown tab.
    Q_INVOKABLE void appear();

signals:
    void languageChanged();
    void selectedTabChanged();
    void screenNameChanged();

private:
    void setScreenName(const QString &name);

    core::AppLanguage m_language = core::kDefaultLanguage;
    int m_selectedTab = 0;
    QString m_screenName;
};

} // namespace vessora::clinic_staff
