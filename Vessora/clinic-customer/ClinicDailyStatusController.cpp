/*
 * Keeps the daily status form and the check-in feed in step with the facade: check-in and session
 * changes trigger refresh, which re-announces the header texts and rebuilds every row, while save
 * submits the form's current values and sets either the error message or the saved banner from the
 * result.
 */
#include "ClinicDailyStatusController.h"

#include "core/TextPreview.h"

namespace vessora::clinic_customer {

const core::ListRoles<CheckInRow> &CheckInRow::roles()
{
    static const core::ListRoles<CheckInRow> table{
        {"key", &CheckInRow::key},
        {"heading", &CheckInRow::heading},
        {"shared", &CheckInRow::shared},
        {"pillKey", &CheckInRow::pillKey},
        {"summary", &CheckInRow::summary},
        {"note", &CheckInRow::note},
        {"noteCut", &CheckInRow::noteCut},
    };
    return table;
}

ClinicDailyStatusController::ClinicDailyStatusController(QObject *parent)
    : ClinicScreenController(parent)
{
    // Forwards the busy flag's changes so bindings on saving re-read it when a save starts or
    // ends.
    connect(&m_saving, &ClinicBusyFlag::busyChanged, this, &ClinicDailyStatusController::savingChanged);
}

void ClinicDailyStatusController::setEnergyLevel(int level)
{
    // Each setter emits only on a real change, so a binding writing back the same value sets off
    // no further notifications.
    if (m_energyLevel == level)
        return;
    m_energyLevel = level;
    emit energyLevelChanged();
}

void ClinicDailyStatusController::setComfortLevel(int level)
{
    if (m_comfortLevel == level)
        return;
    m_comfortLevel = level;
    emit comfortLevelChanged();
}

void ClinicDailyStatusController::setNote(const QString &note)
{
    if (m_note == note)
        return;
    m_note = note;
    emit noteChanged();
}

void ClinicDailyStatusController::setShareWithClinic(bool value)
{
    if (m_shareWithClinic == value)
        return;
    m_shareWithClinic = value;
    emit shareWithClinicChanged();
}

void ClinicDailyStatusController::setMessage(const core::UserMessage &message)
{
    assign(m_message, message, &ClinicDailyStatusController::messageChanged);
}

QString ClinicDailyStatusController::badgeText() const
{
    // Unlike the three key getters below, this returns resolved text: staff see their role's
    // title, every other viewer the opt-in badge.
    return staffViewer() ? core::localized(clinic::titleKey(viewerRole()), language())
                         : core::localized(QString::fromLatin1(QT_TRID_NOOP("clinic.daily.optin_badge")), language());
}

QString ClinicDailyStatusController::titleKey() const
{
    return QString::fromLatin1(staffViewer() ? QT_TRID_NOOP("clinic.daily.staff_title")
                                             : QT_TRID_NOOP("clinic.daily.title"));
}

QString ClinicDailyStatusController::subtitleKey() const
{
    return QString::fromLatin1(staffViewer() ? QT_TRID_NOOP("clinic.daily.staff_subtitle")
                                             : QT_TRID_NOOP("clinic.daily.subtitle"));
}

QString ClinicDailyStatusController::feedTitleKey() const
{
    return QString::fromLatin1(staffViewer() ? QT_TRID_NOOP("clinic.daily.staff_feed_title")
                                             : QT_TRID_NOOP("clinic.daily.recent_title"));
}

void ClinicDailyStatusController::attach(clinic::ClinicServices *clinic)
{
    connect(clinic, &clinic::ClinicServices::dailyCheckInsChanged, this, &ClinicDailyStatusController::refresh);
    // Session changes refresh too, because the viewer's role decides the headings and the header
    // texts.
    connect(clinic, &clinic::ClinicServices::sessionChanged, this, &ClinicDailyStatusController::refresh);
}

void ClinicDailyStatusController::showWholeNote(const QString &key)
{
    if (!clinic())
        return;
    // A linear search by id; no facade or an unknown key leaves wholeText as it was. The full
    // symptomsNote is shown, not the card's shortened text.
    for (const clinic::DailyClinicCheckIn &c : clinic()->dailyCheckIns()) {
        if (c.id == key) {
            m_wholeText.show(core::localized(QStringLiteral("clinic.whole_note_title"), language()), c.symptomsNote);
            return;
        }
    }
}

void ClinicDailyStatusController::refresh()
{
    // Emitted on every refresh, before the rows, since the role behind badgeText and the header
    // keys may have changed with the session.
    emit audienceChanged();
    QList<CheckInRow> rows;
    if (clinic()) {
        const bool staff = staffViewer();
        for (const clinic::DailyClinicCheckIn &c : clinic()->dailyCheckIns()) {
            // Gives the card's shown text and whether it was cut, e.g. a note longer than the card
            // limit comes back shortened with cut set.
            const core::TextPreview note = core::textPreview(c.symptomsNote, core::kCardTextLimits);
            // Staff see a heading such as "name · date key", built from the shortened customer
            // name; other viewers see the date key alone.
            rows.append({.key = c.id,
                         .heading = staff ? core::previewText(c.customerName, core::kNameTextLimits)
                                                + QStringLiteral(" · ") + c.dateKey
                                          : c.dateKey,
                         .shared = c.sharedWithClinic,
                         .pillKey = QString::fromLatin1(c.sharedWithClinic
                                                            ? QT_TRID_NOOP("clinic.daily.shared_badge")
                                                            : QT_TRID_NOOP("clinic.daily.private_badge")),
                         .summary =
                             core::localizedFormat(QString::fromLatin1(QT_TRID_NOOP("clinic.daily.levels_summary")),
                                                   language(), c.energyLevel, c.comfortLevel),
                         .note = note.shown(),
                         .noteCut = note.cut});
        }
    }
    m_rows.setRows(std::move(rows));
}

QCoro::Task<> ClinicDailyStatusController::save()
{
    // Held as a QPointer so the check after the await notices if the facade was destroyed while
    // the submit was pending.
    QPointer<clinic::ClinicServices> services = clinic();
    if (!services)
        co_return;
    // Without a hold this returns before touching the message or the form; the hold lives until
    // the coroutine ends, so it spans the await.
    auto hold = m_saving.tryHold();
    if (!hold)
        co_return;
    QPointer<ClinicDailyStatusController> self(this);
    // Clearing the old error first keeps a previous refusal from showing while this save runs.
    setMessage({});
    // The draft copies the fields now, so edits made during the await are not sent, yet a note
    // typed meanwhile is still emptied on success.
    const clinic::DailyClinicCheckInDraft draft{.energyLevel = m_energyLevel,
                                                .comfortLevel = m_comfortLevel,
                                                .symptomsNote = m_note,
                                                .shareWithClinic = m_shareWithClinic};
    const auto result = co_await services->submitDailyCheckIn(draft);
    // The controller may have been destroyed during the await; returning here keeps its members
    // from being touched.
    if (!self || !services)
        co_return;
    if (!result.has_value()) {
        // Nothing was stored: keep the note for another try and say so.
        setMessage(core::UserMessage::error(QString::fromLatin1(QT_TRID_NOOP("clinic.daily.error_save"))));
        if (m_savedBanner) {
            m_savedBanner = false;
            emit savedBannerChanged();
        }
        co_return;
    }
    setNote({});
    // Guarded so savedBannerChanged fires only when the banner actually turns on.
    if (!m_savedBanner) {
        m_savedBanner = true;
        emit savedBannerChanged();
    }
}

} // namespace vessora::clinic_customer

#include "moc_ClinicDailyStatusController.cpp"
