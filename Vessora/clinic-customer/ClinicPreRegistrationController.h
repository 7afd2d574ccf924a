#pragma once

// The pre-registration screen: the form (name, phone, preferred package and timeframe, notes)
// for everyone but staff, prefilled from the session when shown, its submit with the error
// keys the repository's refusals map to, and the list of the pre-registrations the session
// may see (all of them for staff).

#include "core/UserMessage.h"
#include "clinic-kit/ClinicBusyFlag.h"
#include "clinic-kit/ClinicScreenController.h"
#include "clinic-kit/ClinicWholeText.h"
#include "core/ListModel.h"

namespace vessora::clinic_customer {

// One package the form offers.
struct PackageOptionRow {
    QString key; // the package's id
    QString title; // resolved
    friend bool operator==(const PackageOptionRow &, const PackageOptionRow &) = default;
    static const core::ListRoles<PackageOptionRow> &roles();
};

// One loaded pre-registration.
struct PreRegistrationRow {
    QString key; // the pre-registration's id
    QString fullName;
    QString statusKey;
    QString packageTitleKey; // empty: no package line
    QString timeframe;
    // As far as the card shows them (TextPreview.h), ending in an ellipsis when cut; the whole
    // notes open with showWholeNotes.
    QString notes;
    bool notesCut = false;
    friend bool operator==(const PreRegistrationRow &, const PreRegistrationRow &) = default;
    static const core::ListRoles<PreRegistrationRow> &roles();
};

class ClinicPreRegistrationController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fullName READ fullName WRITE setFullName NOTIFY fullNameChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(QString selectedPackageID READ selectedPackageID WRITE setSelectedPackageID NOTIFY
                   selectedPackageIDChanged)
    Q_PROPERTY(int selectedPackageIndex READ selectedPackageIndex NOTIFY selectedPackageIDChanged)
    Q_PROPERTY(QString preferredTimeframe READ preferredTimeframe WRITE setPreferredTimeframe NOTIFY
                   preferredTimeframeChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(bool submittedBanner READ submittedBanner NOTIFY submittedBannerChanged)
    // Why the last submission was refused; empty (no key) when it was not.
    Q_PROPERTY(vessora::core::UserMessage message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
    Q_PROPERTY(vessora::core::ListModelBase *packageOptions READ packageOptions CONSTANT)
    Q_PROPERTY(vessora::core::ListModelBase *entries READ entries CONSTANT)
    // A pre-registration's notes the card shows in part, whole (showWholeNotes opens them).
    Q_PROPERTY(vessora::clinic_customer::ClinicWholeText *wholeText READ wholeText CONSTANT)

public:
    explicit ClinicPreRegistrationController(QObject *parent = nullptr);

    QString fullName() const { return m_fullName; }
    void setFullName(const QString &value);
    QString phone() const { return m_phone; }
    void setPhone(const QString &value);
    QString selectedPackageID() const { return m_selectedPackageID; }
    void setSelectedPackageID(const QString &value);
    int selectedPackageIndex() const;
    QString preferredTimeframe() const { return m_preferredTimeframe; }
    void setPreferredTimeframe(const QString &value);
    QString notes() const { return m_notes; }
    void setNotes(const QString &value);
    bool submittedBanner() const { return m_submittedBanner; }
    core::UserMessage message() const { return m_message; }
    bool submitting() const { return m_submitting.busy(); }
    core::ListModel<PackageOptionRow> *packageOptions() { return &m_packageRows; }
    core::ListModel<PreRegistrationRow> *entries() { return &m_entryRows; }
    ClinicWholeText *wholeText() { return &m_wholeText; }
    // Shows the notes of the pre-registration with the id `key` whole, read-only; nothing for an
    // unknown id.
    Q_INVOKABLE void showWholeNotes(const QString &key);

    // Fills an empty name and an empty phone from the session; call each time the screen shows.
    Q_INVOKABLE void prefillFromSession();
    QCoro::Task<> submit();
    Q_INVOKABLE void startSubmit() { core::detach(submit()); }

signals:
    void fullNameChanged();
    void phoneChanged();
    void selectedPackageIDChanged();
    void preferredTimeframeChanged();
    void notesChanged();
    void submittedBannerChanged();
    void messageChanged();
    void submittingChanged();

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    void setMessage(const core::UserMessage &message);

    QString m_fullName;
    QString m_phone;
    QString m_selectedPackageID;
    QString m_preferredTimeframe;
    QString m_notes;
    bool m_submittedBanner = false;
    core::UserMessage m_message;
    ClinicBusyFlag m_submitting;
    core::ListModel<PackageOptionRow> m_packageRows;
    core::ListModel<PreRegistrationRow> m_entryRows;
    ClinicWholeText m_wholeText;
};

} // namespace vessora::clinic_customer
