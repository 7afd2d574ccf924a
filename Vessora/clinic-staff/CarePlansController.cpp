/*
 * Builds the care plans screen from the facade's plans. refresh filters them by the chosen phase,
 * cuts titles, names and notes to card previews, and pairs each plan with its own note draft.
 * Phase chips, drafts, the facade's carePlansChanged and the viewer's staff status all lead back
 * to refresh, which rebuilds every row. Ticking an item and adding a note run as detached tasks
 * against the facade; only a note the facade accepts clears its draft.
 */
#include "clinic-staff/CarePlansController.h"

#include "clinic-kit/ClinicDates.h"
#include "core/AppLanguage.h"
#include "core/TextPreview.h"

namespace vessora::clinic_staff {

using namespace vessora::clinic;
namespace dates = vessora::clinic_customer::dates;

namespace {

// QML reads a list of value types as a list of variants.
template<class T>
QVariantList carePlanValues(const QList<T> &values)
{
    QVariantList out;
    out.reserve(values.size());
    for (const T &value : values)
        out.append(QVariant::fromValue(value));
    return out;
}

// The phase labels, named in full for the string-table check.
[[maybe_unused]] constexpr const char *kPhaseKeys[] = {QT_TRID_NOOP("clinic.care.phase.pre_treatment"),
                                                       QT_TRID_NOOP("clinic.care.phase.post_treatment")};

} // namespace

const core::ListRoles<CarePlanRow> &CarePlanRow::roles()
{
    // The role names the view reads. items and logs go out as variant lists through
    // carePlanValues, since each holds value types.
    static const core::ListRoles<CarePlanRow> table{
        {"key", &CarePlanRow::key},
        {"phaseKey", &CarePlanRow::phaseKey},
        {"phaseHighlighted", &CarePlanRow::phaseHighlighted},
        {"title", &CarePlanRow::title},
        {"customerName", &CarePlanRow::customerName},
        {"spokenSubject", &CarePlanRow::spokenSubject},
        {"items", [](const CarePlanRow &row) { return carePlanValues(row.items); }},
        {"logs", [](const CarePlanRow &row) { return carePlanValues(row.logs); }},
        {"draft", &CarePlanRow::draft},
        {"canAddNote", &CarePlanRow::canAddNote},
    };
    return table;
}

CarePlansController::CarePlansController(QObject *parent)
    : ClinicScreenController(parent)
    , m_phaseChips(this)
    , m_plans(this)
{
    // The staff flag decides whether the customer's name is shown and what spokenSubject says, so
    // a change to it rebuilds the rows.
    connect(this, &ClinicScreenController::staffViewerChanged, this, &CarePlansController::refresh);
}

QString CarePlansController::phaseLabelKey(CarePhase phase)
{
    // For a raw value such as post_treatment this gives clinic.care.phase.post_treatment, one of
    // the keys listed above.
    return QStringLiteral("clinic.care.phase.") + rawValue(phase);
}

void CarePlansController::attach(ClinicServices *clinic)
{
    connect(clinic, &ClinicServices::carePlansChanged, this, &CarePlansController::refresh);
}

void CarePlansController::showWholeNote(const QString &planID, const QString &entryID)
{
    if (!clinic())
        return;
    // Looks up the plan first, then its log entry; an unknown plan or entry leaves the sheet as it
    // was.
    for (const CarePlan &plan : clinic()->carePlans()) {
        if (plan.id != planID)
            continue;
        for (const CareFollowUpEntry &entry : plan.followUpLogs) {
            if (entry.id == entryID) {
                m_wholeText.show(core::localized(QStringLiteral("clinic.whole_note_title"), language()), entry.note);
                return;
            }
        }
    }
}

void CarePlansController::refresh()
{
    // The chips are rebuilt on every refresh, so the selected chip always follows m_phase; the
    // leading all chip is selected while no phase is chosen.
    m_phaseChips.setRows(caseChips(QStringLiteral("careFilter-"), m_phase, &phaseLabelKey, true));

    QList<CarePlanRow> rows;
    if (clinic()) {
        const bool staff = staffViewer();
        for (const CarePlan &plan : clinic()->carePlans()) {
            // With no phase chosen, every plan passes.
            if (m_phase && plan.phase != *m_phase)
                continue;
            QList<CarePlanItem> items;
            for (const CareChecklistItem &item : plan.instructions)
                items.append({.key = item.id,
                              .identifier = QStringLiteral("careItem-") + item.id,
                              .title = core::previewText(item.title, core::kCardTextLimits),
                              .completed = item.completed});
            QList<CarePlanLogEntry> logs;
            for (const CareFollowUpEntry &entry : plan.followUpLogs) {
                const core::TextPreview note = core::textPreview(entry.note, core::kCardTextLimits);
                logs.append({.key = entry.id,
                             .line = core::previewText(entry.authorName, core::kNameTextLimits) + QStringLiteral(" · ")
                                 + dates::dayShortMonthTime(entry.createdAt, language()),
                             .note = note.shown(),
                             .noteCut = note.cut});
            }
            // A plan with no stored draft gets an empty one, so canAddNote stays false until
            // something other than whitespace is typed.
            const QString draft = m_drafts.value(plan.id);
            const QString title = core::previewText(plan.title, core::kNameTextLimits);
            const QString customerName = core::previewText(plan.customerName, core::kNameTextLimits);
            // A customer sees no name on the card and hears only the title, while staff hear
            // "title, name".
            rows.append({.key = plan.id,
                         .phaseKey = phaseLabelKey(plan.phase),
                         .phaseHighlighted = plan.phase == CarePhase::postTreatment,
                         .title = title,
                         .customerName = staff ? customerName : QString(),
                         .spokenSubject = staff ? title + QStringLiteral(", ") + customerName : title,
                         .items = items,
                         .logs = logs,
                         .draft = draft,
                         .canAddNote = !draft.trimmed().isEmpty()});
        }
    }
    m_plans.setRows(std::move(rows));
}

void CarePlansController::selectPhase(const QString &raw)
{
    std::optional<CarePhase> next;
    // An empty string clears the filter; a raw value that names no phase is ignored and leaves the
    // current filter in place.
    if (!raw.isEmpty()) {
        next = fromRawValue<CarePhase>(raw);
        if (!next)
            return;
    }
    if (next == m_phase)
        return;
    m_phase = next;
    refresh();
}

void CarePlansController::setDraft(const QString &planID, const QString &text)
{
    // value() gives an empty string for a plan with no draft, so contains() is checked as well;
    // without it, a plan's first empty draft would never be stored or refreshed.
    if (m_drafts.contains(planID) && m_drafts.value(planID) == text)
        return;
    m_drafts.insert(planID, text);
    refresh();
}

void CarePlansController::startToggle(const QString &planID, const QString &itemID)
{
    // The result is ignored; the rows change only through a later refresh, such as one from the
    // facade's carePlansChanged.
    core::detach(toggle(planID, itemID));
}

void CarePlansController::startAddNote(const QString &planID)
{
    // Blank drafts send nothing, whatever the view allows.
    if (!m_drafts.value(planID).trimmed().isEmpty())
        core::detach(addNote(planID));
}

QCoro::Task<> CarePlansController::toggle(QString planID, QString itemID)
{
    // Nothing of this object is touched after the await, so only the facade needs a guarded copy.
    QPointer<ClinicServices> services = clinic();
    if (!services)
        co_return;
    const auto ignored = co_await services->toggleCareChecklistItem(planID, itemID);
    Q_UNUSED(ignored);
}

QCoro::Task<> CarePlansController::addNote(QString planID)
{
    QPointer<ClinicServices> services = clinic();
    if (!services)
        co_return;
    // Both this object and the facade are checked after the await, because either may be destroyed
    // while the note is being sent.
    QPointer<CarePlansController> self(this);
    const QString note = m_drafts.value(planID);
    const auto result = co_await services->addCareFollowUp(planID, note);
    if (!self || !services || !result.has_value())
        co_return;
    // Only a send that succeeds clears the draft; a failed one keeps the text for another try.
    m_drafts.insert(planID, QString());
    refresh();
}

} // namespace vessora::clinic_staff

#include "moc_CarePlansController.cpp"
