/*
 * Lists one card per role and switches the session's role. refresh marks the viewer's current role
 * as selected and reruns on each sessionChanged. choose parses the raw text, awaits the switch and
 * then closes the sheet.
 */
#include "RoleSwitcherController.h"

namespace vessora::clinic_customer {

using clinic::ClinicRole;

const core::ListRoles<RoleOptionRow> &RoleOptionRow::roles()
{
    static const core::ListRoles<RoleOptionRow> table{
        {"key", &RoleOptionRow::key},
        {"titleKey", &RoleOptionRow::titleKey},
        {"descriptionKey", &RoleOptionRow::descriptionKey},
        {"selected", &RoleOptionRow::selected},
        {"identifier", &RoleOptionRow::identifier},
    };
    return table;
}

RoleSwitcherController::RoleSwitcherController(QObject *parent)
    : ClinicScreenController(parent)
{
    // Fills the cards before any facade is attached, so the list is never empty.
    refresh();
}

void RoleSwitcherController::attach(clinic::ClinicServices *clinic)
{
    connect(clinic, &clinic::ClinicServices::sessionChanged, this, &RoleSwitcherController::refresh);
}

void RoleSwitcherController::refresh()
{
    const ClinicRole active = viewerRole();
    QList<RoleOptionRow> rows;
    // The raw text serves both as the row key and inside the identifier, so passing a row's key to
    // choose parses back to the same role.
    for (const auto &[role, raw] : clinic::EnumInfo<ClinicRole>::cases) {
        const QString id = QString::fromLatin1(raw);
        rows.append({.key = id,
                     .titleKey = clinic::titleKey(role),
                     .descriptionKey = clinic::descriptionKey(role),
                     .selected = role == active,
                     .identifier = QStringLiteral("roleOption-") + id});
    }
    m_roles.setRows(std::move(rows));
}

QCoro::Task<> RoleSwitcherController::choose(QString role)
{
    QPointer<clinic::ClinicServices> services = clinic();
    const auto parsed = clinic::fromRawValue<ClinicRole>(role);
    // Unparsable text or a missing facade returns without switching and without closing.
    if (!services || !parsed)
        co_return;
    QPointer<RoleSwitcherController> self(this);
    co_await services->switchRole(*parsed);
    if (self)
        dismiss();
}

void RoleSwitcherController::dismiss()
{
    // Lowers the facade's flag before telling the presenter; without a facade only the signal is
    // sent.
    if (clinic())
        clinic()->setShowRoleSwitcher(false);
    emit dismissed();
}

} // namespace vessora::clinic_customer

#include "moc_RoleSwitcherController.cpp"
