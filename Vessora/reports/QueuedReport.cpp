/*
 * Converts the offline queue to a compact JSON array and back. encodeList writes each entry as an
 * object holding an upper-case hyphenated id, a base64 body, seconds since a fixed UTC reference
 * moment and an attempt count. decodeList parses the array and passes each element to decodeEntry.
 * It keeps the entries that pass and counts the rest, so one damaged entry does not lose the whole
 * queue.
 */
#include "reports/QueuedReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <cmath>

namespace vessora::reports {

namespace {

// Built once, on first use. Encoding and decoding both measure from this moment, so a date
// survives a round trip.
const QDateTime &referenceDate()
{
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return date;
}

// Gives nothing when the element is not an object, a field is missing or has the wrong JSON type,
// the id does not parse, the base64 is invalid, the date is not finite, or the attempt count is
// not a whole number from 0 to 1e9.
std::optional<QueuedReport> decodeEntry(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(QStringLiteral("id"));
    const QJsonValue payload = object.value(QStringLiteral("payloadJSON"));
    const QJsonValue created = object.value(QStringLiteral("createdAt"));
    const QJsonValue attempts = object.value(QStringLiteral("attempts"));
    if (!id.isString() || !payload.isString() || !created.isDouble() || !attempts.isDouble())
        return std::nullopt;
    QueuedReport entry;
    entry.id = QUuid::fromString(id.toString());
    if (entry.id.isNull())
        return std::nullopt;
    // Abort mode rejects the entry on any stray character instead of silently skipping it.
    const auto decoded =
        QByteArray::fromBase64Encoding(payload.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    entry.payloadJSON = *decoded;
    const double seconds = created.toDouble();
    const double count = attempts.toDouble();
    // For example, 2.5 or -1 attempts are refused. The upper bound keeps int(count) within int
    // range.
    if (!std::isfinite(seconds) || count != std::floor(count) || count < 0 || count > 1e9)
        return std::nullopt;
    // Seconds are rounded to the nearest millisecond: 12.3456 becomes 12346 ms.
    entry.createdAt = referenceDate().addMSecs(qint64(std::llround(seconds * 1000.0)));
    entry.attempts = int(count);
    return entry;
}

} // namespace

// createdAt is written as whole milliseconds divided by 1000, so any finer precision is lost.
QByteArray QueuedReport::encodeList(const QList<QueuedReport> &list)
{
    QJsonArray array;
    for (const QueuedReport &entry : list) {
        array.append(QJsonObject{
            {QStringLiteral("id"), entry.id.toString(QUuid::WithoutBraces).toUpper()},
            {QStringLiteral("payloadJSON"), QString::fromLatin1(entry.payloadJSON.toBase64())},
            {QStringLiteral("createdAt"), double(referenceDate().msecsTo(entry.createdAt)) / 1000.0},
            {QStringLiteral("attempts"), entry.attempts},
        });
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QueuedReport::Decoded> QueuedReport::decodeList(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Bad JSON or a top-level value that is not an array rejects the whole file, unlike one bad
    // element.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    Decoded result;
    for (const QJsonValue &value : document.array()) {
        if (auto entry = decodeEntry(value))
            result.entries.append(std::move(*entry));
        else
            ++result.skipped;
    }
    return result;
}

} // namespace vessora::reports
