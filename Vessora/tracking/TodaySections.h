#pragma once

// The contents of the Today screen's check-in card and clinic section, built from the journal,
// the clinic session and the interface language, for QML as maps and rows:
//
// check-in card: { titleText, subtitleText, editText, hasSummary, summaryLine, noteText };
//   chip rows { tag, title, icon, selected, identifier, stateText }.
// clinic section: { titleText, roleSwitcherText, showsStaffReturn, staffReturnText, signedIn,
//   accountSymbol, accountTitle, accountSubtitle, pillText, pillHighlighted, packagesTitle,
//   packagesSubtitle, quizTitle, quizSubtitle }; tile rows { raw, identifier, title, symbol,
//   locked }.

#include "clinic/ClinicRecords.h"
#include "core/AppLanguage.h"
#include "core/Journal.h"

#include <QList>
#include <QVariantMap>

#include <optional>

namespace vessora::tracking::today_sections {

QVariantMap checkInCard(const std::optional<core::DailyEntry> &entry, core::AppLanguage language);
QList<QVariantMap> quickChips(const core::TagSet &favorites, const std::optional<core::DailyEntry> &entry,
                              core::AppLanguage language);

// `signedIn`: a session whose role is not guest; `preview`: the staff user's tracker preview.
QVariantMap clinicSection(const std::optional<clinic::ClinicSession> &session, bool signedIn, bool preview,
                          core::AppLanguage language);
QList<QVariantMap> clinicTiles(bool signedIn, core::AppLanguage language);

} // namespace vessora::tracking::today_sections
