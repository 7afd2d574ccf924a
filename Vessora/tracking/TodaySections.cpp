/*
 * Builds the Today screen's check-in card, quick-chip rows, clinic section and clinic tiles as
 * plain values from the day's entry, the favourite tags, the clinic session and the language. Each
 * builder is a free function that rebuilds its whole result from its arguments and keeps no state.
 * The two row types also carry the role tables that name each field for QML.
 */
#include "tracking/TodaySections.h"

#include "tracking/CustomerClinicDestination.h"
#include "tracking/QuickCheckIn.h"

#include "core/TextPreview.h"

namespace vessora::tracking::today_sections {

namespace {

// Looks up a localized string by key; the keys here are ASCII literals, so fromLatin1 suffices.
QString text(const char *key, core::AppLanguage language)
{
    return core::localized(QString::fromLatin1(key), language);
}

} // namespace

CheckInCardContent checkInCard(const std::optional<core::DailyEntry> &entry, core::AppLanguage language)
{
    CheckInCardContent out;
    out.titleText = text("today.checkin_title", language);
    out.subtitleText = text("today.checkin_subtitle", language);
    out.editText = text("today.edit_log", language);
    // An entry that exists but is empty counts the same as no entry.
    out.hasSummary = entry && !entry->isEmpty();
    // Left default-constructed when there is no summary; its optional line and note then fall back
    // to empty strings below.
    quick_check_in::DaySummary summary;
    if (out.hasSummary)
        summary = quick_check_in::daySummary(*entry, language);
    out.summaryLine = summary.line.value_or(QString());
    // The note is cut to the card's text limits; shown() is what the card displays and cut tells
    // whether anything was dropped.
    const core::TextPreview note = core::textPreview(summary.note.value_or(QString()), core::kCardTextLimits);
    out.noteText = note.shown();
    out.noteCut = note.cut;
    out.wholeNoteText = text("common.show_whole_note", language);
    return out;
}

// One row per tag that chipTags picks from the favourites, in that order; with no entry every chip
// is unselected.
QList<QuickChipRow> quickChips(const core::TagSet &favorites, const std::optional<core::DailyEntry> &entry,
                               core::AppLanguage language)
{
    QList<QuickChipRow> rows;
    for (const QString &tag : quick_check_in::chipTags(favorites)) {
        const bool selected = entry && entry->tags.count(tag) > 0;
        // Fields follow QuickChipRow's declaration order; the identifier comes from the tag and
        // the accessibility text from the selection.
        rows.append({
            tag,
            core::localizedTag(tag, language),
            quick_check_in::chipIcon(tag),
            selected,
            QStringLiteral("quickCheckIn-") + tag,
            text(selected ? "a11y.selected" : "a11y.not_selected", language),
        });
    }
    return rows;
}

ClinicSectionContent clinicSection(const std::optional<clinic::ClinicSession> &session, bool signedIn, bool preview,
                                   core::AppLanguage language)
{
    // With no session the user is never staff, so the staff return only shows for a staff session
    // that is also in preview.
    const bool staff = session && clinic::isStaffRole(session->role);
    ClinicSectionContent out;
    out.titleText = text("today.clinic_section_title", language);
    out.roleSwitcherText = text("clinic.debug.switch_button", language);
    out.showsStaffReturn = staff && preview;
    out.staffReturnText = text("staff.home.return_to_clinic", language);
    out.signedIn = signedIn;
    out.packagesTitle = text("today.clinic_packages_title", language);
    out.packagesSubtitle = text("today.clinic_packages_subtitle", language);
    out.quizTitle = text("today.clinic_quiz_title", language);
    out.quizSubtitle = text("today.clinic_quiz_subtitle", language);
    // Needs both a signed-in flag and a session; signedIn without a session falls through to the
    // sign-in prompt.
    if (signedIn && session) {
        out.accountSymbol = QStringLiteral("person.crop.circle.badge.checkmark");
        out.accountTitle = core::previewText(session->displayName, core::kNameTextLimits);
        // Role label and phone joined by a middle dot, as "<role> · <phone>", with the phone, like
        // the name, cut to the name limits.
        out.accountSubtitle = core::localized(clinic::enumLabelKey(session->role), language) + QStringLiteral(" \u00B7 ")
                              + core::previewText(session->phone, core::kNameTextLimits);
        out.pillText = text("clinic.today.account_action", language);
        out.pillHighlighted = false;
    } else {
        // Signed out: the pill is highlighted as the call to sign in.
        out.accountSymbol = QStringLiteral("phone.badge.checkmark");
        out.accountTitle = text("clinic.today.signin_title", language);
        out.accountSubtitle = text("clinic.today.signin_subtitle", language);
        out.pillText = text("clinic.today.signin_cta", language);
        out.pillHighlighted = true;
    }
    return out;
}

// One tile per customer destination, in the order allCustomerClinicDestinations gives; all tiles
// are locked when signed out and unlocked when signed in.
QList<ClinicTileRow> clinicTiles(bool signedIn, core::AppLanguage language)
{
    QList<ClinicTileRow> rows;
    for (CustomerClinicDestination destination : allCustomerClinicDestinations()) {
        // The raw value is both the row key and the identifier's suffix.
        rows.append({
            rawValue(destination),
            QStringLiteral("clinicEntry-") + rawValue(destination),
            core::localized(titleKey(destination), language),
            symbolName(destination),
            !signedIn,
        });
    }
    return rows;
}

} // namespace vessora::tracking::today_sections

namespace vessora::tracking {

// Maps the role names QML reads to the chip row's fields; the table is built once, on the first
// call.
const core::ListRoles<QuickChipRow> &QuickChipRow::roles()
{
    static const core::ListRoles<QuickChipRow> table{
        {"tag", &QuickChipRow::tag},           {"title", &QuickChipRow::title},
        {"icon", &QuickChipRow::icon},         {"selected", &QuickChipRow::selected},
        {"identifier", &QuickChipRow::identifier}, {"stateText", &QuickChipRow::stateText},
    };
    return table;
}

// The same for tile rows, whose key is the raw destination value.
const core::ListRoles<ClinicTileRow> &ClinicTileRow::roles()
{
    static const core::ListRoles<ClinicTileRow> table{
        {"raw", &ClinicTileRow::raw},       {"identifier", &ClinicTileRow::identifier},
        {"title", &ClinicTileRow::title},   {"symbol", &ClinicTileRow::symbol},
        {"locked", &ClinicTileRow::locked},
    };
    return table;
}

} // namespace vessora::tracking

#include "moc_TodaySections.cpp"
