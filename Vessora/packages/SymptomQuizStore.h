#pragma once

// The latest quiz record, kept as the JSON bytes of one SymptomQuizRecord under one preference.
// A submit replaces it, Clear removes it; nothing else writes it.

#include "packages/SymptomQuizRecords.h"

#include <optional>

namespace vessora::platform {
class Preferences;
}

namespace vessora::packages {

inline constexpr auto kLatestRecordPreference = "lumae.symptom_quiz.latest_record.v1";

// The stored record; nothing when none is stored, the value is not bytes, or the bytes do not
// decode. An unreadable value is left where it is.
std::optional<SymptomQuizRecord> loadLatestSymptomQuizRecord(const platform::Preferences &preferences);
// Writes the record's compact JSON, replacing any earlier one, and stores it now. False when the
// record cannot be encoded or stored; the earlier record then stays.
bool storeLatestSymptomQuizRecord(platform::Preferences &preferences, const SymptomQuizRecord &record);
// False when the removal cannot be stored; the record then stays.
bool removeLatestSymptomQuizRecord(platform::Preferences &preferences);

} // namespace vessora::packages
