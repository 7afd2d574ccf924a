/*
 * Builds the staff hub's rows from two fixed tables, one for the customers hub and one for the
 * operations hub. Each table row pairs a symbol, two text keys, a StaffScreen and a count read
 * from the clinic facade. refresh() picks the table by m_hub, localizes the title and a counted
 * subtitle, and replaces the whole list model. It runs at construction, when setHub accepts a new
 * hub, and on every facade signal attach() connects.
 */
#include "clinic-staff/StaffHubController.h"

namespace vessora::clinic_staff {

using namespace vessora::clinic;

namespace {

// A fixed description of one hub row. Only `count` is evaluated against the facade on each
// refresh, so the numbers follow the data while the rest stays fixed.
struct HubRow {
    const char *symbol;
    const char *titleKey;
    const char *subtitleKey;
    StaffScreen::Screen screen;
    const char *identifier;
    std::function<int(const ClinicServices &)> count;
};

// The table is a function-local static: it is built on the first call and returned by reference,
// so refresh() iterates it without copying. Each count here is the plain size of its facade list.
const QList<HubRow> &customersRows()
{
    static const QList<HubRow> rows = {
        {"person.text.rectangle", QT_TRID_NOOP("clinic.crm.nav_title"), QT_TRID_NOOP("clinic.crm.hub_subtitle"),
         StaffScreen::CustomerStatus, "staffOpenCustomerStatus",
         [](const ClinicServices &c) { return int(c.customers().size()); }},
        {"doc.badge.plus", QT_TRID_NOOP("clinic.prereg.nav_title"), QT_TRID_NOOP("clinic.prereg.hub_subtitle"),
         StaffScreen::PreRegistration, "staffOpenPreReg",
         [](const ClinicServices &c) { return int(c.preRegistrations().size()); }},
        {"text.book.closed", QT_TRID_NOOP("clinic.history.nav_title"), QT_TRID_NOOP("clinic.history.hub_subtitle"),
         StaffScreen::VisitHistory, "staffOpenVisitHistory",
         [](const ClinicServices &c) { return int(c.visitHistory().size()); }},
        {"heart.text.clipboard", QT_TRID_NOOP("clinic.daily.nav_title"), QT_TRID_NOOP("clinic.daily.hub_subtitle"),
         StaffScreen::DailyStatus, "staffOpenDailyReview",
         [](const ClinicServices &c) { return int(c.dailyCheckIns().size()); }},
    };
    return rows;
}

const QList<HubRow> &opsRows()
{
    static const QList<HubRow> rows = {
        {"bag.badge.checkmark", QT_TRID_NOOP("clinic.order.nav_title"), QT_TRID_NOOP("clinic.order.hub_subtitle"),
         StaffScreen::Orders, "staffOpenOrders", [](const ClinicServices &c) { return int(c.orders().size()); }},
        {"hands.and.sparkles", QT_TRID_NOOP("clinic.care.nav_title"), QT_TRID_NOOP("clinic.care.hub_subtitle"),
         StaffScreen::Care, "staffOpenCare", [](const ClinicServices &c) { return int(c.carePlans().size()); }},
        {"bell.badge.waveform", QT_TRID_NOOP("clinic.reminder.nav_title"), QT_TRID_NOOP("clinic.reminder.hub_subtitle"),
         StaffScreen::Reminders, "staffOpenReminders",
         [](const ClinicServices &c) {
             // Reminders count only the ones not completed, unlike the other rows, which count
             // every record. For example, three reminders with one completed give 2.
             int open = 0;
             for (const ClinicReminder &r : c.reminders())
                 if (!r.completed)
                     ++open;
             return open;
         }},
    };
    return rows;
}

} // namespace

// The role names QML reads, each bound to the HubEntryRow member that supplies it.
const core::ListRoles<HubEntryRow> &HubEntryRow::roles()
{
    static const core::ListRoles<HubEntryRow> table{
        {"key", &HubEntryRow::key},
        {"identifier", &HubEntryRow::identifier},
        {"symbol", &HubEntryRow::symbol},
        {"title", &HubEntryRow::title},
        {"subtitle", &HubEntryRow::subtitle},
        {"screen", &HubEntryRow::screen},
    };
    return table;
}

StaffHubController::StaffHubController(QObject *parent)
    : ClinicScreenController(parent)
    , m_rows(this)
{
    // Fills the rows at once for the default "customers" hub. While clinic() is null, every count
    // falls back to 0.
    refresh();
}

void StaffHubController::setHub(const QString &hub)
{
    // Ignores a repeat of the current hub and any text other than "customers" or "ops". An unknown
    // value therefore leaves the hub, the signal and the rows untouched.
    if (hub == m_hub || (hub != QLatin1String("customers") && hub != QLatin1String("ops")))
        return;
    m_hub = hub;
    // hubChanged is also the notify signal of titleKey and identifier, so all three update before
    // the rows are rebuilt.
    emit hubChanged();
    refresh();
}

QString StaffHubController::titleKey() const
{
    // Any hub other than "ops" gives the customers key; setHub keeps m_hub to these two values.
    return m_hub == QLatin1String("ops") ? QStringLiteral("staff.tab.ops") : QStringLiteral("staff.tab.customers");
}

QString StaffHubController::identifier() const
{
    return m_hub == QLatin1String("ops") ? QStringLiteral("staffOpsHubScreen") : QStringLiteral("staffCustomersHubScreen");
}

QString StaffHubController::roleTitleKey() const
{
    return clinic::titleKey(viewerRole());
}

void StaffHubController::attach(ClinicServices *clinic)
{
    // Connects the session and every list the hub rows count. Any one change rebuilds all rows of
    // the current hub.
    for (auto signal : {&ClinicServices::sessionChanged, &ClinicServices::customersChanged,
                        &ClinicServices::preRegistrationsChanged, &ClinicServices::visitHistoryChanged,
                        &ClinicServices::dailyCheckInsChanged, &ClinicServices::ordersChanged,
                        &ClinicServices::carePlansChanged, &ClinicServices::remindersChanged})
        connect(clinic, signal, this, &StaffHubController::refresh);
}

void StaffHubController::refresh()
{
    // roleChanged is emitted on every refresh, including after sessionChanged, so roleTitleKey is
    // read again each time.
    emit roleChanged();
    QList<HubEntryRow> rows;
    const ClinicServices *services = clinic();
    for (const HubRow &row : m_hub == QLatin1String("ops") ? opsRows() : customersRows()) {
        // With no facade the count is 0, and the subtitle is built for zero.
        const int count = services ? row.count(*services) : 0;
        // key and identifier both take the row's identifier text. The subtitle is localized with
        // the count, e.g. 5 pre-registrations pass 5 to localizedCount.
        rows.append({.key = QLatin1String(row.identifier),
                     .identifier = QLatin1String(row.identifier),
                     .symbol = QLatin1String(row.symbol),
                     .title = core::localized(QLatin1String(row.titleKey), language()),
                     .subtitle = core::localizedCount(QLatin1String(row.subtitleKey), language(), count),
                     .screen = int(row.screen)});
    }
    // The model receives the whole new list in one call.
    m_rows.setRows(std::move(rows));
}

} // namespace vessora::clinic_staff

#include "moc_StaffHubController.cpp"
