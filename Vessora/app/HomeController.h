#pragma once

// The logic behind the home shell: it takes the run's clinic facade (built by the app) and, for
// each new shell, starts it as a new shell finds it (no sheet raised, no tracker preview, no
// session until the stored one is read) and loads the stored clinic session; it keeps the
// selected tab of the four-tab dock with its titles in the interface language, says when the
// staff shell replaces the customer tabs, and reports the screen name of the tab the user is on
// whenever the customer shell shows or its tab changes.
//
// Confined to the main thread. Every property notifies only when its value changes.

#include "clinic/ClinicServices.h"
#include "core/StoreScreenController.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

namespace vessora::app {

class HomeController : public vessora::core::StoreScreenController, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Both set once, before the component completes (the store's property is the base's, made
    // required here).
    Q_PROPERTY(vessora::core::AppStore *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(vessora::clinic::ClinicServices *clinic READ clinic WRITE setClinic NOTIFY clinicChanged REQUIRED)
    // The selected tab id; any other value than 0 … 3 shows the settings tab and reports nothing.
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
    // The dock's items: { id, title, icon, unselectedSymbol, selectedSymbol } in id order.
    Q_PROPERTY(QVariantList tabItems READ tabItems NOTIFY tabItemsChanged)
    Q_PROPERTY(bool showsStaffShell READ showsStaffShell NOTIFY showsStaffShellChanged)
    // True once the stored session has been read and the first refresh has finished.
    Q_PROPERTY(bool bootstrapped READ bootstrapped NOTIFY bootstrappedChanged)

public:
    static constexpr int kTabCount = 4;

    // For QML: the shell starts when the component completes.
    explicit HomeController(QObject *parent = nullptr);
    // For code and tests: starts the shell over the facade at once. Call bootstrap() yourself.
    HomeController(core::AppStore *store, clinic::ClinicServices *clinic, QObject *parent = nullptr);
    ~HomeController() override;

    clinic::ClinicServices *clinic() const { return m_clinic; }
    void setClinic(clinic::ClinicServices *clinic);

    int tab() const { return m_tab; }
    void setTab(int tab);
    QVariantList tabItems() const { return m_tabItems; }
    bool showsStaffShell() const { return m_showsStaffShell; }
    bool bootstrapped() const { return m_bootstrapped; }

    // The screen name of a tab id ("Today", "Calendar", "History", "Settings"), or an empty text
    // for any other value.
    static QString screenName(int tab);
    // The dock's items with their titles in the language.
    static QVariantList tabItemsFor(core::AppLanguage language);

    // Reads the stored clinic session into the facade, then refreshes its lists. Stops quietly
    // when the controller or the facade is destroyed meanwhile.
    QCoro::Task<> bootstrap();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void clinicChanged();
    void tabChanged();
    void tabItemsChanged();
    void showsStaffShellChanged();
    void bootstrappedChanged();
    // The name of the screen the user now sees, for the report coordinator.
    void screenNameReported(const QString &name);

private:
    void refresh() override { updateTabItems(); }
    void start();
    void updateTabItems();
    void updateShell();
    void reportCurrentTab();

    QPointer<clinic::ClinicServices> m_clinic;
    int m_tab = 0;
    QVariantList m_tabItems;
    bool m_showsStaffShell = false;
    bool m_bootstrapped = false;
    bool m_started = false;
};

} // namespace vessora::app
