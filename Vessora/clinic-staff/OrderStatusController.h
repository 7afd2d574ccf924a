#pragma once

// The package orders screen: one card per order with its status, session progress and price;
// staff also see the customer and the add-session and mark-completed actions. The header keys
// follow the viewer.

#include "clinic-kit/ClinicScreenController.h"
#include "clinic-staff/OrderProgress.h"
#include "core/ListModel.h"

#include <QtQml/qqmlregistration.h>

namespace vessora::clinic_staff {

// One order card.
struct OrderRow {
    QString key; // the order's id
    QString identifier; // "clinicOrder-" + id
    QString packageTitleKey;
    QString customerName; // staff only; empty otherwise
    QString statusKey;
    bool statusHighlighted = false;
    QString sessionsText;
    QString price;
    // The card as a screen reader reads it in one line: package, customer (staff only), status,
    // sessions done and price.
    QString spokenSummary;
    double fraction = 0; // the sessions done, 0 to 1
    bool canAddSession = false;
    bool showsMarkCompleted = false;
    friend bool operator==(const OrderRow &, const OrderRow &) = default;
    static const core::ListRoles<OrderRow> &roles();
};

class OrderStatusController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY headerChanged)
    Q_PROPERTY(QString subtitleKey READ subtitleKey NOTIFY headerChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY rowsChanged)
    Q_PROPERTY(vessora::core::ListModelBase *orders READ orders CONSTANT)
public:
    explicit OrderStatusController(QObject *parent = nullptr);

    QString titleKey() const;
    QString subtitleKey() const;
    bool empty() const { return m_orders.count() == 0; }
    core::ListModel<OrderRow> *orders() { return &m_orders; }

    Q_INVOKABLE void startAddSession(const QString &orderID);
    Q_INVOKABLE void startMarkCompleted(const QString &orderID);
    // Sends the change for the order as shown, then refreshes; a refusal changes nothing.
    QCoro::Task<> send(QString orderID, OrderChange change);

signals:
    void headerChanged();
    void rowsChanged();

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    std::optional<clinic::ClinicOrder> shownOrder(const QString &id) const;
    core::ListModel<OrderRow> m_orders;
};

} // namespace vessora::clinic_staff
