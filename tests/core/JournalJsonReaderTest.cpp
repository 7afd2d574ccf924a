// The direct journal reader against the document reading it stands in for: on every document it
// either gives the same journal or leaves the document alone, and Journal::fromJson always gives
// the document reading's verdict and error text. Documents: the writer's own output, hand-written
// valid and faulty ones, every prefix of a small journal, and single-byte mutations of it.

#include "core/Journal.h"
#include "core/JournalJsonReader.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace vessora::core {
// Failures show the journal as its JSON.
void PrintTo(const Journal &journal, std::ostream *out)
{
    *out << journal.toJson().toStdString();
}
} // namespace vessora::core

using vessora::core::DailyEntry;
using vessora::core::Journal;
using vessora::core::readJournalJson;

namespace {

// Builds a journal that touches most of what a reader must handle: a tag outside ASCII, a note
// with a newline, quotes, a backslash, a character outside the Basic Multilingual Plane and, at
// its very end, an unpaired surrogate code unit. It also has an excluded start, two period days
// and a second day whose entry is all defaults.
Journal smallJournal()
{
    Journal journal;
    journal.onboarded = true;
    journal.profile.focus = QStringLiteral("Monitor irregular cycles");
    journal.periodDays = {QStringLiteral("2024-03-01"), QStringLiteral("2024-03-02")};
    journal.excludedStarts = {QStringLiteral("2024-03-01")};
    DailyEntry entry;
    entry.tags = {QStringLiteral("Cramps"), QString::fromUtf8("Đau đầu")};
    entry.flow = QStringLiteral("Light");
    entry.note = QString::fromUtf8("line\none \"q\" \\ \U0001F600 ") + QChar(0xd800);
    journal.observations.emplace(QStringLiteral("2024-03-01"), entry);
    journal.observations.emplace(QStringLiteral("2024-03-02"), DailyEntry{});
    return journal;
}

// The outcome of one reading: the journal, or the error text.
struct Outcome {
    // Left empty when the reading refuses the document; in that case error holds that reading's
    // text.
    std::optional<Journal> journal;
    QString error;
};

// Compares the two readings on one document; answers whether the direct reader took it.
bool agree(const QByteArray &json, const std::string &label)
{
    // Attaches the label to every failure raised during this call, including those in the
    // expectations below.
    SCOPED_TRACE(label);
    Outcome document;
    // The document reading is the reference. Each other result is measured against it, both its
    // journal and its error text.
    document.journal = Journal::fromJsonDocument(json, &document.error);
    const auto direct = readJournalJson(json);
    // When the direct reader declines, nothing is asserted here. Declining is always allowed; only
    // taking a document carries the duty to match.
    if (direct) {
        EXPECT_TRUE(document.journal) << "direct reader took a document the strict reading refuses: "
                                      << document.error.toStdString();
        if (document.journal) {
            EXPECT_EQ(*direct, *document.journal);
        }
    }
    // Journal::fromJson must end exactly where the document reading ends, for good and faulty
    // documents alike, whichever path it uses inside.
    Outcome combined;
    combined.journal = Journal::fromJson(json, &combined.error);
    EXPECT_EQ(combined.journal, document.journal);
    EXPECT_EQ(combined.error, document.error);
    // The answer lets the first test require that a case was taken and the prefix test count how
    // many were; the faulty cases ignore it.
    return direct.has_value();
}

// Expects the pattern to be present so that, if the writer's output changes, the case fails loudly
// instead of quietly testing the unchanged document. QByteArray::replace rewrites every
// occurrence, not only the first.
QByteArray replaced(QByteArray json, const QByteArray &from, const QByteArray &to)
{
    EXPECT_TRUE(json.contains(from)) << from.toStdString();
    return json.replace(from, to);
}

} // namespace

