/*
 * Builds a report's JSON body by hand as bytes in a fixed field order, escaping every text value
 * with Qt's JSON writer. It also builds the title from the text's first line and the UTC
 * timestamp. Images go in as base64 under numbered file names.
 */
#include "reports/ReportPayload.h"

#include "core/Characters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

namespace vessora::reports {

namespace {

constexpr int kTitleLength = 140;

bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    // U+000A to U+000D, NEL, the line separator and the paragraph separator all end the first
    // line.
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

// A JSON string literal with the text escaped.
QByteArray jsonString(const QString &text)
{
    // A one-element array prints compactly as ["..."]; stripping its first and last bytes leaves
    // the quoted, escaped literal, e.g. a"b gives "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

QString reportTitle(const QString &text, ReportKind kind)
{
    const QString trimmed = text.trimmed();
    // Blank text gets a fixed title for its kind.
    if (trimmed.isEmpty())
        return kind == ReportKind::idea ? QStringLiteral("Feature idea") : QStringLiteral("Bug report");

    qsizetype lineEnd = 0;
    // Only the first line of the trimmed text can become the title.
    while (lineEnd < trimmed.size() && !isLineBreak(trimmed.at(lineEnd)))
        ++lineEnd;
    const QString line = trimmed.left(lineEnd).trimmed();

    // Walk whole characters: stop just after the first stop mark, or after 140 characters.
    qsizetype start = 0;
    int characters = 0;
    for (const qsizetype end : core::characterEnds(line)) {
        ++characters;
        const QStringView character = QStringView(line).mid(start, end - start);
        // The mark is kept: "Crash on save. Again" gives "Crash on save."; a 200-character line
        // without marks gives its first 140 characters.
        if (character == u"." || character == u"!" || character == u"?" || characters == kTitleLength)
            return line.left(end);
        start = end;
    }
    return line;
}

QString reportTimestamp(const QDateTime &moment)
{
    // Seconds precision in UTC with a literal Z; milliseconds are dropped.
    return moment.toTimeZone(QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

QByteArray buildReportPayload(const ReportPayloadInput &input)
{
    QByteArray shots = "[";
    for (qsizetype i = 0; i < input.screenshots.size(); ++i) {
        if (i > 0)
            shots += ',';
        // Files are named shot-1.jpg onward, in list order; base64 output needs no escaping, so it
        // is inserted raw.
        shots += "{\"filename\":" + jsonString(QStringLiteral("shot-%1.jpg").arg(i + 1))
               + ",\"mime\":\"image/jpeg\",\"data_base64\":\"" + input.screenshots.at(i).jpegData.toBase64() + "\"}";
    }
    shots += ']';

    const platform::AppInfo &info = input.appInfo;
    QByteArray body = "{";
    body += "\"app\":" + jsonString(QString::fromUtf16(kReportAppName)) + ',';
    body += "\"type\":" + jsonString(rawValue(input.kind)) + ',';
    body += "\"title\":" + jsonString(reportTitle(input.text, input.kind)) + ',';
    body += "\"text\":" + jsonString(input.text) + ',';
    body += "\"screenshots\":" + shots + ',';
    // Missing version and build numbers are sent as "unknown" and "?".
    body += "\"version\":" + jsonString(info.shortVersion.value_or(QStringLiteral("unknown"))) + ',';
    body += "\"build\":" + jsonString(info.buildNumber.value_or(QStringLiteral("?"))) + ',';
    body += "\"device\":" + jsonString(info.deviceModel) + ',';
    body += "\"os\":" + jsonString(info.systemVersion) + ',';
    body += "\"language\":" + jsonString(core::rawValue(input.language)) + ',';
    body += "\"screen\":" + jsonString(input.screen) + ',';
    body += "\"created_at\":" + jsonString(reportTimestamp(input.createdAt)) + '}';
    return body;
}

} // namespace vessora::reports
