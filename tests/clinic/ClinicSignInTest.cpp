// Phone rules, the demonstration-code sign-in, sessions, sign-out and the debug role switch.
#include "ClinicTestSupport.h"

#include "BuildSettings.h"
#include "clinic/ClinicPhone.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vessora::clinic;
using namespace vessora::clinic::testing;
using vessora::testing::FakePlatform;

// The cases expect these rules. Separators, letters and surrounding whitespace are dropped. A
// leading "+84" is rewritten to "0". Only 10 or 11 ASCII digits starting with 0 are valid. For
// example, "+840909123456" becomes "0" plus "0909123456", which is "00909123456": 11 digits,
// valid. "84909123456" keeps its 11 digits but starts with 8, so it is invalid.
TEST(ClinicPhone, NormalisationAndValidity)
{
    struct Case {
        QString input;
        QString normalized;
        bool valid;
    };
    const Case cases[] = {
        {"+84 909 123 456", "0909123456", true},
        {"84909123456", "84909123456", false},
        {"0909-123.456", "0909123456", true},
        {"(0909) 123 456", "0909123456", true},
        {" \n0909123456\t", "0909123456", true},
        {"+840909123456", "00909123456", true},
        {"090912345", "090912345", false},     // 9 digits
        {"090912345678", "090912345678", false}, // 12 digits
        {"09091234567", "09091234567", true},  // 11 digits
        {"0909 123 abc 456", "0909123456", true},
        {"", "", false},
        {"+0909123456", "+0909123456", false},
        // Numerals of other scripts are kept by normalisation but are not a phone number.
        {QString::fromUtf8("٠٩٠٩١٢٣٤٥٦"), QString::fromUtf8("٠٩٠٩١٢٣٤٥٦"), false},
        {QString::fromUtf8("０９０９１２３４５６"), QString::fromUtf8("０９０９１２３４５６"), false},
        {QString::fromUtf8("090912345٦"), QString::fromUtf8("090912345٦"), false},
    };
    // Validity is checked on the raw input, not on the normalised string. The input is streamed so
    // a failure names the case.
    for (const Case &c : cases) {
        EXPECT_EQ(normalizedClinicPhone(c.input), c.normalized) << c.input.toStdString();
        EXPECT_EQ(isValidClinicPhone(c.input), c.valid) << c.input.toStdString();
    }
}

// Per this test, requestOTP hands back the code itself, and any valid phone signs in as a sample
// customer.
TEST(ClinicSignIn, DemoCodeSignsInAsTheCustomerWithThatPhone)
{
    FakePlatform fake;
    auto store = makeStore(fake);
    EXPECT_EQ(store->requestOTP("+84 909 123 456").value(), kDemoCode);
    EXPECT_EQ(store->requestOTP("84909123456").error(), ClinicAPIError::invalidPhoneNumber());
    EXPECT_FALSE(store->currentSession().has_value()) << "a code request stores nothing";
    // The write count is captured after requestOTP, so the later check proves that one sign-in
    // costs exactly one file write.
    const int writes = fake.files.writeCount;

    // No earlier code request is needed; blanks around the code are fine.
    const auto c1 = store->verifyOTP("+84 909 123 456", " " + kDemoCode + "\n", std::nullopt);
    ASSERT_TRUE(c1.has_value());
    const ClinicSession &s = c1.value();
    // The id is "sess-" followed by exactly eight uppercase hex digits.
    EXPECT_TRUE(QRegularExpression("^sess-[0-9A-F]{8}$").match(s.id).hasMatch()) << s.id.toStdString();
    EXPECT_EQ(s.phone, "0909123456");
    EXPECT_EQ(s.customerID, "cust-demo-01");
    EXPECT_EQ(s.displayName, sample::customer1);
    EXPECT_EQ(s.role, ClinicRole::customer);
    EXPECT_EQ(s.signedInAt, fake.clock.now());
    EXPECT_TRUE(s.isMockSession);
    EXPECT_EQ(fake.files.writeCount, writes + 1);
    EXPECT_EQ(fileObject(fake.files).value("session").toObject().value("id").toString(), s.id);

    // Here 0912345678 maps to the second sample customer. The name "   " trims to empty, so that
    // customer's sample name is used.
    const auto c2 = store->verifyOTP("0912345678", kDemoCode, QString("   "));
    ASSERT_TRUE(c2.has_value());
    EXPECT_EQ(c2.value().customerID, "cust-demo-02");
    EXPECT_EQ(c2.value().displayName, sample::customer2) << "a blank display name counts as absent";

    // An unknown phone falls back to cust-demo-01 but keeps the given name, trimmed to "Thu
    // Trang".
    const auto stranger = store->verifyOTP("0933000000", kDemoCode, QString("  Thu Trang \n"));
    ASSERT_TRUE(stranger.has_value());
    EXPECT_EQ(stranger.value().customerID, "cust-demo-01");
    EXPECT_EQ(stranger.value().displayName, "Thu Trang");
    EXPECT_EQ(store->currentSession(), stranger.value());
}

