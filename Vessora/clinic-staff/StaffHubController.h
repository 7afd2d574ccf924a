#pragma once

// A staff hub (customers or operations): its title, the current role, and one row per staff
// screen saying how many records it holds. Rows carry the screen as a navigator destination,
// which the row's tap asks the navigator to open.

#include "clinic-kit/ClinicScreenController.h"
#include "core/Navigator.h"
#include "core/RowListModel.h"

#include <QtQml/qqmlregistration.h>

namespace vessora::clinic_staff {

class StaffHubController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    // "customers" or "ops".
    Q_PROPERTY(QString hub READ hub WRITE setHub NOTIFY hubChanged)
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY hubChanged)
    Q_PROPERTY(QString identifier READ identifier NOTIFY hubChanged)
    Q_PROPERTY(QString roleTitleKey READ roleTitleKey NOTIFY roleChanged)
    Q_PROPERTY(vessora::core::RowListModel *rows READ rows CONSTANT)
public:
    explicit StaffHubController(QObject *parent = nullptr);

    QString hub() const { return m_hub; }
    void setHub(const QString &hub);
    QString titleKey() const;
    QString identifier() const;
    QString roleTitleKey() const;
    vessora::core::RowListModel *rows() { return &m_rows; }

signals:
    void hubChanged();
    void roleChanged();

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    QString m_hub = QStringLiteral("customers");
    vessora::core::RowListModel m_rows;
};

} // namespace vessora::clinic_staff
