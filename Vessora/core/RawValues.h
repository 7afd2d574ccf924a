#pragma once

// Enums with a stored or shown text form ("raw value") list their cases once, as a table of
// (case, raw text) pairs in declaration order; these read every direction from that table.
// Raw texts are ASCII.

#include <QList>
#include <QString>

#include <cstddef>
#include <optional>
#include <utility>

namespace vessora::core {

template<class E>
using RawCase = std::pair<E, const char *>;

// The raw text of a case; empty when the table lacks it.
template<class E, std::size_t N>
QString rawValueIn(const RawCase<E> (&table)[N], E value)
{
    for (const auto &[c, raw] : table) {
        if (c == value)
            return QString::fromLatin1(raw);
    }
    return {};
}

// The case whose raw text equals the whole text exactly (case-sensitive), or nothing.
template<class E, std::size_t N>
std::optional<E> caseFromRaw(const RawCase<E> (&table)[N], const QString &text)
{
    for (const auto &[c, raw] : table) {
        if (text == QLatin1String(raw))
            return c;
    }
    return std::nullopt;
}

// Every case of the table, in its order.
template<class E, std::size_t N>
QList<E> casesIn(const RawCase<E> (&table)[N])
{
    QList<E> out;
    out.reserve(qsizetype(N));
    for (const auto &entry : table)
        out.append(entry.first);
    return out;
}

} // namespace vessora::core
