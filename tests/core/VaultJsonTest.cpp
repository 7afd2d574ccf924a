// The journal's one-pass JSON writer must produce exactly the bytes Qt's JSON writer would write
// for the same document, and every field must survive the round trip.
#include "core/Journal.h"
#include "core/JournalJsonWriter.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

// Half a character (a surrogate without its other half) is never stored: it is written as U+FFFD,
// and a journal an earlier version wrote with one (as Qt's JSON writer escapes it, "\ud83d")
// opens with U+FFFD in its place and everything else as it was, by either reading.
TEST(VaultJson, HalfACharacterIsStoredAndReadAsTheReplacementCharacter)
{
    const QString half = QStringLiteral("a") + QChar(0xd83d) + QStringLiteral("Q") + QChar(0xde00) + QStringLiteral("b")
        + QChar(0xd800);
    const QString replaced = QStringLiteral("a\uFFFDQ\uFFFDb\uFFFD");
    Journal journal;
    journal.onboarded = true;
    journal.periodDays = {QStringLiteral("2024-05-04"), QStringLiteral("2024-05-05")};
    DailyEntry entry;
    entry.flow = QStringLiteral("Light");
    entry.tags = {QStringLiteral("Calm"), QStringLiteral("x") + QChar(0xdc00)};
    entry.note = half;
    journal.observations.emplace(QStringLiteral("2024-05-05"), entry);
    DailyEntry whole;
    whole.note = QString::fromUtf8("Đau đầu \U0001F600");
    journal.observations.emplace(QStringLiteral("2024-05-04"), whole);
    Journal expected = journal;
    expected.observations.at(QStringLiteral("2024-05-05")).note = replaced;
    expected.observations.at(QStringLiteral("2024-05-05")).tags = {QStringLiteral("Calm"), QStringLiteral("x\uFFFD")};

    const QByteArray fast = writeJournalJson(journal);
    EXPECT_FALSE(fast.contains("\\ud")) << fast.constData();
    EXPECT_EQ(QJsonDocument::fromJson(fast).toJson(QJsonDocument::Compact), fast) << fast.constData();
    EXPECT_EQ(Journal::fromJson(fast), expected);

    // As an earlier version wrote it.
    QJsonObject stored = QJsonDocument::fromJson(expected.toJson()).object();
    QJsonObject observations = stored.value(QStringLiteral("observations")).toObject();
    QJsonObject day = observations.value(QStringLiteral("2024-05-05")).toObject();
    day.insert(QStringLiteral("note"), half);
    day.insert(QStringLiteral("tags"), QJsonArray{QStringLiteral("Calm"), QStringLiteral("x") + QChar(0xdc00)});
    observations.insert(QStringLiteral("2024-05-05"), day);
    stored.insert(QStringLiteral("observations"), observations);
    const QByteArray earlier = QJsonDocument(stored).toJson(QJsonDocument::Compact);
    ASSERT_TRUE(earlier.contains("a\\ud83dQ\\ude00b\\ud800")) << earlier.constData();
    EXPECT_EQ(Journal::fromJson(earlier), expected);
    EXPECT_EQ(Journal::fromJsonDocument(earlier), expected);
}

