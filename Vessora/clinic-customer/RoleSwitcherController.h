#pragma once

// The role switcher sheet: one card per clinic role in declaration order, the session's role
// marked active (guest without a session), and the switch that closes the sheet once the
// facade has taken the new session and refreshed.

#include "clinic-kit/ClinicScreenController.h"
#include "core/RowListModel.h"

namespace vessora::clinic_customer {

class RoleSwitcherController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Rows: key (raw role), titleKey, descriptionKey, active, identifier ("roleOption-" + raw).
    Q_PROPERTY(vessora::core::RowListModel *roles READ roles CONSTANT)

public:
    explicit RoleSwitcherController(QObject *parent = nullptr);

    core::RowListModel *roles() { return &m_roles; }

    // Switches to the role (a raw text; anything else does nothing) and then closes.
    QCoro::Task<> choose(QString role);
    Q_INVOKABLE void startChoose(const QString &role) { core::detach(choose(role)); }
    // Lowers the facade's role switcher flag and tells the presenter.
    Q_INVOKABLE void dismiss();

signals:
    void dismissed();

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    core::RowListModel m_roles;
};

} // namespace vessora::clinic_customer
