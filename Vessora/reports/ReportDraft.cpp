/*
 * Converts a draft to and from compact JSON. fromJson accepts only an object whose three keys have
 * the expected JSON types and whose kind is a known raw value.
 */
#include "reports/ReportDraft.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vessora::reports {

QByteArray ReportDraft::toJson() const
{
    QJsonArray shots;
    for (const QString &shot : screenshotsBase64)
        shots.append(shot);
    // The kind is written through rawValue, so reportKindFromRaw in fromJson reads it back.
    const QJsonObject object{{QStringLiteral("kind"), rawValue(kind)},
                             {QStringLiteral("text"), text},
                             {QStringLiteral("screenshotsBase64"), shots}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<ReportDraft> ReportDraft::fromJson(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue kind = object.value(QStringLiteral("kind"));
    const QJsonValue text = object.value(QStringLiteral("text"));
    const QJsonValue shots = object.value(QStringLiteral("screenshotsBase64"));
    // A missing key reads as undefined and fails these type checks.
    if (!kind.isString() || !text.isString() || !shots.isArray())
        return std::nullopt;
    ReportDraft draft;
    const auto parsedKind = reportKindFromRaw(kind.toString());
    if (!parsedKind)
        return std::nullopt;
    draft.kind = *parsedKind;
    draft.text = text.toString();
    for (const QJsonValue &shot : shots.toArray()) {
        // One non-string element rejects the whole draft. The texts are kept as given; whether
        // they decode is checked only when the images are restored.
        if (!shot.isString())
            return std::nullopt;
        draft.screenshotsBase64.append(shot.toString());
    }
    return draft;
}

} // namespace vessora::reports