// Here agree() must also answer true: each of these documents has to be taken by the direct
// reader, not just read consistently.
TEST(JournalJsonReader, TakesEveryFormTheWriterAndOrdinaryJsonToolsProduce)
{
    // Two hundred days from 1 January 2020. Each carries "Calm" plus one of 60 "Tag n" texts (i %
    // 60). Only days with i % 7 == 0 have a note: i = 7 gives "note 7", while i = 8 gives an empty
    // note.
    Journal many;
    for (int i = 0; i < 200; ++i) {
        DailyEntry entry;
        entry.tags = {QStringLiteral("Calm"), QStringLiteral("Tag %1").arg(i % 60)};
        entry.note = i % 7 ? QString() : QStringLiteral("note %1").arg(i);
        many.observations.emplace(QDate(2020, 1, 1).addDays(i).toString(Qt::ISODate), entry);
    }
    const QByteArray small = smallJournal().toJson();
    // Most cases edit the small journal's writer output. The patterns depend on that output
    // starting with {"excludedStarts" and ending with ,"schemaVersion":1}, so "keys in another
    // order" moves schemaVersion from the end to the front.
    const struct {
        const char *label;
        QByteArray json;
    } cases[] = {
        {"default journal", Journal::defaultValue().toJson()},
        {"small journal", small},
        {"more distinct short texts than are shared", many.toJson()},
        {"indented", QJsonDocument::fromJson(small).toJson(QJsonDocument::Indented)},
        {"white space of every kind", "\t\r\n " + small + "\n\t "},
        {"keys in another order",
         replaced(replaced(small, "{\"excludedStarts\"", "{\"schemaVersion\":1,\"excludedStarts\""),
                  ",\"schemaVersion\":1}", "}")},
        {"keys no record has, with values of every kind",
         replaced(small, "{\"excludedStarts\"",
                  "{\"x\":{\"a\":[1,-2,0,true,false,null,\"s\\\"\\u00e9\",{},[]],\"b\":{\"c\":{}}},"
                  "\"\xc3\xa9\":\"\\t\",\"excludedStarts\"")},
        {"every JSON escape in a note", replaced(small, "\"note\":\"\"", "\"note\":\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\\u0000\"")},
        {"escaped day key", replaced(small, "\"2024-03-02\":{", "\"2024\\u002d03-02\":{")},
        {"unsorted arrays and days",
         replaced(replaced(small, "[\"2024-03-01\",\"2024-03-02\"]", "[\"2024-03-02\",\"2024-03-01\",\"2024-03-02\"]"),
                  "\"observations\":{\"2024-03-01\"", "\"observations\":{\"2024-02-01\":{\"tags\":[],\"flow\":\"None\",\"note\":\"\"},\"2024-03-01\"")},
    };
    // The streamed message names any case that agree() reports as declined.
    for (const auto &c : cases)
        EXPECT_TRUE(agree(c.json, c.label)) << c.label << " was left to the document reading";
}

