#pragma once

// Customers enough to load a clinic store or a pipeline screen: generated names, phones,
// birthdays, statuses spread over every stage, a note on every third and visits over the last
// 400 days; and the manager signed in, who sees them all. Shared by the benchmarks and the lists
// probe.

#include "clinic/ClinicMockSnapshot.h"

#include <QDateTime>
#include <QStringList>

namespace vessora::bench {

inline void appendCustomers(clinic::ClinicMockSnapshot &db, int count, const QDateTime &now, int idDigits)
{
    const QStringList families{QStringLiteral("Nguyễn"), QStringLiteral("Trần"), QStringLiteral("Lê"),
                               QStringLiteral("Phạm"), QStringLiteral("Hoàng")};
    const QStringList given{QStringLiteral("Thị Mai"), QStringLiteral("Ngọc Anh"), QStringLiteral("Thu Hà"),
                            QStringLiteral("Minh Châu")};
    db.customers.reserve(db.customers.size() + count);
    for (int i = 0; i < count; ++i) {
        clinic::CustomerProfileRecord c;
        c.id = QStringLiteral("cust-%1").arg(i, idDigits, 10, QLatin1Char('0'));
        c.fullName = families[i % families.size()] + u' ' + given[i % given.size()];
        c.phone = QStringLiteral("09%1").arg(i, 8, 10, QLatin1Char('0'));
        c.birthdayMMDD = QStringLiteral("%1%2").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        c.status = clinic::CustomerPipelineStatus(i % 6);
        c.assignedStaffName = clinic::sample::receptionist;
        c.staffNotes = i % 3 ? QString() : QStringLiteral("Khách quen, ưu tiên buổi sáng.");
        c.lastVisitAt = now.addDays(-(i % 400)).toUTC();
        db.customers.append(c);
    }
}

// Signs the store in as the clinic's manager (a mock session started at `now`).
inline void signInAsManager(clinic::ClinicMockSnapshot &db, const QDateTime &now)
{
    clinic::ClinicSession session;
    session.id = QStringLiteral("sess-bench");
    session.phone = QStringLiteral("0900000000");
    session.displayName = clinic::sample::managerLabel;
    session.role = clinic::ClinicRole::manager;
    session.signedInAt = now.toUTC();
    session.isMockSession = true;
    db.session = session;
}

} // namespace vessora::bench
