#include "RoleSwitcherController.h"

namespace vessora::clinic_customer {

using clinic::ClinicRole;

RoleSwitcherController::RoleSwitcherController(QObject *parent)
    : ClinicScreenController(parent)
    , m_roles({QStringLiteral("key"), QStringLiteral("titleKey"), QStringLiteral("descriptionKey"),
               QStringLiteral("active"), QStringLiteral("identifier")})
{
    refresh();
}

void RoleSwitcherController::attach(clinic::ClinicServices *clinic)
{
    connect(clinic, &clinic::ClinicServices::sessionChanged, this, &RoleSwitcherController::refresh);
}

void RoleSwitcherController::refresh()
{
    const ClinicRole active = viewerRole();
    QList<QVariantMap> rows;
    for (const auto &[role, raw] : clinic::EnumInfo<ClinicRole>::cases) {
        const QString id = QString::fromLatin1(raw);
        rows.append({{QStringLiteral("key"), id},
                     {QStringLiteral("titleKey"), clinic::titleKey(role)},
                     {QStringLiteral("descriptionKey"), clinic::descriptionKey(role)},
                     {QStringLiteral("active"), role == active},
                     {QStringLiteral("identifier"), QStringLiteral("roleOption-") + id}});
    }
    m_roles.setRows(std::move(rows));
}

QCoro::Task<> RoleSwitcherController::choose(QString role)
{
    QPointer<clinic::ClinicServices> services = clinic();
    const auto parsed = clinic::fromRawValue<ClinicRole>(role);
    if (!services || !parsed)
        co_return;
    QPointer<RoleSwitcherController> self(this);
    co_await services->switchRole(*parsed);
    if (self)
        dismiss();
}

void RoleSwitcherController::dismiss()
{
    emit dismissed();
}

} // namespace vessora::clinic_customer

#include "moc_RoleSwitcherController.cpp"
