// The role switcher: exactly one active card (guest without a session), and a tap that
// switches, refreshes and closes.
#include "ClinicScreenHarness.h"

#include "clinic-customer/RoleSwitcherController.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vessora::clinic_customer;
using namespace vessora::clinic_customer::testing;

namespace {

// Keys of the rows marked selected, in row order. Each check expects exactly one.
QStringList selectedRoles(const vessora::core::ListModelBase &roles)
{
    QStringList out;
    for (const QVariantMap &row : rowMaps(roles))
        if (row.value(QStringLiteral("selected")).toBool())
            out << row.value(QStringLiteral("key")).toString();
    return out;
}

} // namespace

TEST(RoleSwitcher, FiveCardsInOrderAndTheSessionRoleActive)
{
    ClinicHarness h;
    RoleSwitcherController switcher;
    const vessora::testing::CheckedModels checkedSwitcher{switcher.roles()};
    switcher.setClinic(h.services.get());
    // Five cards with guest first; rows 2 and 4 carry the reception and manager keys.
    ASSERT_EQ(switcher.roles()->count(), 5);
    EXPECT_EQ(switcher.roles()->row(0).value("identifier"), "roleOption-guest");
    EXPECT_EQ(switcher.roles()->row(2).value("titleKey"), "clinic.role.staff_reception.title");
    EXPECT_EQ(switcher.roles()->row(4).value("descriptionKey"), "clinic.role.manager.desc");

    const std::pair<ClinicRole, const char *> cases[] = {
        {ClinicRole::guest, "guest"},
        {ClinicRole::customer, "customer"},
        {ClinicRole::staffClinical, "staff_clinical"},
        {ClinicRole::manager, "manager"},
    };
    // With no session, the guest card is the active one.
    EXPECT_EQ(selectedRoles(*switcher.roles()), QStringList{"guest"}) << "no session";
    for (const auto &[role, raw] : cases) {
        // Each role switch made on the facade moves the active card, with no new setClinic on the
        // switcher.
        h.become(role);
        EXPECT_EQ(selectedRoles(*switcher.roles()), QStringList{QString::fromLatin1(raw)});
    }
}

TEST(RoleSwitcher, ATapSwitchesThenCloses)
{
    ClinicHarness h;
    RoleSwitcherController switcher;
    const vessora::testing::CheckedModels checkedSwitcher{switcher.roles()};
    switcher.setClinic(h.services.get());
    QSignalSpy dismissed(&switcher, &RoleSwitcherController::dismissed);

    // Choosing by raw key switches the role, refreshes the lists and only then closes. Once the
    // call returns, the staff shell shows and customers are loaded.
    await(switcher.choose(QStringLiteral("manager")));
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_TRUE(h.services->showsStaffShell());
    EXPECT_FALSE(h.services->customers().isEmpty()) << "the lists are refreshed before the sheet goes";

    // Choosing guest ends the session and closes the sheet again.
    await(switcher.choose(QStringLiteral("guest")));
    EXPECT_FALSE(h.services->session().has_value());
    EXPECT_EQ(dismissed.count(), 2);
}
