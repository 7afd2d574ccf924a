#pragma once

// The staff shell: which of its four tabs is shown, the tab bar's items in the interface
// language, and the name of the shown tab for the report coordinator ("StaffQueue",
// "StaffCustomers", "StaffOps", "StaffSupport").

#include "core/ScreenController.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vessora::clinic_staff {

class StaffShellController : public vessora::core::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedTab READ selectedTab WRITE selectTab NOTIFY selectedTabChanged)
    Q_PROPERTY(QVariantList tabItems READ tabItems NOTIFY tabItemsChanged)
    Q_PROPERTY(QString screenName READ screenName NOTIFY screenNameChanged)
public:
    explicit StaffShellController(QObject *parent = nullptr) : ScreenController(parent) {}

    static const QStringList &staffScreenNames();

    int selectedTab() const { return m_selectedTab; }
    // A tab id 0 to 3; anything else changes nothing.
    void selectTab(int tab);
    QVariantList tabItems() const;
    QString screenName() const { return m_screenName; }

    // The shell came on screen: names the shown tab.
    Q_INVOKABLE void appear();

signals:
    void tabItemsChanged();
    void selectedTabChanged();
    void screenNameChanged();

protected:
    void retranslate() override { emit tabItemsChanged(); }

private:
    void setScreenName(const QString &name);

    int m_selectedTab = 0;
    QString m_screenName;
};

} // namespace vessora::clinic_staff
