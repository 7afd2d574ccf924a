// The sign-in sheet's rules: the code request and its error keys, when verify is enabled, the
// verification with its error keys and closing, sign-out, and one send per double tap.
#include "ClinicScreenHarness.h"

#include "BuildSettings.h"
#include "clinic-customer/ClinicSignInController.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vessora::clinic_customer;
using namespace vessora::clinic_customer::testing;

namespace {

// The build's demonstration code. It is expected in the hint and pre-filled after a successful
// request.
const QString kDemoCode = QString::fromLatin1(vessora::build::kClinicDemoCode);

// The harness plus a sheet bound to its facade. As a member of the derived struct, the sheet is
// built after the facade and destroyed before it.
struct SignInSheet : ClinicHarness {
    explicit SignInSheet(ClinicBuildMode mode = ClinicBuildMode::internalMock) : ClinicHarness(mode)
    {
        sheet.setClinic(services.get());
    }
    ClinicSignInController sheet;
};

} // namespace

TEST(ClinicSignIn, StartsWithTheSamplePhoneAndNoCodeSection)
{
    SignInSheet s;
    // The phone field starts with a sample number. Requesting is enabled; verifying is not.
    EXPECT_EQ(s.sheet.phone(), "0909123456");
    EXPECT_TRUE(s.sheet.displayName().isEmpty());
    EXPECT_TRUE(s.sheet.otpCode().isEmpty());
    EXPECT_FALSE(s.sheet.otpSent());
    EXPECT_TRUE(s.sheet.message().key.isEmpty());
    EXPECT_TRUE(s.sheet.requestEnabled());
    EXPECT_FALSE(s.sheet.verifyEnabled());
    EXPECT_FALSE(s.sheet.signedIn());
    EXPECT_TRUE(s.sheet.demoHint().contains(kDemoCode));
}

TEST(ClinicSignIn, CodeRequestOutcomes)
{
    // Valid numbers are ten digits or a +84 form with spaces. Five digits, an empty field or
    // twelve digits give the phone error. The external production build refuses even a valid
    // number, with the generic error.
    struct Case {
        const char *phone;
        ClinicBuildMode mode;
        const char *errorKey; // empty: the code section opens with the demonstration code
    } const cases[] = {
        {"0909123456", ClinicBuildMode::internalMock, ""},
        {"+84 909 123 456", ClinicBuildMode::internalMock, ""},
        {"12345", ClinicBuildMode::internalMock, "clinic.auth.error_phone"},
        {"", ClinicBuildMode::internalMock, "clinic.auth.error_phone"},
        {"090912345678", ClinicBuildMode::internalMock, "clinic.auth.error_phone"},
        {"0909123456", ClinicBuildMode::externalProduction, "clinic.auth.error_generic"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.phone);
        SignInSheet s(c.mode);
        s.sheet.setPhone(QString::fromUtf8(c.phone));
        await(s.sheet.requestCode());
        EXPECT_EQ(s.sheet.message().key, QString::fromLatin1(c.errorKey));
        // A request counts as sent exactly when no error key is set. In that case the code field
        // holds the demonstration code and verify is enabled.
        const bool sent = QString::fromLatin1(c.errorKey).isEmpty();
        EXPECT_EQ(s.sheet.otpSent(), sent);
        EXPECT_EQ(s.sheet.otpCode(), sent ? kDemoCode : QString());
        EXPECT_EQ(s.sheet.verifyEnabled(), sent);
        // The busy flag is cleared after every outcome, error or not.
        EXPECT_FALSE(s.sheet.working());
    }
}

