/*
 * Implements the sign-in sheet. One busy flag covers both code requests and verifications, and
 * updateVerifyEnabled keeps verifyEnabled in step with that flag and with the typed code. A second
 * flag guards sign-out. refresh mirrors the facade's signed-in state and rebuilds the localized
 * demo hint; it runs in the constructor and again on each isSignedInChanged. Each coroutine clears
 * the message, awaits the service and then, if the controller still exists, records an error key
 * or emits dismissed.
 */
#include "ClinicSignInController.h"

#include "BuildSettings.h"
#include "core/Characters.h"

namespace vessora::clinic_customer {

using clinic::ClinicAPIError;

ClinicSignInController::ClinicSignInController(QObject *parent) : ClinicScreenController(parent)
{
    // verifyEnabled depends on working, so a change of the flag has to recompute it as well as
    // announce working.
    connect(&m_working, &ClinicBusyFlag::busyChanged, this, [this] {
        emit workingChanged();
        updateVerifyEnabled();
    });
    connect(&m_signingOut, &ClinicBusyFlag::busyChanged, this, &ClinicSignInController::signingOutChanged);
    // Sets signedIn and the demo hint at construction; with no facade yet, signedIn stays false.
    refresh();
}

QString ClinicSignInController::demoCode()
{
    return QString::fromLatin1(build::kClinicDemoCode);
}

void ClinicSignInController::setPhone(const QString &value)
{
    if (m_phone == value)
        return;
    m_phone = value;
    emit phoneChanged();
}

void ClinicSignInController::setDisplayName(const QString &value)
{
    if (m_displayName == value)
        return;
    m_displayName = value;
    emit displayNameChanged();
}

void ClinicSignInController::setOtpCode(const QString &value)
{
    if (m_otpCode == value)
        return;
    m_otpCode = value;
    emit otpCodeChanged();
    // A new code can cross the six-character threshold, so verifyEnabled is recomputed on every
    // change.
    updateVerifyEnabled();
}

void ClinicSignInController::setMessage(const core::UserMessage &message)
{
    assign(m_message, message, &ClinicSignInController::messageChanged);
}

bool ClinicSignInController::verifyEnabled() const
{
    return m_verifyEnabled;
}

void ClinicSignInController::updateVerifyEnabled()
{
    // Counts the characters of the trimmed code: " 12345 " trims to 5 and stays disabled, while
    // "123456" enables verification when nothing is running.
    const bool enabled = !working() && core::characterCount(m_otpCode.trimmed()) >= 6;
    if (enabled == m_verifyEnabled)
        return;
    m_verifyEnabled = enabled;
    emit verifyEnabledChanged();
}

bool ClinicSignInController::signedIn() const
{
    return m_signedIn;
}

void ClinicSignInController::attach(clinic::ClinicServices *clinic)
{
    connect(clinic, &clinic::ClinicServices::isSignedInChanged, this, &ClinicSignInController::refresh);
}

void ClinicSignInController::refresh()
{
    const bool signedIn = clinic() && clinic()->isSignedIn();
    if (signedIn != m_signedIn) {
        m_signedIn = signedIn;
        emit signedInChanged();
    }
    // The hint is formatted with the demonstration code in the current language, and is compared
    // before signalling so repeated refreshes stay quiet.
    const QString hint = core::localizedFormat(QString::fromLatin1(QT_TRID_NOOP("clinic.auth.mock_otp_body")),
                                               language(), demoCode());
    if (hint != m_demoHint) {
        m_demoHint = hint;
        emit demoHintChanged();
    }
}

QCoro::Task<> ClinicSignInController::requestCode()
{
    QPointer<clinic::ClinicServices> services = clinic();
    if (!services)
        co_return;
    // This shares the flag with verify, so a request and a verification can never overlap.
    auto hold = m_working.tryHold();
    if (!hold)
        co_return;
    QPointer<ClinicSignInController> self(this);
    setMessage({});
    const auto result = co_await services->repository().requestOTP(m_phone);
    if (!self)
        co_return;
    if (result.has_value()) {
        m_otpSent = true;
        emit otpSentChanged();
        // After a successful request the demonstration code is filled in, which also re-evaluates
        // verifyEnabled.
        setOtpCode(demoCode());
    } else {
        setMessage(core::UserMessage::error(result.error().kind() == ClinicAPIError::Kind::invalidPhoneNumber
                        ? QString::fromLatin1(QT_TRID_NOOP("clinic.auth.error_phone"))
                        : QString::fromLatin1(QT_TRID_NOOP("clinic.auth.error_generic"))));
    }
}

QCoro::Task<> ClinicSignInController::verify()
{
    QPointer<clinic::ClinicServices> services = clinic();
    // verifyEnabled is checked again because this coroutine can be started without going through
    // the button's enabled state.
    if (!services || !verifyEnabled())
        co_return;
    auto hold = m_working.tryHold();
    if (!hold)
        co_return;
    QPointer<ClinicSignInController> self(this);
    setMessage({});
    // An empty name is sent as no name at all rather than as an empty string.
    const std::optional<QString> name = m_displayName.isEmpty() ? std::nullopt : std::optional(m_displayName);
    const auto result = co_await services->verifyOTP(m_phone, m_otpCode, name);
    if (!self)
        co_return;
    if (result.has_value()) {
        dismiss();
        co_return;
    }
    // Only a bad phone and a bad code get their own keys; every other error kind gets the generic
    // key.
    switch (result.error().kind()) {
    case ClinicAPIError::Kind::invalidPhoneNumber:
        setMessage(core::UserMessage::error(QString::fromLatin1(QT_TRID_NOOP("clinic.auth.error_phone"))));
        break;
    case ClinicAPIError::Kind::invalidOTP:
        setMessage(core::UserMessage::error(QString::fromLatin1(QT_TRID_NOOP("clinic.auth.error_otp"))));
        break;
    default:
        setMessage(core::UserMessage::error(QString::fromLatin1(QT_TRID_NOOP("clinic.auth.error_generic"))));
        break;
    }
}

QCoro::Task<> ClinicSignInController::signOut()
{
    QPointer<clinic::ClinicServices> services = clinic();
    if (!services)
        co_return;
    // A separate flag, so sign-out is not blocked by a request or verification in flight.
    auto hold = m_signingOut.tryHold();
    if (!hold)
        co_return;
    QPointer<ClinicSignInController> self(this);
    // The result is not examined; the sheet closes once the call completes, provided the
    // controller still exists.
    co_await services->signOut();
    if (self)
        dismiss();
}

void ClinicSignInController::dismiss()
{
    emit dismissed();
}

} // namespace vessora::clinic_customer

#include "moc_ClinicSignInController.cpp"
