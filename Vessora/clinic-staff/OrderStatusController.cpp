/*
 * Keeps the order cards in step with the clinic's orders and the viewer. refresh rebuilds every
 * row on each ordersChanged (wired in attach) and staffViewerChanged. The staff actions look the
 * order up again in the current list and recheck that it allows the action. They then run send
 * detached, and send awaits updateOrderProgress and drops its result, so cards change only through
 * a later ordersChanged.
 */
#include "clinic-staff/OrderStatusController.h"

#include "core/TextPreview.h"

namespace vessora::clinic_staff {

using namespace vessora::clinic;

const core::ListRoles<OrderRow> &OrderRow::roles()
{
    static const core::ListRoles<OrderRow> table{
        {"key", &OrderRow::key},
        {"identifier", &OrderRow::identifier},
        {"packageTitleKey", &OrderRow::packageTitleKey},
        {"customerName", &OrderRow::customerName},
        {"statusKey", &OrderRow::statusKey},
        {"statusHighlighted", &OrderRow::statusHighlighted},
        {"sessionsText", &OrderRow::sessionsText},
        {"price", &OrderRow::price},
        {"spokenSummary", &OrderRow::spokenSummary},
        {"fraction", &OrderRow::fraction},
        {"canAddSession", &OrderRow::canAddSession},
        {"showsMarkCompleted", &OrderRow::showsMarkCompleted},
    };
    return table;
}

OrderStatusController::OrderStatusController(QObject *parent)
    : ClinicScreenController(parent)
    , m_orders(this)
{
    // empty is derived from the row count, so each count change notifies it.
    connect(&m_orders, &vessora::core::ListModelBase::countChanged, this, &OrderStatusController::rowsChanged);
    // A viewer change switches the header keys and whether rows carry the customer name, so both
    // are refreshed.
    connect(this, &ClinicScreenController::staffViewerChanged, this, &OrderStatusController::headerChanged);
    connect(this, &ClinicScreenController::staffViewerChanged, this, &OrderStatusController::refresh);
}

QString OrderStatusController::titleKey() const
{
    return staffViewer() ? QStringLiteral("clinic.order.staff_title") : QStringLiteral("clinic.order.title");
}

QString OrderStatusController::subtitleKey() const
{
    return staffViewer() ? QStringLiteral("clinic.order.staff_subtitle") : QStringLiteral("clinic.order.subtitle");
}

void OrderStatusController::attach(ClinicServices *clinic)
{
    connect(clinic, &ClinicServices::ordersChanged, this, &OrderStatusController::refresh);
}

void OrderStatusController::refresh()
{
    QList<OrderRow> rows;
    // With no clinic attached the list is emptied.
    if (clinic()) {
        const bool staff = staffViewer();
        for (const ClinicOrder &o : clinic()->orders()) {
            const QString sessions = core::localizedFormat(QStringLiteral("clinic.order.sessions_progress"),
                                                           language(), o.completedSessions, o.totalSessions);
            // The spoken line is built in card order: package, customer for staff only, status,
            // sessions, then price, and joined with ", ".
            QStringList spoken{core::localized(o.packageTitleKey, language())};
            if (staff)
                spoken << core::previewText(o.customerName, core::kNameTextLimits);
            spoken << core::localized(labelKey(o.status), language()) << sessions << o.priceDisplay;
            // Highlighted for inProgress and completed. The mark-completed action is hidden once
            // the order is completed.
            rows.append({.key = o.id,
                         .identifier = QStringLiteral("clinicOrder-") + o.id,
                         .packageTitleKey = o.packageTitleKey,
                         .customerName = staff ? core::previewText(o.customerName, core::kNameTextLimits) : QString(),
                         .statusKey = labelKey(o.status),
                         .statusHighlighted = o.status == OrderStatus::inProgress || o.status == OrderStatus::completed,
                         .sessionsText = sessions,
                         .price = o.priceDisplay,
                         .spokenSummary = spoken.join(QStringLiteral(", ")),
                         .fraction = orderProgressFraction(o.completedSessions, o.totalSessions),
                         .canAddSession = canAddSession(o),
                         .showsMarkCompleted = o.status != OrderStatus::completed});
        }
    }
    m_orders.setRows(std::move(rows));
}

std::optional<ClinicOrder> OrderStatusController::shownOrder(const QString &id) const
{
    // Returns a copy of the order as the clinic lists it now, so the change is computed from
    // current counts; an unknown id gives nullopt.
    if (clinic())
        for (const ClinicOrder &o : clinic()->orders())
            if (o.id == id)
                return o;
    return std::nullopt;
}

void OrderStatusController::startAddSession(const QString &orderID)
{
    const auto order = shownOrder(orderID);
    // Rechecks against current data, since the tapped card may be older than the store.
    if (order && canAddSession(*order))
        core::detach(send(orderID, addSessionChange(*order)));
}

void OrderStatusController::startMarkCompleted(const QString &orderID)
{
    const auto order = shownOrder(orderID);
    // Orders already completed send nothing.
    if (order && order->status != OrderStatus::completed)
        core::detach(send(orderID, markCompletedChange(*order)));
}

QCoro::Task<> OrderStatusController::send(QString orderID, OrderChange change)
{
    QPointer<ClinicServices> services = clinic();
    // Returns without sending when no clinic is attached.
    if (!services)
        co_return;
    // The result is discarded, so neither success nor refusal is reported to the screen.
    const auto ignored = co_await services->updateOrderProgress(orderID, change.status, change.completedSessions);
    Q_UNUSED(ignored);
}

} // namespace vessora::clinic_staff

#include "moc_OrderStatusController.cpp"
