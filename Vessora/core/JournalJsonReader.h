#pragma once

#include <QByteArrayView>

#include <optional>

namespace vessora::core {

struct Journal;

// Reads the journal's JSON straight from the bytes into the records, in one pass, without a
// QJsonDocument in between: opening the vault runs on the main thread, and a journal of many
// years is a few hundred kilobytes.
//
// It accepts only what the strict document reading (Journal::fromJsonDocument) accepts, and gives
// the same journal: every key of every record present with its JSON type, other keys ignored.
// Whatever it does not read in full it leaves to that reading, answering nothing: any fault,
// and also the forms the journal writer never produces (escaped key names, numbers with a
// fraction or exponent, repeated keys, a byte order mark, escapes other than JSON's own).
// Journal::fromJson tries this first and falls back to the document reading, which then decides
// and names the fault.
std::optional<Journal> readJournalJson(QByteArrayView json);

} // namespace vessora::core