TEST(ClinicSignIn, VerifyNeedsSixCharactersOnceTrimmed)
{
    // Verify is enabled when the trimmed code has at least six characters, so "1234567" passes.
    // "4829" plus an emoji is six UTF-16 units but five characters, so verify stays off. "48291"
    // plus one emoji is six characters, so verify is on.
    const std::pair<const char *, bool> cases[] = {
        {"48291", false}, {"      ", false}, {" \n48291 ", false}, {"482915", true}, {"  482915  ", true}, {"1234567", true},
        // Characters, not UTF-16 units: an emoji or a flag is one character.
        {"4829\U0001F600", false}, {"48291\U0001F600", true}, {"482\U0001F1FB\U0001F1F3", false},
    };
    // One sheet serves all cases; each setOtpCode replaces the previous code.
    SignInSheet s;
    for (const auto &[code, enabled] : cases) {
        s.sheet.setOtpCode(QString::fromUtf8(code));
        EXPECT_EQ(s.sheet.verifyEnabled(), enabled) << '"' << code << '"';
    }
}

TEST(ClinicSignIn, WrongCodeKeepsTheSheetOpenAndTheRightOneClosesIt)
{
    // Verify runs without a code request first. The wrong code gives the code error, keeps the
    // sheet open and signs no one in.
    SignInSheet s;
    QSignalSpy dismissed(&s.sheet, &ClinicSignInController::dismissed);
    s.sheet.setOtpCode(QStringLiteral("000000"));
    await(s.sheet.verify());
    EXPECT_EQ(s.sheet.message().key, "clinic.auth.error_otp");
    EXPECT_EQ(dismissed.count(), 0);
    EXPECT_FALSE(s.services->isSignedIn());

    // The phone is checked at verify too: a two-digit phone fails even with the right code.
    s.sheet.setPhone(QStringLiteral("12"));
    s.sheet.setOtpCode(kDemoCode);
    await(s.sheet.verify());
    EXPECT_EQ(s.sheet.message().key, "clinic.auth.error_phone");

    // The code is sent with its spaces; the name as typed.
    s.sheet.setPhone(QStringLiteral("0909123456"));
    s.sheet.setDisplayName(QStringLiteral("Lan Anh"));
    s.sheet.setOtpCode(QStringLiteral(" ") + kDemoCode + QStringLiteral(" "));
    await(s.sheet.verify());
    // Success clears the message, closes the sheet once and starts a session under the typed name.
    EXPECT_TRUE(s.sheet.message().key.isEmpty());
    EXPECT_EQ(dismissed.count(), 1);
    ASSERT_TRUE(s.services->session().has_value());
    EXPECT_EQ(s.services->session()->displayName, "Lan Anh");
    EXPECT_TRUE(s.sheet.signedIn());
    EXPECT_FALSE(s.sheet.working());
}

TEST(ClinicSignIn, ADoubleTapSendsOnce)
{
    SignInSheet s;
    // Two starts in a row while the first is still working: only one code request reaches the
    // repository.
    s.sheet.startRequestCode();
    s.sheet.startRequestCode();
    ASSERT_TRUE(settle([&] { return !s.sheet.working(); }));
    EXPECT_EQ(s.callCount("requestOTP"), 1);

    s.sheet.startVerify();
    // The sheet is working, and verify disabled, as soon as verify starts, before any turn of the
    // event loop. The second start is therefore ignored.
    EXPECT_TRUE(s.sheet.working());
    EXPECT_FALSE(s.sheet.verifyEnabled());
    s.sheet.startVerify();
    ASSERT_TRUE(settle([&] { return !s.sheet.working(); }));
    EXPECT_EQ(s.callCount("verifyOTP"), 1);
    EXPECT_TRUE(s.services->isSignedIn());
}

TEST(ClinicSignIn, SignOutEndsTheSessionAndCloses)
{
    SignInSheet s;
    // Taking the customer role gives a session, which the sheet reports as signed in.
    s.become(ClinicRole::customer);
    EXPECT_TRUE(s.sheet.signedIn());
    QSignalSpy dismissed(&s.sheet, &ClinicSignInController::dismissed);
    // Signing out clears the session and closes the sheet once.
    await(s.sheet.signOut());
    EXPECT_FALSE(s.services->session().has_value());
    EXPECT_FALSE(s.sheet.signedIn());
    EXPECT_EQ(dismissed.count(), 1);
}
