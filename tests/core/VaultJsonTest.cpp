// The journal's one-pass JSON writer must produce exactly the bytes Qt's JSON writer would write
// for the same document, and every field must survive the round trip.
#include "core/Journal.h"
#include "core/JournalJsonWriter.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using vessora::core::DailyEntry;
using vessora::core::Journal;
using vessora::core::writeJournalJson;

namespace {

QString everyControlCharacter()
{
    QString text;
    for (char16_t c = 0; c < 0x20; ++c)
        text += QChar(c);
    return text;
}

std::vector<Journal> journals()
{
    std::vector<Journal> all;
    all.push_back(Journal::defaultValue());

    Journal empty;
    empty.favorites.clear();
    empty.schemaVersion = -9007199254740993LL;  // beyond a double's exact range
    empty.profile.cycleLength = std::numeric_limits<qint64>::max();
    empty.profile.periodLength = std::numeric_limits<qint64>::min();
    all.push_back(empty);

    Journal rich;
    rich.onboarded = true;
    rich.profile = {31, 6, QStringLiteral("Just exploring \"quoted\" \\ slash /"), true, true, 7, 45, true, true, true};
    rich.periodDays = {QStringLiteral("2024-01-01"), QStringLiteral("2024-01-02"), QStringLiteral("1999-12-31")};
    rich.excludedStarts = {QStringLiteral("2024-01-01")};
    rich.favorites = {QStringLiteral("Pill taken"), QString::fromUtf8("Đau đầu"), QString::fromUtf8("🙂 good")};
    DailyEntry entry;
    entry.tags = {QStringLiteral("Cramps"), QStringLiteral("Tab\there")};
    entry.flow = QStringLiteral("Heavy");
    entry.note = everyControlCharacter() + QString::fromUtf8(" \x7f é 中文 \U0001F600 \u2028 end");
    rich.observations.emplace(QStringLiteral("2024-01-02"), entry);
    rich.observations.emplace(QStringLiteral("2024-01-03"), DailyEntry{});
    all.push_back(rich);

    Journal many;
    for (int i = 0; i < 400; ++i) {
        DailyEntry e;
        e.tags.insert(QStringLiteral("Calm"));
        e.note = QString::number(i);
        const QString day = QDate(2020, 1, 1).addDays(i).toString(Qt::ISODate);
        many.observations.emplace(day, e);
        if (i % 28 < 5)
            many.periodDays.insert(day);
    }
    all.push_back(many);
    return all;
}

} // namespace

TEST(VaultJson, CanonicalCompactDocumentThatRoundTrips)
{
    for (const Journal &journal : journals()) {
        const QByteArray fast = writeJournalJson(journal);
        QJsonParseError error{};
        const QJsonDocument written = QJsonDocument::fromJson(fast, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << fast.constData();
        // Sorted keys, no white space, Qt's escaping: re-writing the parsed document changes nothing.
        EXPECT_EQ(written.toJson(QJsonDocument::Compact), fast);
        EXPECT_EQ(Journal::fromJson(fast), journal);
        EXPECT_EQ(journal.toJson(), fast);
    }
}

TEST(VaultJson, LoneSurrogatesAreWrittenAsTheJournalEncoderWritesThem)
{
    Journal journal;
    DailyEntry entry;
    entry.note = QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b") + QChar(0xdc00);
    journal.observations.emplace(QStringLiteral("2024-05-05"), entry);
    const QByteArray fast = writeJournalJson(journal);
    EXPECT_EQ(QJsonDocument::fromJson(fast).toJson(QJsonDocument::Compact), fast) << fast.constData();
    EXPECT_EQ(Journal::fromJson(fast), journal);  // kept, not replaced
}
