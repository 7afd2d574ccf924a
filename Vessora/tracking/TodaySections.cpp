#include "tracking/TodaySections.h"

#include "tracking/CustomerClinicDestination.h"
#include "tracking/QuickCheckIn.h"

namespace vessora::tracking::today_sections {

namespace {

QString text(const char *key, core::AppLanguage language)
{
    return core::localized(QString::fromLatin1(key), language);
}

} // namespace

QVariantMap checkInCard(const std::optional<core::DailyEntry> &entry, core::AppLanguage language)
{
    QVariantMap out{
        {QStringLiteral("titleText"), text("today.checkin_title", language)},
        {QStringLiteral("subtitleText"), text("today.checkin_subtitle", language)},
        {QStringLiteral("editText"), text("today.edit_log", language)},
    };
    const bool hasSummary = entry && !entry->isEmpty();
    out[QStringLiteral("hasSummary")] = hasSummary;
    quick_check_in::DaySummary summary;
    if (hasSummary)
        summary = quick_check_in::daySummary(*entry, language);
    out[QStringLiteral("summaryLine")] = summary.line.value_or(QString());
    out[QStringLiteral("noteText")] = summary.note.value_or(QString());
    return out;
}

QList<QVariantMap> quickChips(const core::TagSet &favorites, const std::optional<core::DailyEntry> &entry,
                              core::AppLanguage language)
{
    QList<QVariantMap> rows;
    for (const QString &tag : quick_check_in::chipTags(favorites)) {
        const bool selected = entry && entry->tags.count(tag) > 0;
        rows.append({
            {QStringLiteral("tag"), tag},
            {QStringLiteral("title"), core::localizedTag(tag, language)},
            {QStringLiteral("icon"), quick_check_in::chipIcon(tag)},
            {QStringLiteral("selected"), selected},
            {QStringLiteral("identifier"), QStringLiteral("quickCheckIn-") + tag},
            {QStringLiteral("stateText"), text(selected ? "a11y.selected" : "a11y.not_selected", language)},
        });
    }
    return rows;
}

QVariantMap clinicSection(const std::optional<clinic::ClinicSession> &session, bool signedIn, bool preview,
                          core::AppLanguage language)
{
    const bool staff = session && clinic::isStaffRole(session->role);
    QVariantMap out{
        {QStringLiteral("titleText"), text("today.clinic_section_title", language)},
        {QStringLiteral("roleSwitcherText"), text("clinic.debug.switch_button", language)},
        {QStringLiteral("showsStaffReturn"), staff && preview},
        {QStringLiteral("staffReturnText"), text("staff.home.return_to_clinic", language)},
        {QStringLiteral("signedIn"), signedIn},
        {QStringLiteral("packagesTitle"), text("today.clinic_packages_title", language)},
        {QStringLiteral("packagesSubtitle"), text("today.clinic_packages_subtitle", language)},
        {QStringLiteral("quizTitle"), text("today.clinic_quiz_title", language)},
        {QStringLiteral("quizSubtitle"), text("today.clinic_quiz_subtitle", language)},
    };
    if (signedIn && session) {
        out[QStringLiteral("accountSymbol")] = QStringLiteral("person.crop.circle.badge.checkmark");
        out[QStringLiteral("accountTitle")] = session->displayName;
        out[QStringLiteral("accountSubtitle")] =
            core::localized(clinic::enumLabelKey(session->role), language) + QStringLiteral(" \u00B7 ") + session->phone;
        out[QStringLiteral("pillText")] = text("clinic.today.account_action", language);
        out[QStringLiteral("pillHighlighted")] = false;
    } else {
        out[QStringLiteral("accountSymbol")] = QStringLiteral("phone.badge.checkmark");
        out[QStringLiteral("accountTitle")] = text("clinic.today.signin_title", language);
        out[QStringLiteral("accountSubtitle")] = text("clinic.today.signin_subtitle", language);
        out[QStringLiteral("pillText")] = text("clinic.today.signin_cta", language);
        out[QStringLiteral("pillHighlighted")] = true;
    }
    return out;
}

QList<QVariantMap> clinicTiles(bool signedIn, core::AppLanguage language)
{
    QList<QVariantMap> rows;
    for (CustomerClinicDestination destination : allCustomerClinicDestinations()) {
        rows.append({
            {QStringLiteral("raw"), rawValue(destination)},
            {QStringLiteral("identifier"), QStringLiteral("clinicEntry-") + rawValue(destination)},
            {QStringLiteral("title"), core::localized(titleKey(destination), language)},
            {QStringLiteral("symbol"), symbolName(destination)},
            {QStringLiteral("locked"), !signedIn},
        });
    }
    return rows;
}

} // namespace vessora::tracking::today_sections
