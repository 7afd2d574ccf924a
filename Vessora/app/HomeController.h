#pragma once

// The logic behind the home shell: it takes the run's clinic facade and navigator (built by the
// app) and, for each new shell, starts both as a new shell finds them (the Today tab, no clinic
// sheet raised, no tracker preview, no session until the stored one is read) and loads the stored
// clinic session; it gives the four-tab dock its titles in the interface language and tells the
// navigator when the staff shell replaces the customer tabs.
//
// Confined to the main thread. Every property notifies only when its value changes.

#include "clinic/ClinicServices.h"
#include "core/Navigator.h"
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
    // All set once, before the component completes (the store's property is the base's, made
    // required here).
    Q_PROPERTY(vessora::core::AppStore *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(vessora::clinic::ClinicServices *clinic READ clinic WRITE setClinic NOTIFY clinicChanged REQUIRED)
    Q_PROPERTY(vessora::core::Navigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged REQUIRED)
    // The dock's items: { id, title, icon, unselectedSymbol, selectedSymbol } in id order.
    Q_PROPERTY(QVariantList tabItems READ tabItems NOTIFY tabItemsChanged)
    // True once the stored session has been read and the first refresh has finished.
    Q_PROPERTY(bool bootstrapped READ bootstrapped NOTIFY bootstrappedChanged)

public:
    // For QML: the shell starts when the component completes.
    explicit HomeController(QObject *parent = nullptr);
    // For code and tests: starts the shell over the facade and the navigator at once. Call
    // bootstrap() yourself.
    HomeController(core::AppStore *store, clinic::ClinicServices *clinic, core::Navigator *navigator,
                   QObject *parent = nullptr);
    ~HomeController() override;

    clinic::ClinicServices *clinic() const { return m_clinic; }
    void setClinic(clinic::ClinicServices *clinic);

    core::Navigator *navigator() const { return m_navigator; }
    void setNavigator(core::Navigator *navigator);

    QVariantList tabItems() const { return m_tabItems; }
    bool bootstrapped() const { return m_bootstrapped; }

    // The dock's items with their titles in the language.
    static QVariantList tabItemsFor(core::AppLanguage language);

    // Reads the stored clinic session into the facade, then refreshes its lists. Stops quietly
    // when the controller or the facade is destroyed meanwhile.
    QCoro::Task<> bootstrap();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void clinicChanged();
    void navigatorChanged();
    void tabItemsChanged();
    void bootstrappedChanged();

private:
    void refresh() override { updateTabItems(); }
    void start();
    void updateTabItems();
    void updateShell();

    QPointer<clinic::ClinicServices> m_clinic;
    QPointer<core::Navigator> m_navigator;
    QVariantList m_tabItems;
    bool m_bootstrapped = false;
    bool m_started = false;
};

} // namespace vessora::app