// The bytes a save writes for fixed journals, taken from the writer as it was when the direct
// writer landed (but for the half character at the end of a note, now stored as U+FFFD): a change
// of the writer's speed must not change a byte of the file.
TEST(VaultJson, FixedJournalsKeepTheirExactBytes)
{
    Journal rich;
    rich.onboarded = true;
    rich.profile = {31, 6, QStringLiteral("Just \"quoted\" \\ /"), true, false, 7, 45, true, false, true};
    rich.periodDays = {QStringLiteral("2024-01-01"), QStringLiteral("2024-01-02")};
    rich.excludedStarts = {QStringLiteral("2024-01-01")};
    rich.favorites = {QStringLiteral("Pill taken"), QString::fromUtf8("Đau đầu"), QString::fromUtf8("🙂 good")};
    DailyEntry entry;
    entry.tags = {QStringLiteral("Cramps"), QStringLiteral("Tab\there")};
    entry.flow = QStringLiteral("Heavy");
    entry.note = QString::fromUtf8("line\nbreak \x01 é 中文 \U0001F600 end") + QChar(0xd800);
    rich.observations.emplace(QStringLiteral("2024-01-02"), entry);
    rich.observations.emplace(QStringLiteral("2024-01-03"), DailyEntry{});
    const QByteArray richBytes = QByteArray::fromHex(
        "7b226578636c75646564537461727473223a5b22323032342d30312d3031225d2c226661766f7269746573223a5b2250"
        "696c6c2074616b656e222c22c490617520c491e1baa775222c22f09f998220676f6f64225d2c226f6273657276617469"
        "6f6e73223a7b22323032342d30312d3032223a7b22666c6f77223a224865617679222c226e6f7465223a226c696e655c"
        "6e627265616b205c753030303120c3a920e4b8ade6968720f09f988020656e64efbfbd222c2274616773223a5b"
        "224372616d7073222c225461625c7468657265225d7d2c22323032342d30312d3033223a7b22666c6f77223a224e6f6e"
        "65222c226e6f7465223a22222c2274616773223a5b5d7d7d2c226f6e626f6172646564223a747275652c22706572696f"
        "6444617973223a5b22323032342d30312d3031222c22323032342d30312d3032225d2c2270726f66696c65223a7b2263"
        "79636c654c656e677468223a33312c226578706c6963697452656d696e64657273223a747275652c22666f637573223a"
        "224a757374205c2271756f7465645c22205c5c202f222c22686f726d6f6e616c436f6e74726163657074696f6e223a74"
        "7275652c22706572696f644c656e677468223a362c22706572696f6452656d696e646572223a66616c73652c2270696c"
        "6c52656d696e646572223a747275652c2272656d696e646572486f7572223a372c2272656d696e6465724d696e757465"
        "223a34352c2272656d696e64657273223a66616c73657d2c22736368656d6156657273696f6e223a317d");
    EXPECT_EQ(writeJournalJson(rich), richBytes);
    // With room around it for the nonce and the tag, as the vault asks.
    EXPECT_EQ(writeJournalJson(rich, 12, 16).mid(12, richBytes.size()), richBytes);
    EXPECT_EQ(writeJournalJson(rich, 12, 16).size(), 12 + richBytes.size() + 16);

    // Three years of days: every flow, zero to three tags, a note a week.
    Journal years;
    const QString flows[] = {QStringLiteral("None"), QStringLiteral("Light"), QStringLiteral("Medium"),
                             QStringLiteral("Heavy"), QStringLiteral("Spotting")};
    const QString tags[] = {QStringLiteral("Cramps"), QStringLiteral("Calm"), QStringLiteral("Pill taken"),
                            QString::fromUtf8("Đau đầu"), QStringLiteral("Headache"), QStringLiteral("Acne")};
    for (int i = 0; i < 3 * 365; ++i) {
        DailyEntry e;
        e.flow = flows[i % 5];
        for (int t = 0; t < i % 4; ++t)
            e.tags.insert(tags[(i + 2 * t) % 6]);
        if (i % 7 == 0)
            e.note = QStringLiteral("Day %1: \"ok\"\n").arg(i) + QString::fromUtf8("ổn 🙂");
        const QString day = QDate(2021, 1, 1).addDays(i).toString(Qt::ISODate);
        years.observations.emplace(day, e);
        if (i % 28 < 5)
            years.periodDays.insert(day);
    }
    const QByteArray yearsBytes = writeJournalJson(years);
    EXPECT_EQ(yearsBytes.size(), 77833);
    EXPECT_EQ(QCryptographicHash::hash(yearsBytes, QCryptographicHash::Sha256).toHex(),
              "3cf784073910d71274022df97f5a5ba9449074eca47d9a68033fd1b4fe036e2c");
}
