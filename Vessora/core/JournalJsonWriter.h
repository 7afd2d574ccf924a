#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace vessora::core {

struct Journal;

// The journal's compact JSON (Journal::toJson) written in one pass, straight into bytes: every
// key, keys in sorted order, sets as sorted arrays, observations as an object by day key, text
// escaped as Qt's JSON writer escapes it, without building a QJsonObject first. Half a character
// (a lone surrogate) is written as U+FFFD, the replacement character, which is what reading a
// journal makes of one stored by an earlier version. Saving the vault
// runs on the main thread, and a journal of many years is a few hundred kilobytes; this keeps
// the encoding well below the cost of the write.
//
// With `before` and `after`, that many bytes are left free (and uninitialised) ahead of and behind
// the JSON in the same buffer, so the vault seals the document where it lies, without a copy.
QByteArray writeJournalJson(const Journal &journal, qsizetype before = 0, qsizetype after = 0);

} // namespace vessora::core
