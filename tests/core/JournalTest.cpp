// Journal records: day keys and calendar days, the strict JSON form, empty entries and the quick
// check-in tag toggle.

#include "core/DayKey.h"
#include "core/Journal.h"
#include "support/ScopedTimeZone.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <utility>
#include <vector>

using namespace vessora::core;
using vessora::testing::ScopedTimeZone;

namespace {

// Builds a wall-clock time in the process's local zone, which the fixture sets. The hour defaults
// to 12, so a call that gives only a date lands well inside that calendar day.
QDateTime local(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}

// Pins the local zone for every test in this fixture to a fixed UTC+7 zone with no daylight
// saving, so the expected keys do not depend on the machine running the tests.
class JournalDayKeyTest : public ::testing::Test {
protected:
    ScopedTimeZone zone{"Asia/Ho_Chi_Minh"};
};

TEST_F(JournalDayKeyTest, DayKeyUsesTheLocalCalendarDay)
{
    // 23:30 local is still the same local day, so no rounding moves the key forward.
    EXPECT_EQ(dayKey(local(2024, 3, 5, 23, 30)), u"2024-03-05");
    // The year is zero-padded to four digits, so 987 becomes "0987".
    EXPECT_EQ(dayKey(local(987, 7, 9)), u"0987-07-09");
    // The same instants given in UTC still name the local day (UTC+7).
    EXPECT_EQ(dayKey(QDateTime(QDate(2024, 3, 5), QTime(16, 30), Qt::UTC)), u"2024-03-05");
    // 17:30 UTC plus 7 hours is 00:30 local on the next day, so the key moves on by one.
    EXPECT_EQ(dayKey(QDateTime(QDate(2024, 3, 5), QTime(17, 30), Qt::UTC)), u"2024-03-06");
    // A calendar in another zone counts its own days.
    const Calendar utc(QTimeZone::utc());
    // 06:00 at UTC+7 is 23:00 UTC on the previous day. A calendar built on UTC therefore names the
    // earlier day, while the default calendar would name the later one.
    EXPECT_EQ(dayKey(local(2024, 3, 6, 6, 0), utc), u"2024-03-05");
}

// The table fixes the parser's contract. A key needs exactly three whole numbers between dashes,
// and signs are allowed. Pieces that are empty, a lone sign, letters only, or too large to convert
// are skipped. A piece mixing digits with letters or spaces, a fourth number, or an impossible
// date (month 13 or 0, day 30 of February, year 0) makes the key fail.
TEST_F(JournalDayKeyTest, DateFromDayKeyParsesTolerantlyAndRefusesTheRest)
{
    const std::optional<QDate> march5 = QDate(2024, 3, 5);
    const struct {
        const char *key;
        std::optional<QDate> day;
    } cases[] = {
        {"2024-03-05", march5},
        {"2024-3-5", march5},
        {"2024--03-05", march5},
        {"-2024-03-05-", march5},
        {"x-2024-03-05", march5},
        {"+2024-+03-05", march5},
        {"2024-03-05-x", march5},
        {"99999999999999999999-2024-03-05", march5}, // an integer too large to convert is dropped
        {"0987-07-09", QDate(987, 7, 9)},
        {"2024-03", std::nullopt},
        {"2024-03-05-01", std::nullopt},
        {"2024-03-5x", std::nullopt},
        {" 2024-03-05", std::nullopt},
        {"2024-03-05 ", std::nullopt},
        {"2024-0x3-05", std::nullopt},
        {"+-2024-03-05", march5}, // "+" alone is not an integer
        {"", std::nullopt},
        {"---", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-02-30", std::nullopt},
        {"2024-00-10", std::nullopt},
        {"0-03-05", std::nullopt},
        {"２０２４-03-05", std::nullopt}, // full-width digits are not decimal ASCII digits
    };
    // Each key goes through both parsers. The two must agree on whether the key is accepted and on
    // the date it gives.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromUtf8(c.key);
        EXPECT_EQ(dayFromDayKey(key), c.day);
        const auto date = dateFromDayKey(key);
        ASSERT_EQ(date.has_value(), c.day.has_value());
        if (date) {
            // An accepted key comes back as local time at noon on that day.
            EXPECT_EQ(date->timeSpec(), Qt::LocalTime);
            EXPECT_EQ(date->date(), *c.day);
            EXPECT_EQ(date->time(), QTime(12, 0));
        }
    }
}

// For four years of days in zones with and without daylight saving, key to date to key must give
// back the same key.
TEST_F(JournalDayKeyTest, KeysRoundTripInZonesWithAndWithoutDaylightSaving)
{
    for (const char *zoneName : {"Asia/Ho_Chi_Minh", "Europe/Berlin", "America/Santiago", "Pacific/Apia"}) {
        SCOPED_TRACE(zoneName);
        ScopedTimeZone zone(zoneName);
        for (QDate day(2010, 1, 1); day <= QDate(2013, 12, 31); day = day.addDays(1)) {
            // startOfDay gives the first instant that exists on that day. If the zone skipped the
            // whole day, that instant falls on another date, so such a day cannot be round-tripped
            // and is left out.
            if (day.startOfDay(Qt::LocalTime).date() != day)
                continue; // a day the zone skipped has no instant, so dayKey never names it
            const QString key = dayKey(day);
            const auto date = dateFromDayKey(key);
            // Stops at the first bad key, so a broken zone reports one failure instead of
            // hundreds.
            if (!date || dayKey(*date) != key) {
                ADD_FAILURE() << "key " << key.toStdString();
                break;
            }
        }
        // A date in year 1 must also survive the round trip, with its year padded to "0001".
        const auto old = dateFromDayKey(u"0001-01-01");
        ASSERT_TRUE(old);
        EXPECT_EQ(dayKey(*old), u"0001-01-01");
    }
}

// daysBetween counts changes of calendar date, not 24-hour spans. Two minutes across midnight
// gives 1, nearly a full day within one date gives 0, and swapping the arguments flips the sign. A
// year spanning a leap day gives 366.
TEST_F(JournalDayKeyTest, DaysBetweenCountsCalendarDays)
{
    EXPECT_EQ(daysBetween(local(2024, 3, 5, 23, 59), local(2024, 3, 6, 0, 1)), 1);
    EXPECT_EQ(daysBetween(local(2024, 3, 5, 0, 1), local(2024, 3, 5, 23, 59)), 0);
    EXPECT_EQ(daysBetween(local(2024, 3, 5, 9), local(2024, 3, 5, 9)), 0);
    EXPECT_EQ(daysBetween(local(2024, 3, 6, 0, 1), local(2024, 3, 5, 23, 59)), -1);
    EXPECT_EQ(daysBetween(local(2023, 3, 1), local(2024, 3, 1)), 366);
    EXPECT_EQ(daysBetween(local(2024, 3, 1), local(2023, 3, 1)), -366);
}

TEST_F(JournalDayKeyTest, DayCountsAcrossDaylightSavingChanges)
{
    // Overrides the fixture's zone for this test only, to reach a zone whose offset changes during
    // the year.
    ScopedTimeZone berlin("Europe/Berlin");
    // These asserts prove the zone really switched from +1h to +2h. Without them the
    // daylight-saving checks below could pass against a zone with no shifts.
    ASSERT_EQ(local(2024, 3, 30, 12).offsetFromUtc(), 3600);
    ASSERT_EQ(local(2024, 3, 31, 12).offsetFromUtc(), 7200);
    // 31 March 2024 has 23 hours, 27 October 2024 has 25.
    EXPECT_EQ(daysBetween(local(2024, 3, 31, 0, 0), local(2024, 4, 1, 0, 0)), 1);
    EXPECT_EQ(daysBetween(local(2024, 3, 30, 23, 30), local(2024, 3, 31, 23, 30)), 1);
    // A 25-hour day still counts as zero days from its first minute to its last.
    EXPECT_EQ(daysBetween(local(2024, 10, 27, 0, 0), local(2024, 10, 27, 23, 59)), 0);
    // Worked count from the first of March to the first of November: 31+30+31+30+31+31+30+31 =
    // 245.
    EXPECT_EQ(daysBetween(local(2024, 3, 1), local(2024, 11, 1)), 245);

    const Calendar calendar;
    // Adding two days keeps the wall clock at 12:00. Adding 48 elapsed hours across the
    // spring-forward shift would land at 13:00 instead.
    const QDateTime added = calendar.addDays(local(2024, 3, 30, 12), 2);
    EXPECT_EQ(added.date(), QDate(2024, 4, 1));
    EXPECT_EQ(added.time(), QTime(12, 0));

    // On the 25-hour day, the start of the month is still midnight of the first.
    const QDateTime monthStart = startOfMonth(local(2024, 10, 27, 18));
    EXPECT_EQ(monthStart.date(), QDate(2024, 10, 1));
    EXPECT_EQ(monthStart.time(), QTime(0, 0));
}

TEST_F(JournalDayKeyTest, StartOfMonthIsMidnightOfTheFirst)
{
    EXPECT_EQ(startOfMonth(local(2024, 3, 17, 15, 45)), local(2024, 3, 1, 0, 0));
    // startOfMonth leaves a value that is already the start of the month unchanged.
    EXPECT_EQ(startOfMonth(local(2024, 3, 1, 0, 0)), local(2024, 3, 1, 0, 0));
    // Late on 31 January UTC is already 1 February here.
    EXPECT_EQ(startOfMonth(QDateTime(QDate(2024, 1, 31), QTime(20, 0), Qt::UTC)), local(2024, 2, 1, 0, 0));
}

// An entry counts as empty only when it has no tags, its flow is exactly "None" (case matters),
// and its note is blank apart from spaces, tabs, carriage returns and newlines. The initialisers
// take tags, flow and note in that order.
TEST(JournalDailyEntryTest, IsEmptyOnlyWithoutTagsFlowOrNoteText)
{
    const struct {
        const char *name;
        DailyEntry entry;
        bool empty;
    } cases[] = {
        {"new", DailyEntry{}, true},
        {"blank note", DailyEntry{{}, QStringLiteral("None"), QStringLiteral("  \n")}, true},
        {"tab and return note", DailyEntry{{}, QStringLiteral("None"), QStringLiteral("\t\r\n ")}, true},
        {"lower-case none", DailyEntry{{}, QStringLiteral("none"), QStringLiteral("  \n")}, false},
        {"flow", DailyEntry{{}, QStringLiteral("Light"), {}}, false},
        {"tag", DailyEntry{{QStringLiteral("Calm")}, QStringLiteral("None"), {}}, false},
        {"note", DailyEntry{{}, QStringLiteral("None"), QStringLiteral(" x ")}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.entry.isEmpty(), c.empty) << c.name;
}

// JSON

Journal sampleJournal()
{
    // Fills every top-level field and sets every profile value. The period days are listed out of
    // order, and one note holds non-ASCII text, a newline and quotes, so the round trip exercises
    // sorting and string escaping.
    Journal journal;
    journal.onboarded = true;
    journal.profile.cycleLength = 31;
    journal.profile.periodLength = 4;
    journal.profile.focus = QStringLiteral("Monitor irregular cycles");
    journal.profile.hormonalContraception = true;
    journal.profile.reminders = true;
    journal.profile.reminderHour = 7;
    journal.profile.reminderMinute = 45;
    journal.profile.explicitReminders = true;
    journal.profile.periodReminder = true;
    journal.profile.pillReminder = true;
    journal.periodDays = {QStringLiteral("2024-03-02"), QStringLiteral("2024-03-01")};
    journal.observations[QStringLiteral("2024-03-01")] =
        DailyEntry{{QStringLiteral("Cramps"), QStringLiteral("Pill taken")}, QStringLiteral("Heavy"),
                   QStringLiteral("Ngày đầu\n\"ổn\"")};
    journal.observations[QStringLiteral("2024-03-09")] = DailyEntry{{}, QStringLiteral("Spotting"), {}};
    journal.excludedStarts = {QStringLiteral("2024-03-01")};
    journal.favorites = {QStringLiteral("Calm"), QStringLiteral("Acne")};
    return journal;
}

QJsonObject toObject(const QByteArray &json)
{
    // Bytes that fail to parse give an empty object, so a later key check fails instead of
    // crashing.
    return QJsonDocument::fromJson(json).object();
}

QByteArray toBytes(const QJsonObject &object)
{
    // Compact output matches the form toJson writes, so byte comparisons after editing stay
    // meaningful.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

TEST(JournalJsonTest, DefaultJournalEncodesEveryKeyCompactly)
{
    const Journal journal = Journal::defaultValue();
    EXPECT_EQ(journal, Journal::defaultValue());
    // The encoding must be compact, with no newlines and no space after a colon.
    const QByteArray json = journal.toJson();
    EXPECT_FALSE(json.contains('\n'));
    EXPECT_FALSE(json.contains(": "));

    const QJsonObject object = toObject(json);
    // QJsonObject::keys comes back sorted, so this checks which seven names are present, not the
    // order they were written in.
    EXPECT_EQ(object.keys(), (QStringList{"excludedStarts", "favorites", "observations", "onboarded", "periodDays",
                                          "profile", "schemaVersion"}));
    EXPECT_EQ(object.value("favorites").toArray(), (QJsonArray{"Bloating", "Calm", "Cramps", "Headache"}));
    EXPECT_EQ(object.value("schemaVersion"), QJsonValue(1));
    // The profile always carries all ten of its keys, even with default values.
    EXPECT_EQ(object.value("profile").toObject().size(), 10);
    EXPECT_EQ(object.value("profile").toObject().value("focus"), QJsonValue("Track cycles"));
    EXPECT_EQ(object.value("profile").toObject().value("reminderHour"), QJsonValue(20));

    EXPECT_EQ(Journal::fromJson(json), journal);
}

TEST(JournalJsonTest, RoundTripKeepsEveryFieldAndStableBytes)
{
    // Decoding must rebuild an equal journal, and encoding that again must give byte-identical
    // text.
    const Journal journal = sampleJournal();
    const QByteArray json = journal.toJson();
    QString error;
    const auto decoded = Journal::fromJson(json, &error);
    ASSERT_TRUE(decoded) << error.toStdString();
    EXPECT_EQ(*decoded, journal);
    EXPECT_EQ(decoded->toJson(), json);

    // Arrays are written sorted, whatever order they were read in.
    QJsonObject shuffled = toObject(json);
    // The repeated day collapses and the order is sorted, so three entries read back as two days
    // and write out the same bytes as before.
    shuffled.insert("periodDays", QJsonArray{"2024-03-02", "2024-03-01", "2024-03-02"});
    const auto reordered = Journal::fromJson(toBytes(shuffled));
    ASSERT_TRUE(reordered);
    EXPECT_EQ(reordered->toJson(), json);
    EXPECT_EQ(toObject(json).value("periodDays").toArray(), (QJsonArray{"2024-03-01", "2024-03-02"}));
}

// Every key of every record, as a path from the top.
void forEachKeyPath(const QJsonObject &object, const QStringList &prefix,
                    const std::function<void(const QStringList &)> &visit)
{
    // Depth-first: each key is visited before the keys inside its object value. Arrays are not
    // entered, so their elements are never visited.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QStringList path = prefix + QStringList{it.key()};
        visit(path);
        if (it.value().isObject())
            forEachKeyPath(it.value().toObject(), path, visit);
    }
}

// Peels off one key of the path per call and rebuilds each object on the way back up. The object
// is taken by value, so the caller's copy is untouched. A missing step reads as an empty object,
// so the edit lands in a new one.
QJsonObject edited(QJsonObject object, QStringList path, const std::function<void(QJsonObject &, const QString &)> &edit)
{
    const QString key = path.takeFirst();
    if (path.isEmpty()) {
        edit(object, key);
    } else {
        object.insert(key, edited(object.value(key).toObject(), path, edit));
    }
    return object;
}

// For every field at every depth, removing the field or setting it to null must make the parse
// fail. The error text must name the missing key.
TEST(JournalJsonTest, MissingOrNullKeyAnywhereRejectsTheJournal)
{
    const QJsonObject full = toObject(sampleJournal().toJson());
    int paths = 0;
    forEachKeyPath(full, {}, [&](const QStringList &path) {
        // A two-element path under "observations" is a day key, and dropping a whole day is valid
        // data, so those paths are skipped.
        const bool isRecordKey = !(path.size() == 2 && path.front() == u"observations");
        if (!isRecordKey)
            return; // a day key of the observation map, not a field
        ++paths;
        const QString where = path.join('.');
        const auto removed = edited(full, path, [](QJsonObject &o, const QString &k) { o.remove(k); });
        QString error;
        EXPECT_FALSE(Journal::fromJson(toBytes(removed), &error)) << "missing " << where.toStdString();
        EXPECT_TRUE(error.contains(path.back())) << error.toStdString();
        const auto nulled = edited(full, path, [](QJsonObject &o, const QString &k) { o.insert(k, QJsonValue()); });
        EXPECT_FALSE(Journal::fromJson(toBytes(nulled))) << "null " << where.toStdString();
    });
    // 7 top-level keys, plus 10 profile keys, plus tags, flow and note in each of the 2 sample
    // days, gives 23 paths.
    EXPECT_EQ(paths, 7 + 10 + 2 * 3);
}

// Types are checked strictly. Numbers must be whole and in range, so a string, 1.5, 28.25 or 1e300
// fails. Booleans must not be numbers or strings, and an array must not stand where an object is
// expected or the reverse. Arrays must hold only strings, with no numbers or nulls.
TEST(JournalJsonTest, WrongJsonTypesRejectTheJournal)
{
    const QJsonObject full = toObject(sampleJournal().toJson());
    const struct {
        QStringList path;
        QJsonValue value;
    } cases[] = {
        {{"schemaVersion"}, "1"},
        {{"schemaVersion"}, 1.5},
        {{"onboarded"}, 1},
        {{"profile"}, QJsonArray{}},
        {{"profile", "cycleLength"}, "28"},
        {{"profile", "cycleLength"}, 28.25},
        {{"profile", "cycleLength"}, 1e300},
        {{"profile", "focus"}, 3},
        {{"profile", "pillReminder"}, "false"},
        {{"periodDays"}, "2024-03-01"},
        {{"periodDays"}, QJsonArray{"2024-03-01", 5}},
        {{"observations"}, QJsonArray{}},
        {{"observations", "2024-03-09"}, "Spotting"},
        {{"observations", "2024-03-09", "tags"}, QJsonObject{}},
        {{"observations", "2024-03-09", "flow"}, QJsonValue()},
        {{"excludedStarts"}, QJsonObject{}},
        {{"favorites"}, QJsonArray{QJsonValue()}},
    };
    for (const auto &c : cases) {
        const auto bad = edited(full, c.path, [&](QJsonObject &o, const QString &k) { o.insert(k, c.value); });
        EXPECT_FALSE(Journal::fromJson(toBytes(bad))) << c.path.join('.').toStdString();
    }
    // Whole documents that are empty, an array, cut off, null, or missing every field but one must
    // also be refused.
    for (const QByteArray &text : {QByteArray(), QByteArray("[]"), QByteArray("{"), QByteArray("null"),
                                  QByteArray("{\"schemaVersion\":1}")})
        EXPECT_FALSE(Journal::fromJson(text)) << text.toStdString();
    // Case matters in key names.
    QJsonObject renamed = full;
    // take then insert moves the value under a key that differs only in case, so "onboarded" now
    // counts as missing.
    renamed.insert("Onboarded", renamed.take("onboarded"));
    EXPECT_FALSE(Journal::fromJson(toBytes(renamed)));
}

// Unknown keys at the top level, in the profile and inside an observation are ignored when
// reading. They are not written back.
TEST(JournalJsonTest, ExtraKeysAreIgnoredAndDroppedOnWrite)
{
    const Journal journal = sampleJournal();
    QJsonObject object = toObject(journal.toJson());
    object.insert("theme", "dark");
    // edited returns a full copy of the top object. Only its edited "profile" subtree is copied
    // back here.
    object.insert("profile", edited(object, {"profile", "nickname"}, [](QJsonObject &o, const QString &k) {
                                 // A null under an unknown key is accepted, even though null under
                                 // a known key fails.
                                 o.insert(k, QJsonValue());
                             }).value("profile"));
    object.insert("observations",
                  edited(object, {"observations", "2024-03-09", "mood"}, [](QJsonObject &o, const QString &k) {
                      o.insert(k, QJsonArray{1, 2});
                  }).value("observations"));
    const QByteArray withExtras = toBytes(object);
    ASSERT_TRUE(withExtras.contains("theme") && withExtras.contains("nickname") && withExtras.contains("mood"));

    const auto decoded = Journal::fromJson(withExtras);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, journal);
    const QByteArray rewritten = decoded->toJson();
    EXPECT_FALSE(rewritten.contains("theme"));
    EXPECT_FALSE(rewritten.contains("nickname"));
    EXPECT_FALSE(rewritten.contains("mood"));
    // After the extras are dropped, the bytes are identical to encoding the untouched journal.
    EXPECT_EQ(rewritten, journal.toJson());
}

TEST(JournalJsonTest, WholeNumbersBeyondDoublePrecisionSurvive)
{
    Journal journal;
    // 2^53 + 1 is the first whole number a double cannot hold exactly. Getting it back exactly
    // shows the value never passes through a double.
    journal.profile.cycleLength = (qint64(1) << 53) + 1;
    // The round trip accepts a negative schema version and gives it back unchanged.
    journal.schemaVersion = -3;
    const auto decoded = Journal::fromJson(journal.toJson());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->profile.cycleLength, (qint64(1) << 53) + 1);
    EXPECT_EQ(decoded->schemaVersion, -3);
    // A number written with a fraction part of zero is still a whole number.
    EXPECT_TRUE(Journal::fromJson(journal.toJson().replace("\"schemaVersion\":-3", "\"schemaVersion\":1.0")));
}