// Either outcome passes here. Each case only has to give the same answer through both readings.
// The first group is valid JSON the direct reader may decline; the second group is faulty.
TEST(JournalJsonReader, LeavesUnusualAndFaultyDocumentsToTheDocumentReading)
{
    const QByteArray small = smallJournal().toJson();
    const QByteArray extra = "{\"extra\":";
    // Puts an unknown "extra" key at the front of the top object, so a raw value can be tried
    // where no field's type applies.
    const auto withExtra = [&](const QByteArray &value) { return replaced(small, "{\"excludedStarts\"", extra + value + ",\"excludedStarts\""); };
    // The two nesting cases differ only in depth, 100 against 2000 bracket pairs, and the integer
    // cases straddle 9223372036854775807, the largest signed 64-bit value.
    const struct {
        const char *label;
        QByteArray json;
    } cases[] = {
        // Valid for the document reading, left by the direct reader.
        {"escaped key name", replaced(small, "\"flow\":\"Light\"", "\"\\u0066low\":\"Light\"")},
        {"whole number with a fraction", replaced(small, "\"cycleLength\":28", "\"cycleLength\":28.0")},
        {"whole number with an exponent", replaced(small, "\"cycleLength\":28", "\"cycleLength\":2.8e1")},
        {"largest integer", replaced(small, "\"cycleLength\":28", "\"cycleLength\":9223372036854775807")},
        {"repeated key, the last counts", replaced(small, "\"onboarded\":true", "\"onboarded\":false,\"onboarded\":true")},
        {"repeated key, the first is wrong", replaced(small, "\"onboarded\":true", "\"onboarded\":1,\"onboarded\":true")},
        {"repeated day", replaced(small, "\"observations\":{", "\"observations\":{\"2024-03-02\":{\"tags\":[\"X\"],\"flow\":\"Heavy\",\"note\":\"\"},")},
        {"byte order mark", "\xef\xbb\xbf" + small},
        {"escape JSON does not have", replaced(small, "\"flow\":\"Light\"", "\"flow\":\"\\Light\"")},
        {"raw control character", replaced(small, "\"flow\":\"Light\"", "\"flow\":\"Li\tght\"")},
        {"raw noncharacter", replaced(small, "\"flow\":\"Light\"", "\"flow\":\"\xef\xbf\xbe\"")},
        {"deep but allowed nesting", withExtra(QByteArray(100, '[') + QByteArray(100, ']'))},
        {"minus zero", replaced(small, "\"reminderMinute\":0", "\"reminderMinute\":-0")},
        // Faulty.
        {"empty", ""},
        {"array", "[]"},
        {"garbage after", small + "x"},
        {"second document", small + "{}"},
        {"trailing comma in object", replaced(small, ",\"schemaVersion\":1}", ",\"schemaVersion\":1,}")},
        {"trailing comma in array", replaced(small, "\"2024-03-02\"]", "\"2024-03-02\",]")},
        {"missing colon", replaced(small, "\"onboarded\":true", "\"onboarded\" true")},
        {"single quotes", replaced(small, "\"flow\":\"Light\"", "\"flow\":'Light'")},
        {"unterminated escape", replaced(small, "\"flow\":\"Light\"", "\"flow\":\"\\u12\"")},
        {"too deep", withExtra(QByteArray(2000, '[') + QByteArray(2000, ']'))},
        {"integer too large", replaced(small, "\"cycleLength\":28", "\"cycleLength\":9223372036854775808")},
        {"number too large", withExtra("1e999")},
        {"leading zero", replaced(small, "\"cycleLength\":28", "\"cycleLength\":028")},
        {"key no record has, not UTF-8", replaced(small, "{\"excludedStarts\"", "{\"\xff\":1,\"excludedStarts\"")},
        {"plus sign", replaced(small, "\"cycleLength\":28", "\"cycleLength\":+28")},
        {"bare minus", withExtra("-")},
        {"fraction", replaced(small, "\"cycleLength\":28", "\"cycleLength\":28.5")},
        {"misspelt literal", replaced(small, "\"onboarded\":true", "\"onboarded\":tru")},
        {"null field", replaced(small, "\"onboarded\":true", "\"onboarded\":null")},
        {"missing field", replaced(small, "\"pillReminder\":false,", "")},
        {"wrong type in a set", replaced(small, "\"2024-03-02\"]", "2]")},
        {"observation not an object", replaced(small, "\"2024-03-02\":{\"flow\":\"None\",\"note\":\"\",\"tags\":[]}", "\"2024-03-02\":[]")},
        {"continuation byte alone", replaced(small, "\"flow\":\"Light\"", "\"flow\":\"\x80\"")},
        {"overlong slash", replaced(small, "\"flow\":\"Light\"", "\"flow\":\"\xc0\xaf\"")},
        {"encoded surrogate", replaced(small, "\"flow\":\"Light\"", "\"flow\":\"\xed\xa0\x80\"")},
        {"beyond U+10FFFF", replaced(small, "\"flow\":\"Light\"", "\"flow\":\"\xf4\x90\x80\x80\"")},
        {"cut sequence", replaced(small, "\"flow\":\"Light\"", "\"flow\":\"\xe4\xb8\"")},
    };
    // The answer is dropped because declining is as good as taking for these documents.
    for (const auto &c : cases)
        agree(c.json, c.label);
}

TEST(JournalJsonReader, EveryPrefixAndSingleByteChangeOfAJournal)
{
    const QByteArray small = smallJournal().toJson();
    // Counts the prefixes the direct reader takes. The loop stops before the full length, so n
    // runs from 0, the empty document, to one byte short.
    int taken = 0;
    for (qsizetype n = 0; n < small.size(); ++n)
        taken += agree(small.left(n), "prefix of " + std::to_string(n) + " bytes");
    // No prefix of a journal is a whole document, so any prefix taken would mean the direct reader
    // accepted a cut file.
    EXPECT_EQ(taken, 0);

    // Structural JSON characters, a digit, a minus sign, an exponent letter, a plain letter, two
    // kinds of white space, and two bytes that cannot stand alone in UTF-8.
    const char replacements[] = {'"', '\\', '{', '}', '[', ']', ',', ':', '0', '-', 'e', 'x', ' ', '\n', '\x80', '\xff'};
    for (qsizetype i = 0; i < small.size(); ++i) {
        // Each removal and each replacement works on its own copy, because remove() edits in place
        // and then returns that same array.
        QByteArray removed = small;
        agree(removed.remove(i, 1), "byte " + std::to_string(i) + " removed");
        for (const char r : replacements) {
            // Writing the byte that is already there would test the unchanged journal again.
            if (small[i] == r)
                continue;
            QByteArray changed = small;
            changed[i] = r;
            // The byte is named by its number so that control and non-ASCII replacements read
            // clearly in failure output. Each position yields one removal and up to 16
            // replacements.
            agree(changed, "byte " + std::to_string(i) + " replaced by " + std::to_string(int(uchar(r))));
        }
    }
}
