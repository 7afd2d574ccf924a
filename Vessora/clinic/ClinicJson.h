#pragma once

// The strict JSON form shared by every clinic record and enum.
//
// A record lists its fields once, in declaration order, with json::field(); encoding,
// decoding and the QML view (QVariantMap) are all derived from that list:
// - an object whose keys are the field names; enums as their raw text; dates as ISO 8601
//   internet date-time text in UTC with whole seconds ("2026-03-15T10:00:00Z");
// - an absent optional field writes no key; reading one accepts a missing key or null;
// - every other key must be present with a value of its kind (no defaults); unknown keys are
//   ignored; one bad value makes the whole record, and the document holding it, unreadable.

#include "core/RawValues.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <cmath>
#include <optional>
#include <tuple>
#include <type_traits>

namespace vessora::clinic {

// Specialised for every clinic enum: `cases` (case, raw text) in declaration order, and for
// enums with a label key `labelPrefix` and `labelSuffix`.
template<class E>
struct EnumInfo;

template<class T>
concept ClinicEnum = std::is_enum_v<T> && requires { EnumInfo<T>::cases; };

template<class T>
concept LabelledEnum = ClinicEnum<T> && requires {
    EnumInfo<T>::labelPrefix;
    EnumInfo<T>::labelSuffix;
};

template<class T>
concept ClinicRecord = requires { T::fields(); };

// The raw text of a case (its stored and sent form).
template<ClinicEnum E>
QString rawValue(E value)
{
    return core::rawValueIn(EnumInfo<E>::cases, value);
}

// The case whose raw text equals the text exactly (whole text, case-sensitive), or nothing.
template<ClinicEnum E>
std::optional<E> fromRawValue(const QString &text)
{
    return core::caseFromRaw(EnumInfo<E>::cases, text);
}

// Every case, in declaration order.
template<ClinicEnum E>
QList<E> allCases()
{
    return core::casesIn(EnumInfo<E>::cases);
}

// Prefix + raw text + suffix; a new text on every call.
template<LabelledEnum E>
QString enumLabelKey(E value)
{
    return QString::fromUtf8(EnumInfo<E>::labelPrefix) + rawValue(value)
        + QString::fromUtf8(EnumInfo<E>::labelSuffix);
}

namespace json {

template<class R, class T>
struct Field {
    const char *name;
    T R::*member;
};

template<class R, class T>
constexpr Field<R, T> field(const char *name, T R::*member)
{
    return {name, member};
}

// "yyyy-MM-ddTHH:mm:ssZ" in UTC; the fraction of a second is dropped.
QString encodeDate(const QDateTime &date);
// ISO 8601 internet date-time with "Z" or a numeric offset and no fraction of a second.
std::optional<QDateTime> decodeDate(const QString &text);

template<class T>
struct IsOptional : std::false_type {};
template<class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template<class T>
struct IsList : std::false_type {};
template<class T>
struct IsList<QList<T>> : std::true_type {};

template<class T>
QJsonValue encode(const T &value);
template<class T>
bool decode(const QJsonValue &json, T &out);
template<class T>
QVariant toVariant(const T &value);

template<ClinicRecord R>
QJsonObject encodeRecord(const R &record)
{
    QJsonObject object;
    std::apply(
        [&](const auto &...fields) {
            (
                [&] {
                    const auto &value = record.*(fields.member);
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (IsOptional<T>::value) {
                        if (value.has_value())
                            object.insert(QLatin1String(fields.name), encode(*value));
                    } else {
                        object.insert(QLatin1String(fields.name), encode(value));
                    }
                }(),
                ...);
        },
        R::fields());
    return object;
}

template<ClinicRecord R>
std::optional<R> decodeRecord(const QJsonObject &object)
{
    R record{};
    bool ok = true;
    std::apply(
        [&](const auto &...fields) {
            (
                [&] {
                    if (!ok)
                        return;
                    auto &value = record.*(fields.member);
                    using T = std::decay_t<decltype(value)>;
                    const QJsonValue json = object.value(QLatin1String(fields.name));
                    if constexpr (IsOptional<T>::value) {
                        if (json.isUndefined() || json.isNull()) {
                            value.reset();
                        } else {
                            typename T::value_type inner{};
                            ok = decode(json, inner);
                            if (ok)
                                value = std::move(inner);
                        }
                    } else {
                        ok = !json.isUndefined() && decode(json, value);
                    }
                }(),
                ...);
        },
        R::fields());
    if (!ok)
        return std::nullopt;
    return record;
}

// The record as QML sees it: field name -> value (dates as QDateTime, enums as raw text,
// nested records as maps, lists as lists); an absent optional has no key. Enum fields with a
// label key also get "<field>LabelKey".
template<ClinicRecord R>
QVariantMap recordToVariant(const R &record)
{
    QVariantMap map;
    std::apply(
        [&](const auto &...fields) {
            (
                [&] {
                    const auto &value = record.*(fields.member);
                    using T = std::decay_t<decltype(value)>;
                    const QString name = QLatin1String(fields.name);
                    if constexpr (IsOptional<T>::value) {
                        if (value.has_value())
                            map.insert(name, toVariant(*value));
                    } else {
                        map.insert(name, toVariant(value));
                        if constexpr (LabelledEnum<T>)
                            map.insert(name + QLatin1String("LabelKey"), enumLabelKey(value));
                    }
                }(),
                ...);
        },
        R::fields());
    return map;
}

template<class T>
QJsonValue encode(const T &value)
{
    if constexpr (std::is_same_v<T, QString>) {
        return QJsonValue(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return QJsonValue(value);
    } else if constexpr (std::is_same_v<T, qint64>) {
        return QJsonValue(value);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return QJsonValue(encodeDate(value));
    } else if constexpr (ClinicEnum<T>) {
        return QJsonValue(rawValue(value));
    } else if constexpr (ClinicRecord<T>) {
        return QJsonValue(encodeRecord(value));
    } else if constexpr (IsList<T>::value) {
        QJsonArray array;
        for (const auto &element : value)
            array.append(encode(element));
        return QJsonValue(array);
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

template<class T>
bool decode(const QJsonValue &json, T &out)
{
    if constexpr (std::is_same_v<T, QString>) {
        if (!json.isString())
            return false;
        out = json.toString();
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.isBool())
            return false;
        out = json.toBool();
        return true;
    } else if constexpr (std::is_same_v<T, qint64>) {
        if (!json.isDouble())
            return false;
        const double d = json.toDouble();
        // Whole numbers only, within the 64-bit range.
        if (!std::isfinite(d) || std::floor(d) != d || d < -9.2e18 || d > 9.2e18)
            return false;
        out = json.toInteger();
        return true;
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        if (!json.isString())
            return false;
        auto date = decodeDate(json.toString());
        if (!date)
            return false;
        out = *date;
        return true;
    } else if constexpr (ClinicEnum<T>) {
        if (!json.isString())
            return false;
        auto value = fromRawValue<T>(json.toString());
        if (!value)
            return false;
        out = *value;
        return true;
    } else if constexpr (ClinicRecord<T>) {
        if (!json.isObject())
            return false;
        auto record = decodeRecord<T>(json.toObject());
        if (!record)
            return false;
        out = std::move(*record);
        return true;
    } else if constexpr (IsList<T>::value) {
        if (!json.isArray())
            return false;
        T list;
        const QJsonArray array = json.toArray();
        list.reserve(array.size());
        for (const QJsonValue &element : array) {
            typename T::value_type item{};
            if (!decode(element, item))
                return false;
            list.append(std::move(item));
        }
        out = std::move(list);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

template<class T>
QVariant toVariant(const T &value)
{
    if constexpr (std::is_same_v<T, QDateTime>) {
        return QVariant(value.toLocalTime());
    } else if constexpr (ClinicEnum<T>) {
        return QVariant(rawValue(value));
    } else if constexpr (ClinicRecord<T>) {
        return QVariant(recordToVariant(value));
    } else if constexpr (std::is_same_v<T, QStringList>) {
        return QVariant(value);
    } else if constexpr (IsList<T>::value) {
        QVariantList list;
        list.reserve(value.size());
        for (const auto &element : value)
            list.append(toVariant(element));
        return QVariant(list);
    } else {
        return QVariant::fromValue(value);
    }
}

} // namespace json

// Convenience for callers: a record's JSON object and back.
template<ClinicRecord R>
QJsonObject toJson(const R &record)
{
    return json::encodeRecord(record);
}

template<ClinicRecord R>
std::optional<R> fromJson(const QJsonObject &object)
{
    return json::decodeRecord<R>(object);
}

} // namespace vessora::clinic