// Quick check-in toggle

TEST(JournalToggleTagTest, TogglesTagsWithPillExclusivity)
{
    // Rules of the toggle. A tag present on the day is removed, and a missing one is added. Adding
    // a tag starting with "Pill " first removes every other "Pill " tag on that day. A day left
    // empty by a removal is deleted from the map.
    const QString day = QStringLiteral("2024-03-05");
    const auto entry = [](TagSet tags, QString note = {}) {
        // Every entry built here has flow "None", so only tags and note decide whether it is
        // empty.
        return DailyEntry{std::move(tags), QStringLiteral("None"), std::move(note)};
    };
    const struct {
        const char *name;
        std::optional<DailyEntry> before;
        QString tag;
        std::optional<DailyEntry> after;
    } cases[] = {
        {"adds to a new entry", std::nullopt, "Cramps", entry({"Cramps"})},
        {"adds beside others", entry({"Calm"}), "Cramps", entry({"Calm", "Cramps"})},
        {"removes and drops the empty day", entry({"Cramps"}), "Cramps", std::nullopt},
        {"removes and keeps a day with a note", entry({"Cramps"}, "ok"), "Cramps", entry({}, "ok")},
        {"keeps a day with a flow", DailyEntry{{"Cramps"}, "Light", {}}, "Cramps", DailyEntry{{}, "Light", {}}},
        {"a pill tag replaces other pill tags", entry({"Pill taken", "Pill late", "Calm"}), "Pill missed",
         entry({"Calm", "Pill missed"})},
        {"a pill tag toggles off alone", entry({"Pill taken", "Calm"}), "Pill taken", entry({"Calm"})},
        {"only the \"Pill \" prefix is exclusive", entry({"Pill taken"}), "Pillow", entry({"Pill taken", "Pillow"})},
        {"other tags leave pill tags", entry({"Pill taken"}), "Calm", entry({"Calm", "Pill taken"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        const QString other = QStringLiteral("2024-03-04");
        journal.observations[other] = entry({"Pill taken"});
        if (c.before)
            journal.observations[day] = *c.before;
        toggleObservationTag(journal, day, c.tag);
        const auto it = journal.observations.find(day);
        if (c.after) {
            ASSERT_NE(it, journal.observations.end());
            EXPECT_EQ(it->second, *c.after);
        } else {
            EXPECT_EQ(it, journal.observations.end());
        }
        EXPECT_EQ(journal.observations.at(other), entry({"Pill taken"}));
    }
}

} // namespace

// Builds a 28-day journal so that each change below hits one field, or the first, middle or last
// item of a container. Each change must make the journals differ when compared in either order. A
// copy of the changed journal must still equal it.
TEST(JournalEqualityTest, AChangeToAnyFieldAnywhereMakesTheJournalsDiffer)
{
    Journal base;
    for (int day = 1; day <= 28; ++day) {
        // Pads the day to two digits, so 7 becomes "07" and the keys sort as dates.
        const QString key = QStringLiteral("2026-02-%1").arg(day, 2, 10, QLatin1Char('0'));
        if (day <= 5)
            base.periodDays.insert(key);
        base.observations[key] = DailyEntry{{QStringLiteral("Calm")}, QStringLiteral("None"), QString()};
    }
    base.excludedStarts = {QStringLiteral("2026-01-01"), QStringLiteral("2026-02-01")};
    const Journal copy = base;
    EXPECT_TRUE(copy == base);

    const auto first = QStringLiteral("2026-02-01");
    const auto last = QStringLiteral("2026-02-28");
    const std::vector<std::pair<const char *, std::function<void(Journal &)>>> changes = {
        {"schema version", [](Journal &j) { j.schemaVersion = 2; }},
        {"onboarded", [](Journal &j) { j.onboarded = true; }},
        {"profile", [](Journal &j) { j.profile.pillReminder = true; }},
        {"first period day swapped",
         [&](Journal &j) {
             // Swapping one day for another keeps the set at five entries, so only its contents
             // differ, not its size.
             j.periodDays.erase(first);
             j.periodDays.insert(QStringLiteral("2026-02-06"));
         }},
        {"period day added", [](Journal &j) { j.periodDays.insert(QStringLiteral("2026-03-01")); }},
        {"first entry's note", [&](Journal &j) { j.observations[first].note = QStringLiteral("n"); }},
        {"last entry's flow", [&](Journal &j) { j.observations[last].flow = QStringLiteral("Light"); }},
        {"middle entry's tags", [](Journal &j) { j.observations[QStringLiteral("2026-02-14")].tags.clear(); }},
        {"first entry's key",
         [&](Journal &j) {
             // Moving an entry to a new key keeps the map size and the entry value, so only the
             // key differs.
             j.observations[QStringLiteral("2026-01-31")] = j.observations[first];
             j.observations.erase(first);
         }},
        {"excluded start",
         [](Journal &j) {
             // Replacing the smallest excluded start keeps the set at two entries.
             j.excludedStarts.erase(j.excludedStarts.begin());
             j.excludedStarts.insert(QStringLiteral("2025-12-01"));
         }},
        {"favourite",
         [](Journal &j) {
             j.favorites.erase(QStringLiteral("Calm"));
             j.favorites.insert(QStringLiteral("Acne"));
         }},
    };
    for (const auto &[name, change] : changes) {
        Journal changed = base;
        change(changed);
        EXPECT_FALSE(changed == base) << name;
        EXPECT_FALSE(base == changed) << name;
        // A copy made through the copy constructor must equal its source.
        EXPECT_TRUE(changed == Journal(changed)) << name;
    }
}
