#pragma once

// The mock store file written and read in one pass, straight between bytes and records, without
// a QJsonDocument in between. Every change rewrites the whole file and a grown store is several
// megabytes, so this keeps a change close to the cost of the write itself.

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace vessora::clinic {

struct ClinicMockSnapshot;

// Exactly the bytes of QJsonDocument(json::encodeRecord(db)).toJson(QJsonDocument::Indented):
// four-space indentation, one member per line, keys in sorted order, absent optionals left out,
// text escaped as Qt's JSON writer escapes it, and a final line break.
QByteArray writeClinicMockJson(const ClinicMockSnapshot &db);

// Reads what the strict document reading (json::decodeRecord over QJsonDocument) accepts and gives
// the same snapshot. Whatever it does not read in full it leaves to that reading, answering
// nothing: any fault, and also forms the writer never produces (escaped key names, numbers with
// a fraction or exponent, repeated keys, a byte order mark, escapes other than JSON's own).
// ClinicMockSnapshot::decode tries this first and falls back to the document reading. Dates come
// back in the device's zone rather than as local time: the same instants and wall times.
std::optional<ClinicMockSnapshot> readClinicMockJson(QByteArrayView json);

} // namespace vessora::clinic
