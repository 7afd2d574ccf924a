#pragma once

// The state and rules of the clinic sign-in sheet: the typed phone, name and one-time code,
// the code request, the verification and the sign-out, and the error key of the last failure.
// Every presentation of the sheet starts from a fresh object.
//
// The local store accepts one demonstration code (a build setting); the sheet shows it, fills
// it in on request and after a successful code request.

#include "core/UserMessage.h"
#include "clinic-kit/ClinicBusyFlag.h"
#include "clinic-kit/ClinicScreenController.h"

#include <optional>

namespace vessora::clinic_customer {

class ClinicSignInController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(QString otpCode READ otpCode WRITE setOtpCode NOTIFY otpCodeChanged)
    Q_PROPERTY(bool otpSent READ otpSent NOTIFY otpSentChanged)
    // Why the last request or verification failed; empty (no key) when it did not.
    Q_PROPERTY(vessora::core::UserMessage message READ message NOTIFY messageChanged)
    // A code request or a verification is under way.
    Q_PROPERTY(bool working READ working NOTIFY workingChanged)
    Q_PROPERTY(bool requestEnabled READ requestEnabled NOTIFY workingChanged)
    Q_PROPERTY(bool verifyEnabled READ verifyEnabled NOTIFY verifyEnabledChanged)
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY signingOutChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(QString demoCode READ demoCode CONSTANT)
    // The hint card's body with the demonstration code, in the interface language.
    Q_PROPERTY(QString demoHint READ demoHint NOTIFY demoHintChanged)

public:
    static constexpr char kSamplePhone[] = "0909123456";

    explicit ClinicSignInController(QObject *parent = nullptr);

    QString phone() const { return m_phone; }
    void setPhone(const QString &value);
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString &value);
    QString otpCode() const { return m_otpCode; }
    void setOtpCode(const QString &value);
    bool otpSent() const { return m_otpSent; }
    core::UserMessage message() const { return m_message; }
    bool working() const { return m_working.busy(); }
    bool requestEnabled() const { return !working(); }
    // Not working, and the code has at least six characters once trimmed.
    bool verifyEnabled() const;
    bool signingOut() const { return m_signingOut.busy(); }
    bool signedIn() const;
    static QString demoCode();
    QString demoHint() const { return m_demoHint; }

    // Asks the repository for a code with the typed phone; on success shows the code section
    // with the demonstration code filled in.
    QCoro::Task<> requestCode();
    // Signs in with the typed phone, code (untrimmed) and name (none when empty); closes the
    // sheet on success, keeps it open with the error key otherwise.
    QCoro::Task<> verify();
    // Signs out and closes the sheet.
    QCoro::Task<> signOut();

    Q_INVOKABLE void startRequestCode() { core::detach(requestCode()); }
    Q_INVOKABLE void startVerify() { core::detach(verify()); }
    Q_INVOKABLE void startSignOut() { core::detach(signOut()); }
    Q_INVOKABLE void fillDemoCode() { setOtpCode(demoCode()); }
    // Closes the sheet: tells the presenter (which lowers the navigator's flag).
    Q_INVOKABLE void dismiss();

signals:
    void phoneChanged();
    void displayNameChanged();
    void otpCodeChanged();
    void otpSentChanged();
    void messageChanged();
    void workingChanged();
    void verifyEnabledChanged();
    void signingOutChanged();
    void signedInChanged();
    void demoHintChanged();
    void dismissed();

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    void setMessage(const core::UserMessage &message);
    void updateVerifyEnabled();

    QString m_phone = QString::fromLatin1(kSamplePhone);
    QString m_displayName;
    QString m_otpCode;
    bool m_otpSent = false;
    core::UserMessage m_message;
    ClinicBusyFlag m_working;
    ClinicBusyFlag m_signingOut;
    bool m_verifyEnabled = false;
    bool m_signedIn = false;
    QString m_demoHint;
};

} // namespace vessora::clinic_customer
