#pragma once

// The role switcher sheet: one card per clinic role in declaration order, the session's role
// marked active (guest without a session), and the switch that closes the sheet once the
// facade has taken the new session and refreshed.

#include "clinic-kit/ClinicScreenController.h"
#include "core/ListModel.h"

namespace vessora::clinic_customer {

// One role card of the switcher.
struct RoleOptionRow {
    QString key; // the raw role
    QString titleKey;
    QString descriptionKey;
    bool selected = false; // the session's role
    QString identifier;    // "roleOption-" + raw role
    friend bool operator==(const RoleOptionRow &, const RoleOptionRow &) = default;
    static const core::ListRoles<RoleOptionRow> &roles();
};

class RoleSwitcherController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vessora::core::ListModelBase *roles READ roles CONSTANT)

public:
    explicit RoleSwitcherController(QObject *parent = nullptr);

    core::ListModel<RoleOptionRow> *roles() { return &m_roles; }

    // Switches to the role (a raw text; anything else does nothing) and then closes.
    QCoro::Task<> choose(QString role);
    Q_INVOKABLE void startChoose(const QString &role) { core::detach(choose(role)); }
    // Tells the presenter to close the sheet (which lowers the navigator's flag).
    Q_INVOKABLE void dismiss();

signals:
    void dismissed();

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    core::ListModel<RoleOptionRow> m_roles;
};

} // namespace vessora::clinic_customer
