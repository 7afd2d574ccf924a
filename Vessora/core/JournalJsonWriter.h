#pragma once

#include <QByteArray>

namespace vessora::core {

struct Journal;

// The journal's compact JSON (Journal::toJson) written in one pass, straight into bytes: every
// key, keys in sorted order, sets as sorted arrays, observations as an object by day key, text
// escaped as Qt's JSON writer escapes it, without building a QJsonObject first. Saving the vault
// runs on the main thread, and a journal of many years is a few hundred kilobytes; this keeps
// the encoding well below the cost of the write.
QByteArray writeJournalJson(const Journal &journal);

} // namespace vessora::core
