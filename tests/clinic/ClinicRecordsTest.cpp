// Clinic enums, label keys, the package catalogue and the records' strict JSON form.
#include "clinic/ClinicMockSnapshot.h"
#include "clinic/ClinicRecords.h"
#include "clinic/ServicePackage.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace vessora::clinic;

namespace {

// Parses literal JSON text into an object. Text that is not a JSON object yields an empty
// QJsonObject, so a broken fixture shows up as a decode failure.
QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

// Each key is a fixed prefix, the case's raw text and a suffix. The raw text is snake_case rather
// than the C++ name, so staffReception becomes staff_reception.
TEST(ClinicEnums, LabelKeysAreThePrefixTheRawTextAndTheSuffix)
{
    EXPECT_EQ(titleKey(ClinicRole::manager), "clinic.role.manager.title");
    EXPECT_EQ(titleKey(ClinicRole::staffReception), "clinic.role.staff_reception.title");
    EXPECT_EQ(descriptionKey(ClinicRole::guest), "clinic.role.guest.desc");
    EXPECT_EQ(labelKey(PreRegistrationStatus::convertedToBooking), "clinic.prereg.status.converted_to_booking");
    EXPECT_EQ(labelKey(AppointmentStatus::cancelled), "clinic.appt.status.cancelled");
    // The raw text need not follow the C++ name at all: newLead is stored as new.
    EXPECT_EQ(labelKey(CustomerPipelineStatus::newLead), "clinic.crm.status.new");
    EXPECT_EQ(labelKey(OrderStatus::confirmedPaid), "clinic.order.status.confirmed_paid");
    EXPECT_EQ(labelKey(ClinicReminderKind::postAppointment), "clinic.reminder.kind.post_appointment");
    EXPECT_EQ(labelKey(ServicePackageCategory::balance), "packages.category.balance");
}

// fromRawValue matches the raw text exactly. The C++ case name, another capitalisation, an
// alternate spelling or a leading space each give nullopt.
TEST(ClinicEnums, RawTextsMatchExactlyAndCasesKeepTheirOrder)
{
    EXPECT_EQ(fromRawValue<CustomerPipelineStatus>("new"), CustomerPipelineStatus::newLead);
    EXPECT_EQ(fromRawValue<CustomerPipelineStatus>("newLead"), std::nullopt);
    EXPECT_EQ(fromRawValue<AppointmentStatus>("cancelled"), AppointmentStatus::cancelled);
    EXPECT_EQ(fromRawValue<AppointmentStatus>("Cancelled"), std::nullopt);
    EXPECT_EQ(fromRawValue<AppointmentStatus>("canceled"), std::nullopt);
    EXPECT_EQ(fromRawValue<ServicePackageCategory>("Screening"), std::nullopt);
    EXPECT_EQ(fromRawValue<ServicePackageCategory>("screening"), ServicePackageCategory::screening);
    EXPECT_EQ(fromRawValue<ClinicRole>(" guest"), std::nullopt);
    // allCases must give the roles in this order. The loop then checks that isStaffRole is true
    // for exactly the three roles other than guest and customer.
    const QList<ClinicRole> roles{ClinicRole::guest, ClinicRole::customer, ClinicRole::staffReception,
                                  ClinicRole::staffClinical, ClinicRole::manager};
    EXPECT_EQ(allCases<ClinicRole>(), roles);
    for (ClinicRole role : roles)
        EXPECT_EQ(isStaffRole(role), role != ClinicRole::guest && role != ClinicRole::customer);
}

TEST(ServicePackageCatalog, FourExamplePackagesInOrderWithTheirKeys)
{
    // catalog() returns one shared list on every call, which the address comparison below relies
    // on.
    const auto &catalog = ServicePackage::catalog();
    ASSERT_EQ(catalog.size(), 4);
    EXPECT_EQ(&catalog, &ServicePackage::catalog());
    const QStringList ids{"essential-gyne-check", "cycle-hormone-balance", "period-comfort-pelvic",
                          "personal-care-consult"};
    const QStringList words{"essential", "hormone", "pelvic", "consult"};
    // Entry i takes its id from ids and builds its title, price and three highlight keys from
    // words, so both lists follow the catalogue's order. Only the second entry is marked popular.
    for (int i = 0; i < 4; ++i) {
        const ServicePackage &p = catalog[i];
        EXPECT_EQ(p.id, ids[i]);
        EXPECT_TRUE(p.isExample);
        EXPECT_EQ(p.isPopular, p.id == "cycle-hormone-balance");
        const QString base = "packages.item." + words[i];
        EXPECT_EQ(p.titleKey, base + ".title");
        EXPECT_EQ(p.priceKey, base + ".price");
        EXPECT_EQ(p.highlightKeys, (QStringList{base + ".h1", base + ".h2", base + ".h3"}));
    }
    EXPECT_EQ(catalog[3].symbol, "person.2.wave.2");
    EXPECT_EQ(catalog[1].category, ServicePackageCategory::balance);

    // A freshly encoded package decodes. With one key dropped it no longer decodes, because the
    // decoder fills in no defaults.
    QJsonObject json = toJson(catalog[0]);
    EXPECT_TRUE(fromJson<ServicePackage>(json).has_value());
    json.remove("isPopular");
    EXPECT_FALSE(fromJson<ServicePackage>(json).has_value()) << "no defaults for missing keys";
}

TEST(ClinicRecordJson, AbsentOptionalsWriteNoKeyAndReadFromMissingOrNull)
{
    // customerID is nullopt here, so the encoder must leave the key out rather than write null.
    ClinicSession session{.id = "sess-1",
                          .phone = "0909123456",
                          .displayName = "A",
                          .role = ClinicRole::staffClinical,
                          .customerID = std::nullopt,
                          .signedInAt = QDateTime(QDate(2026, 3, 15), QTime(10, 0), Qt::UTC),
                          .isMockSession = true};
    const QJsonObject json = toJson(session);
    EXPECT_FALSE(json.contains("customerID"));
    EXPECT_EQ(json.value("role").toString(), "staff_clinical");
    // The moment is written as ISO 8601 in UTC, with a Z suffix and no fraction of a second.
    EXPECT_EQ(json.value("signedInAt").toString(), "2026-03-15T10:00:00Z");
    EXPECT_EQ(fromJson<ClinicSession>(json), session);

    // An explicit null for an optional decodes to the same record as a missing key.
    QJsonObject withNull = json;
    withNull.insert("customerID", QJsonValue::Null);
    EXPECT_EQ(fromJson<ClinicSession>(withNull), session);

    // Empty optionals on a reminder are also left out of the JSON, and the record still compares
    // equal after the round trip.
    const ClinicReminder holiday{.id = "r", .customerID = {}, .customerName = {}, .kind = ClinicReminderKind::holiday, .title = "t", .detail = "d",
                                 .dueDate = QDateTime(QDate(2026, 3, 8), QTime(9, 0)), .completed = false,
                                 .isExample = true};
    const QJsonObject reminderJson = toJson(holiday);
    EXPECT_FALSE(reminderJson.contains("customerID"));
    EXPECT_FALSE(reminderJson.contains("customerName"));
    EXPECT_EQ(fromJson<ClinicReminder>(reminderJson), holiday);
}

TEST(ClinicRecordJson, DecodingIsStrict)
{
    // A complete appointment plus one unknown key. Each bad case below overwrites a single key of
    // this text, so only that value can cause the failure.
    const char *appointment = R"({"id":"a","customerID":"c","customerName":"n","phone":"0909123456",
        "packageID":"p","packageTitleKey":"k","clinicianName":"d","roomName":"r",
        "scheduledAt":"2026-03-15T10:00:00+07:00","durationMinutes":45,"status":"confirmed","notes":"",
        "isExample":false,"somethingElse":[1,2]})";
    const auto ok = fromJson<ClinicAppointment>(parse(appointment));
    ASSERT_TRUE(ok.has_value()) << "an unknown key is ignored; a numeric offset is accepted";
    // The +07:00 offset is folded into the instant: 10:00 at +07:00 equals 03:00 UTC.
    EXPECT_EQ(ok->scheduledAt, QDateTime(QDate(2026, 3, 15), QTime(3, 0), Qt::UTC));

    struct Case {
        const char *key;
        QJsonValue value;
    };
    // Each entry is rejected for one reason: an enum text in the wrong case or spelling, a number
    // given as a string or with a fraction, or 0 for a bool. The rest are a timestamp with
    // milliseconds, a space separator, no offset, or null for a required string.
    const Case bad[] = {
        {"status", "Confirmed"},
        {"status", "canceled"},
        {"durationMinutes", "45"},
        {"durationMinutes", 45.5},
        {"isExample", 0},
        {"scheduledAt", "2026-03-15T10:00:00.500Z"},
        {"scheduledAt", "2026-03-15 10:00:00Z"},
        {"scheduledAt", "2026-03-15T10:00:00"},
        {"phone", QJsonValue::Null},
    };
    for (const Case &c : bad) {
        QJsonObject object = parse(appointment);
        object.insert(c.key, c.value);
        EXPECT_FALSE(fromJson<ClinicAppointment>(object).has_value()) << c.key;
    }
    // An absent required key fails too, even a string field that is usually empty, such as notes.
    QJsonObject missing = parse(appointment);
    missing.remove("notes");
    EXPECT_FALSE(fromJson<ClinicAppointment>(missing).has_value());
}