// The phone is checked before the code: "bad"/"bad" reports the phone. The code must match
// exactly, so one extra digit fails. Comparing the stored bytes proves no refusal writes anything.
TEST(ClinicSignIn, RefusalsComeInOrderAndChangeNothing)
{
    FakePlatform fake;
    auto store = makeStore(fake);
    const QByteArray before = fake.files.files.value(storePath(fake.files));
    EXPECT_EQ(store->verifyOTP("090912345", kDemoCode, std::nullopt).error(), ClinicAPIError::invalidPhoneNumber());
    EXPECT_EQ(store->verifyOTP("0909123456", "000000", std::nullopt).error(), ClinicAPIError::invalidOTP());
    EXPECT_EQ(store->verifyOTP("0909123456", kDemoCode + "0", std::nullopt).error(), ClinicAPIError::invalidOTP());
    EXPECT_EQ(store->verifyOTP("bad", "bad", std::nullopt).error(), ClinicAPIError::invalidPhoneNumber());
    EXPECT_EQ(fake.files.files.value(storePath(fake.files)), before);
    EXPECT_FALSE(store->currentSession().has_value());

    // In externalProduction every sign-in path and the role switch fail with internalBuildRequired
    // before any phone check runs, even for the bad phone and the correct code.
    FakePlatform production;
    auto prod = makeStore(production, ClinicBuildMode::externalProduction);
    EXPECT_EQ(prod->requestOTP("bad").error(), ClinicAPIError::internalBuildRequired());
    EXPECT_EQ(prod->verifyOTP("bad", kDemoCode, std::nullopt).error(), ClinicAPIError::internalBuildRequired());
    EXPECT_EQ(prod->verifyOTP("0909123456", kDemoCode, std::nullopt).error(), ClinicAPIError::internalBuildRequired());
    EXPECT_EQ(prod->debugSwitchRole(ClinicRole::manager).error(), ClinicAPIError::internalBuildRequired());
    EXPECT_FALSE(prod->currentSession().has_value());
}

