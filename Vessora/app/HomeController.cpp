/*
 * Drives the home shell over a clinic facade and navigator that outlive it. start resets both to a
 * new shell's state and marks the controller started. bootstrap then reads the stored session into
 * the facade and refreshes it. From then on, updateShell passes the facade's staff-shell flag to
 * the navigator. Under QML, start waits for componentComplete with the store, clinic and navigator
 * all set; the code constructor starts at once and leaves bootstrap to the caller.
 */
#include "app/HomeController.h"

#include <QVariantMap>

#include <array>

namespace vessora::app {

using clinic::ClinicServices;

namespace {

// One dock tab: its translation key, icon name and selected symbol; tabItemsFor always gives a
// null unselected symbol.
struct HomeTabRow {
    const char *titleKey;
    const char *icon;
    const char *selectedSymbol;
};

// In id order.
constexpr std::array<HomeTabRow, core::Navigator::kTabCount> kHomeTabs{{
    {"tab.today", "lumae-tab-today", "house.fill"},
    {"tab.calendar", "lumae-tab-calendar", "calendar"},
    {"tab.history", "lumae-tab-history", "chart.bar.fill"},
    {"tab.settings", "lumae-tab-settings", "gearshape.fill"},
}};

} // namespace

HomeController::HomeController(QObject *parent) : StoreScreenController(parent) {}

HomeController::HomeController(core::AppStore *store, ClinicServices *clinic, core::Navigator *navigator,
                               QObject *parent)
    : StoreScreenController(parent)
{
    setStore(store);
    setClinic(clinic);
    setNavigator(navigator);
    start();
}

HomeController::~HomeController() = default;

void HomeController::setClinic(ClinicServices *clinic)
{
    if (m_clinic == clinic)
        return;
    // Cuts every connection from the old facade to this controller, so a replaced facade's
    // staff-shell changes stop reaching updateShell.
    if (m_clinic)
        disconnect(m_clinic, nullptr, this, nullptr);
    m_clinic = clinic;
    if (m_clinic)
        connect(m_clinic, &ClinicServices::showsStaffShellChanged, this, &HomeController::updateShell);
    emit clinicChanged();
    updateShell();
}

void HomeController::setNavigator(core::Navigator *navigator)
{
    if (m_navigator == navigator)
        return;
    m_navigator = navigator;
    emit navigatorChanged();
    updateShell();
}

void HomeController::componentComplete()
{
    // m_started keeps a completion after the code constructor, or a repeated one, from resetting
    // the navigator and bootstrapping again.
    if (m_started || !store() || !m_clinic || !m_navigator)
        return;
    start();
    bootstrap();
}

void HomeController::start()
{
    if (!m_clinic || !m_navigator)
        return;
    // The facade and the navigator outlive the shells (one per unlock): each new shell finds
    // them as they first were, on the Today tab with nothing raised and no session until the
    // bootstrap reads the stored one. The first render always shows the customer shell.
    m_navigator->startHome();
    m_clinic->setPreviewPersonalTracker(false);
    m_clinic->setSession(std::nullopt);
    m_started = true;
    updateShell();
}

QCoro::Task<> HomeController::bootstrap()
{
    QPointer<HomeController> self(this);
    QPointer<ClinicServices> clinic(m_clinic);
    if (!clinic)
        co_return;
    auto session = co_await clinic->repository().currentSession();
    if (!self || !clinic)
        co_return;
    clinic->setSession(std::move(session));
    co_await clinic->refresh();
    if (!self)
        co_return;
    // A later bootstrap leaves the flag true without notifying again.
    if (!m_bootstrapped) {
        m_bootstrapped = true;
        emit bootstrappedChanged();
    }
}

QVariantList HomeController::tabItemsFor(core::AppLanguage language)
{
    QVariantList items;
    for (int id = 0; id < core::Navigator::kTabCount; ++id) {
        const HomeTabRow &row = kHomeTabs[std::size_t(id)];
        items.append(QVariantMap{
            {QStringLiteral("id"), id},
            {QStringLiteral("title"), core::localized(QString::fromLatin1(row.titleKey), language)},
            {QStringLiteral("icon"), QString::fromLatin1(row.icon)},
            {QStringLiteral("unselectedSymbol"), QVariant()},
            {QStringLiteral("selectedSymbol"), QString::fromLatin1(row.selectedSymbol)},
        });
    }
    return items;
}

void HomeController::updateTabItems()
{
    assign(m_tabItems, tabItemsFor(language()), &HomeController::tabItemsChanged);
}

void HomeController::updateShell()
{
    // Until start has run, the navigator's staff-shell flag is left alone, so setters called
    // during QML property setup cannot set it ahead of the reset.
    if (m_started && m_navigator)
        m_navigator->setShowsStaffShell(m_clinic && m_clinic->showsStaffShell());
}

} // namespace vessora::app

#include "moc_HomeController.cpp"