TEST(ClinicRecordJson, EqualityIsFieldByFieldAndTheFileKeepsWholeSeconds)
{
    const auto sample = ClinicMockSnapshot::sample(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    // Records compare every field, including isExample and the milliseconds of timestamps.
    ClinicAppointment a = sample.appointments[0];
    ClinicAppointment b = a;
    b.isExample = !a.isExample;
    EXPECT_NE(a, b);
    b = a;
    b.scheduledAt = a.scheduledAt.addMSecs(500);
    EXPECT_NE(a, b);

    CarePlan plan = sample.carePlans[0];
    CarePlan swapped = plan;
    // Lists compare in order, so the same instructions swapped make a different plan.
    std::swap(swapped.instructions[0], swapped.instructions[1]);
    EXPECT_NE(plan, swapped);

    // Whole seconds survive the store's coder; a fraction does not.
    EXPECT_EQ(fromJson<ClinicAppointment>(toJson(a)), a);
    // b carries an extra 500 ms. The coder keeps only whole seconds, so the decoded copy loses
    // them and no longer equals b.
    EXPECT_NE(fromJson<ClinicAppointment>(toJson(b)), b);

    ClinicOrder order = sample.orders[0];
    QJsonObject orderJson = toJson(order);
    // priceDisplay is required on an order, just as notes is on an appointment.
    orderJson.remove("priceDisplay");
    EXPECT_FALSE(fromJson<ClinicOrder>(orderJson).has_value());
}

TEST(ClinicRecordJson, QmlViewCarriesFieldsAndLabelKeys)
{
    const auto sample = ClinicMockSnapshot::sample(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    // recordToVariant keeps the raw status text, adds a statusLabelKey built the same way as
    // labelKey, and hands timestamps over as QDateTime values.
    const QVariantMap appointment = json::recordToVariant(sample.appointments[0]);
    EXPECT_EQ(appointment.value("status").toString(), "confirmed");
    EXPECT_EQ(appointment.value("statusLabelKey").toString(), "clinic.appt.status.confirmed");
    EXPECT_EQ(appointment.value("scheduledAt").toDateTime(), sample.appointments[0].scheduledAt);
    const QVariantMap customer = json::recordToVariant(sample.customers[2]);
    // An absent optional such as this customer's lastVisitAt leaves no entry in the map. The care
    // plan's map likewise carries no phaseLabelKey.
    EXPECT_FALSE(customer.contains("lastVisitAt"));
    const QVariantMap plan = json::recordToVariant(sample.carePlans[0]);
    EXPECT_EQ(plan.value("instructions").toList().size(), 3);
    EXPECT_FALSE(plan.contains("phaseLabelKey"));
}
