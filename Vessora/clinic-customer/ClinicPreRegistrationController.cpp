/*
 * Backs the pre-registration screen. The form fields are plain properties written through assign,
 * which signals only on change. refresh rebuilds the package options and the pre-registration
 * cards from the facade whenever its packages or pre-registrations change, and submit sends the
 * current fields as one draft. The busy flag lets only one submission run at a time, and its busy
 * signal is forwarded as submittingChanged. The chosen package is kept as an id, and its index is
 * looked up again in the current options each time it is read.
 */
#include "ClinicPreRegistrationController.h"

#include "core/TextPreview.h"

#include "clinic/ServicePackage.h"

namespace vessora::clinic_customer {

const core::ListRoles<PackageOptionRow> &PackageOptionRow::roles()
{
    // Maps each role name the list model exposes to the field it reads; the function-local static
    // is built once, on first use.
    static const core::ListRoles<PackageOptionRow> table{
        {"key", &PackageOptionRow::key},
        {"title", &PackageOptionRow::title},
    };
    return table;
}

const core::ListRoles<PreRegistrationRow> &PreRegistrationRow::roles()
{
    static const core::ListRoles<PreRegistrationRow> table{
        {"key", &PreRegistrationRow::key},
        {"fullName", &PreRegistrationRow::fullName},
        {"statusKey", &PreRegistrationRow::statusKey},
        {"packageTitleKey", &PreRegistrationRow::packageTitleKey},
        {"timeframe", &PreRegistrationRow::timeframe},
        {"notes", &PreRegistrationRow::notes},
        {"notesCut", &PreRegistrationRow::notesCut},
    };
    return table;
}

// Searches the facade's current list rather than the rows, so the whole stored notes are shown and
// not the cut preview; the first matching id wins, and without a facade nothing happens.
void ClinicPreRegistrationController::showWholeNotes(const QString &key)
{
    if (!clinic())
        return;
    for (const clinic::PreRegistration &r : clinic()->preRegistrations()) {
        if (r.id == key) {
            m_wholeText.show(core::localized(QStringLiteral("clinic.whole_note_title"), language()), r.notes);
            return;
        }
    }
}

ClinicPreRegistrationController::ClinicPreRegistrationController(QObject *parent)
    : ClinicScreenController(parent)
{
    // The form starts on the first catalog package. With an empty catalog it falls back to a fixed
    // id, which selectedPackageIndex reports as -1 until an option with that key is loaded.
    const auto &catalog = clinic::ServicePackage::catalog();
    m_selectedPackageID = catalog.isEmpty() ? QStringLiteral("essential-gyne-check") : catalog.first().id;
    // The submitting property has no state of its own; it reads the flag, so the flag's change is
    // passed on as the property's notify signal.
    connect(&m_submitting, &ClinicBusyFlag::busyChanged, this, &ClinicPreRegistrationController::submittingChanged);
}

void ClinicPreRegistrationController::setFullName(const QString &value)
{
    assign(m_fullName, value, &ClinicPreRegistrationController::fullNameChanged);
}

void ClinicPreRegistrationController::setPhone(const QString &value)
{
    assign(m_phone, value, &ClinicPreRegistrationController::phoneChanged);
}

void ClinicPreRegistrationController::setSelectedPackageID(const QString &value)
{
    assign(m_selectedPackageID, value, &ClinicPreRegistrationController::selectedPackageIDChanged);
}

// Linear search of the current option rows. It returns -1 when the id is not among them, for
// example before the first refresh or after the package leaves the loaded list.
int ClinicPreRegistrationController::selectedPackageIndex() const
{
    for (int i = 0; i < m_packageRows.count(); ++i)
        if (m_packageRows.at(i).key == m_selectedPackageID)
            return i;
    return -1;
}

void ClinicPreRegistrationController::setPreferredTimeframe(const QString &value)
{
    assign(m_preferredTimeframe, value, &ClinicPreRegistrationController::preferredTimeframeChanged);
}

void ClinicPreRegistrationController::setNotes(const QString &value)
{
    assign(m_notes, value, &ClinicPreRegistrationController::notesChanged);
}

void ClinicPreRegistrationController::setMessage(const core::UserMessage &message)
{
    assign(m_message, message, &ClinicPreRegistrationController::messageChanged);
}

void ClinicPreRegistrationController::attach(clinic::ClinicServices *clinic)
{
    using clinic::ClinicServices;
    connect(clinic, &ClinicServices::preRegistrationsChanged, this, &ClinicPreRegistrationController::refresh);
    connect(clinic, &ClinicServices::packagesChanged, this, &ClinicPreRegistrationController::refresh);
}

void ClinicPreRegistrationController::refresh()
{
    QList<PackageOptionRow> options;
    QList<PreRegistrationRow> entries;
    if (clinic()) {
        const QList<clinic::ServicePackage> &packages = clinic()->packages();
        for (const clinic::ServicePackage &p : packages)
            options.append({.key = p.id,
                            .title = core::localized(p.titleKey, language())});
        for (const clinic::PreRegistration &r : clinic()->preRegistrations()) {
            // Notes are cut to the card's limits here; notesCut tells the card to offer
            // showWholeNotes.
            const core::TextPreview notes = core::textPreview(r.notes, core::kCardTextLimits);
            // Stays empty when the preferred package is not among the loaded packages, which the
            // card reads as no package line.
            QString packageTitleKey;
            for (const clinic::ServicePackage &p : packages) {
                if (p.id == r.preferredPackageID) {
                    packageTitleKey = p.titleKey;
                    break;
                }
            }
            entries.append({.key = r.id,
                            .fullName = core::previewText(r.fullName, core::kNameTextLimits),
                            .statusKey = clinic::labelKey(r.status),
                            .packageTitleKey = packageTitleKey,
                            .timeframe = core::previewText(r.preferredTimeframe, core::kNameTextLimits),
                            .notes = notes.shown(),
                            .notesCut = notes.cut});
        }
    }
    // The index is read before and after replacing the options because it is derived from the
    // rows, not stored. The id stays the same but its position can move: if the chosen package sat
    // at 2 and a new one loads ahead of it, it now sits at 3. So the shared notify signal is
    // raised even though the id did not change.
    const int index = selectedPackageIndex();
    m_packageRows.setRows(std::move(options));
    m_entryRows.setRows(std::move(entries));
    if (index != selectedPackageIndex())
        emit selectedPackageIDChanged();
}

void ClinicPreRegistrationController::prefillFromSession()
{
    if (!clinic() || !clinic()->session())
        return;
    // Only empty fields are filled, so text the user already typed survives the screen being shown
    // again.
    if (m_fullName.isEmpty())
        setFullName(clinic()->session()->displayName);
    if (m_phone.isEmpty())
        setPhone(clinic()->session()->phone);
}

QCoro::Task<> ClinicPreRegistrationController::submit()
{
    QPointer<clinic::ClinicServices> services = clinic();
    if (!services)
        co_return;
    // tryHold yields nothing while a submission is already running, so a repeated tap returns at
    // once; the hold is kept for the rest of the coroutine.
    auto hold = m_submitting.tryHold();
    if (!hold)
        co_return;
    QPointer<ClinicPreRegistrationController> self(this);
    // Clears the previous refusal before a new attempt, so a stale error is not left showing.
    setMessage({});
    const clinic::PreRegistrationDraft draft{.fullName = m_fullName,
                                             .phone = m_phone,
                                             .preferredPackageID = m_selectedPackageID,
                                             .preferredTimeframe = m_preferredTimeframe,
                                             .notes = m_notes};
    // The controller or the facade may be destroyed while this awaits, which is why both guards
    // are checked before any member is touched.
    const auto result = co_await services->submitPreRegistration(draft);
    if (!self || !services)
        co_return;
    if (!result.has_value()) {
        // An invalid phone gets the phone error key; every other refusal gets the generic
        // validation key.
        setMessage(core::UserMessage::error(QString::fromLatin1(result.error().kind() == clinic::ClinicAPIError::Kind::invalidPhoneNumber
                                            ? QT_TRID_NOOP("clinic.auth.error_phone")
                                            : QT_TRID_NOOP("clinic.prereg.error_validation"))));
        co_return;
    }
    // On success the banner is raised, and timeframe and notes are cleared. Name, phone and
    // package are kept for a further submission.
    assign(m_submittedBanner, true, &ClinicPreRegistrationController::submittedBannerChanged);
    setPreferredTimeframe({});
    setNotes({});
}

} // namespace vessora::clinic_customer

#include "moc_ClinicPreRegistrationController.cpp"
