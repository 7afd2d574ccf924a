#include "app/HomeController.h"

#include <QVariantMap>

#include <array>

namespace vessora::app {

using clinic::ClinicServices;

namespace {

struct HomeTabRow {
    const char *titleKey;
    const char *icon;
    const char *selectedSymbol;
    const char *screenName;
};

// In id order.
constexpr std::array<HomeTabRow, HomeController::kTabCount> kHomeTabs{{
    {"tab.today", "lumae-tab-today", "house.fill", "Today"},
    {"tab.calendar", "lumae-tab-calendar", "calendar", "Calendar"},
    {"tab.history", "lumae-tab-history", "chart.bar.fill", "History"},
    {"tab.settings", "lumae-tab-settings", "gearshape.fill", "Settings"},
}};

} // namespace

HomeController::HomeController(QObject *parent) : StoreScreenController(parent) {}

HomeController::HomeController(core::AppStore *store, ClinicServices *clinic, QObject *parent)
    : StoreScreenController(parent)
{
    setStore(store);
    setClinic(clinic);
    start();
}

HomeController::~HomeController() = default;

void HomeController::setClinic(ClinicServices *clinic)
{
    if (m_clinic == clinic)
        return;
    if (m_clinic)
        disconnect(m_clinic, nullptr, this, nullptr);
    m_clinic = clinic;
    if (m_clinic)
        connect(m_clinic, &ClinicServices::showsStaffShellChanged, this, &HomeController::updateShell);
    emit clinicChanged();
    updateShell();
}

void HomeController::componentComplete()
{
    if (m_started || !store() || !m_clinic)
        return;
    start();
    bootstrap();
}

void HomeController::start()
{
    if (!m_clinic)
        return;
    // The facade outlives the shells (one per unlock): each new shell finds it as it first was,
    // with nothing raised and no session until the bootstrap reads the stored one.
    m_clinic->setShowSignInSheet(false);
    m_clinic->setShowRoleSwitcher(false);
    m_clinic->setPreviewPersonalTracker(false);
    m_clinic->setSession(std::nullopt);
    m_started = true;
    updateShell();
    // The first render always shows the customer shell.
    reportCurrentTab();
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
    if (!m_bootstrapped) {
        m_bootstrapped = true;
        emit bootstrappedChanged();
    }
}

void HomeController::setTab(int tab)
{
    if (m_tab == tab)
        return;
    m_tab = tab;
    emit tabChanged();
    if (!m_showsStaffShell)
        reportCurrentTab();
}

QString HomeController::screenName(int tab)
{
    if (tab < 0 || tab >= kTabCount)
        return {};
    return QString::fromLatin1(kHomeTabs[std::size_t(tab)].screenName);
}

QVariantList HomeController::tabItemsFor(core::AppLanguage language)
{
    QVariantList items;
    for (int id = 0; id < kTabCount; ++id) {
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
    const bool staff = m_started && m_clinic && m_clinic->showsStaffShell();
    if (staff == m_showsStaffShell)
        return;
    m_showsStaffShell = staff;
    emit showsStaffShellChanged();
    // Back from the staff shell: the customer shell shows its tab again.
    if (!staff)
        reportCurrentTab();
}

void HomeController::reportCurrentTab()
{
    const QString name = screenName(m_tab);
    if (!name.isEmpty())
        emit screenNameReported(name);
}

} // namespace vessora::app

#include "moc_HomeController.cpp"
