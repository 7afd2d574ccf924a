#pragma once

// The package orders screen: one card per order with its status, session progress and price;
// staff also see the customer and the add-session and mark-completed actions. The header keys
// follow the viewer.

#include "clinic-kit/ClinicScreenController.h"
#include "clinic-staff/OrderProgress.h"
#include "core/RowListModel.h"

#include <QtQml/qqmlregistration.h>

namespace vessora::clinic_staff {

class OrderStatusController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY headerChanged)
    Q_PROPERTY(QString subtitleKey READ subtitleKey NOTIFY headerChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY rowsChanged)
    Q_PROPERTY(vessora::core::RowListModel *orders READ orders CONSTANT)
public:
    explicit OrderStatusController(QObject *parent = nullptr);

    QString titleKey() const;
    QString subtitleKey() const;
    bool empty() const { return m_orders.count() == 0; }
    vessora::core::RowListModel *orders() { return &m_orders; }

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
    vessora::core::RowListModel m_orders;
};

} // namespace vessora::clinic_staff