// Each role maps to a fixed id, "debug-" plus the role's raw name, and a fixed phone and name.
// Only the customer carries a customerID.
TEST(ClinicSignIn, RoleSwitchReplacesTheSessionWithTheRolesDebugSession)
{
    struct Case {
        ClinicRole role;
        QString id;
        QString phone;
        QString name;
        std::optional<QString> customerID;
    };
    const Case cases[] = {
        {ClinicRole::customer, "debug-customer", "0909123456", sample::customer1, QString("cust-demo-01")},
        {ClinicRole::staffReception, "debug-staff_reception", "0908000101", sample::receptionist, std::nullopt},
        {ClinicRole::staffClinical, "debug-staff_clinical", "0908000102", sample::doctor1, std::nullopt},
        {ClinicRole::manager, "debug-manager", "0908000100", sample::managerLabel, std::nullopt},
    };
    FakePlatform fake;
    auto store = makeStore(fake);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        // Advancing five seconds before each switch proves signedInAt is restamped on every
        // switch, not carried over.
        fake.clock.advance(std::chrono::seconds(5));
        const auto result = store->debugSwitchRole(c.role);
        ASSERT_TRUE(result.has_value());
        const ClinicSession expected{.id = c.id, .phone = c.phone, .displayName = c.name, .role = c.role,
                                     .customerID = c.customerID, .signedInAt = fake.clock.now(),
                                     .isMockSession = true};
        EXPECT_EQ(result.value(), expected);
        EXPECT_EQ(store->currentSession(), expected);
        EXPECT_EQ(fileObject(fake.files).value("session").toObject().value("id").toString(), c.id);
    }
    EXPECT_TRUE(sample::managerLabel.contains("LUMÁE"));

    // Guest clears the session: no "session" key in the file.
    const auto guest = store->debugSwitchRole(ClinicRole::guest);
    ASSERT_TRUE(guest.has_value());
    EXPECT_FALSE(guest.value().has_value());
    EXPECT_FALSE(store->currentSession().has_value());
    EXPECT_FALSE(fileObject(fake.files).contains("session"));
}

// Switching to customer keeps the signed-in phone and name, yet the customerID becomes
// cust-demo-01. This is so even though a normal sign-in with 0912345678 yields cust-demo-02.
TEST(ClinicSignIn, CustomerSwitchKeepsASignedInCustomersPhoneAndName)
{
    FakePlatform fake;
    auto store = makeStore(fake);
    ASSERT_TRUE(store->verifyOTP("0912345678", kDemoCode, QString("Minh Anh")).has_value());
    const auto switched = store->debugSwitchRole(ClinicRole::customer);
    ASSERT_TRUE(switched.has_value());
    EXPECT_EQ(switched.value()->phone, "0912345678");
    EXPECT_EQ(switched.value()->displayName, "Minh Anh");
    EXPECT_EQ(switched.value()->customerID, "cust-demo-01");
}

// Signing out with no session still succeeds and still costs one write.
TEST(ClinicSignIn, SignOutClearsTheSessionAndAlwaysRewritesTheFile)
{
    FakePlatform fake;
    auto store = makeStore(fake);
    int writes = fake.files.writeCount;
    EXPECT_TRUE(store->signOut().has_value());
    EXPECT_EQ(fake.files.writeCount, ++writes);
    ASSERT_TRUE(store->verifyOTP("0909123456", kDemoCode, std::nullopt).has_value());
    EXPECT_TRUE(store->signOut().has_value());
    EXPECT_FALSE(store->currentSession().has_value());
    EXPECT_FALSE(fileObject(fake.files).contains("session"));
}

// A stored guest session is loaded as is, but the appointment and customer lists refuse it as
// unauthenticated. The package catalog needs no signed-in customer.
TEST(ClinicSignIn, StoredGuestSessionIsReturnedButCountsAsSignedOut)
{
    FakePlatform fake;
    auto stored = ClinicMockSnapshot::sample(fixedNow());
    stored.session = ClinicSession{.id = "g", .phone = "0909123456", .displayName = "G", .role = ClinicRole::guest,
                                   .customerID = "cust-demo-01", .signedInAt = fixedNow(), .isMockSession = true};
    // The file is seeded before makeStore so the store reads this session when it is constructed.
    fake.files.files.insert(storePath(fake.files), stored.encode());
    auto store = makeStore(fake);
    EXPECT_EQ(store->currentSession(), stored.session);
    EXPECT_EQ(store->listAppointments().error(), ClinicAPIError::unauthenticated());
    EXPECT_EQ(store->listCustomers().error(), ClinicAPIError::unauthenticated());
    EXPECT_EQ(store->listPackages().value(), ServicePackage::catalog());
}
