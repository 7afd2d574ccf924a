// The mock store file's direct writer and reader against the QJsonDocument forms they replace:
// the same bytes for a table of snapshots, and the same snapshot (or the same refusal) for those
// bytes, every prefix of a document and every single-byte change of a small one.
#include "ClinicTestSupport.h"

#include "clinic/ClinicMockJson.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <limits>

using namespace vessora::clinic;
using namespace vessora::clinic::testing;

namespace {

// Exactly these UTF-16 units, lone surrogates and nulls included.
template<size_t N>
QString units(const char16_t (&text)[N])
{
    return QString(reinterpret_cast<const QChar *>(text), qsizetype(N - 1));
}

ClinicSession session(std::optional<QString> customerID)
{
    return ClinicSession{.id = "sess-1", .phone = "0909123456", .displayName = sample::customer1,
                         .role = ClinicRole::customer, .customerID = std::move(customerID),
                         .signedInAt = fixedNow().addSecs(-3600), .isMockSession = true};
}

// The sample with every optional field of every record set.
ClinicMockSnapshot everyOptionalPresent()
{
    ClinicMockSnapshot db = ClinicMockSnapshot::sample(fixedNow());
    db.session = session("cust-demo-01");
    for (auto &c : db.customers)
        c.lastVisitAt = fixedNow().addDays(-5);
    for (auto &p : db.preRegistrations)
        p.customerID = "cust-demo-03";
    for (auto &r : db.reminders) {
        r.customerID = "cust-demo-02";
        r.customerName = sample::customer2;
    }
    return db;
}

// The sample with every optional field of every record left out.
ClinicMockSnapshot everyOptionalAbsent()
{
    ClinicMockSnapshot db = ClinicMockSnapshot::sample(fixedNow());
    db.session = session(std::nullopt);
    for (auto &c : db.customers)
        c.lastVisitAt.reset();
    for (auto &p : db.preRegistrations)
        p.customerID.reset();
    for (auto &plan : db.carePlans) {
        plan.relatedOrderID.reset();
        plan.relatedAppointmentID.reset();
    }
    for (auto &r : db.reminders) {
        r.customerID.reset();
        r.customerName.reset();
    }
    return db;
}

// Texts and numbers at the edges of the writer's escaping and formatting.
ClinicMockSnapshot unusualText()
{
    ClinicMockSnapshot db = ClinicMockSnapshot::sample(fixedNow());
    const QList<QString> texts = {
        QString(),
        QStringLiteral("Nguyễn Thị Ánh Tuyết — “chăm sóc” ₫ 😀🇻🇳 👩🏽‍⚕️"),
        QStringLiteral("quote \" backslash \\ slash / tab \t line \n return \r"),
        units(u"\x0000\x0001\x0008\x000c\x001f\x007f\x0080\x07ff\x0800\ud7ff\ue000\ufffd"),
        units(u"lone high \xd83d end"),
        units(u"lone low \xde00 end"),
        units(u"high at the end \xd83d"),
        units(u"noncharacters \ufdd0 \ufffe \uffff"),
        QStringLiteral("ASCII only, a little longer than sixteen characters"),
    };
    for (qsizetype i = 0; i < db.customers.size(); ++i) {
        db.customers[i].fullName = texts[i % texts.size()];
        db.customers[i].staffNotes = texts[(i + 3) % texts.size()];
    }
    for (qsizetype i = 0; i < db.appointments.size(); ++i) {
        db.appointments[i].notes = texts[(i + 5) % texts.size()];
        db.appointments[i].clinicianName = texts[(i + 1) % texts.size()];
    }
    db.chatMessages[0].body = texts.join(u'|');
    db.chatMessages[1].body = texts[7] + texts[4];
    db.orders[0].totalSessions = std::numeric_limits<qint64>::max();
    db.orders[0].completedSessions = std::numeric_limits<qint64>::min();
    db.orders[1].completedSessions = -1;
    db.dailyCheckIns[0].energyLevel = 0;
    db.schemaVersion = 0;
    // Fractions of a second, before 1970, a leap day, the last second of a year.
    db.appointments[0].scheduledAt = fixedNow().addMSecs(999);
    db.appointments[1].scheduledAt = QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 500), Qt::UTC);
    db.appointments[2].scheduledAt = QDateTime(QDate(2028, 2, 29), QTime(12, 0), Qt::OffsetFromUTC, -5 * 3600);
    db.reminders[0].dueDate = QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC);
    db.reminders[1].dueDate = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    // Local times long ago (before the zone's last change of offset) and in a fold, when the zone has one.
    db.reminders[2].dueDate = QDateTime(QDate(1960, 6, 1), QTime(8, 0), Qt::LocalTime);
    db.visitHistory[0].visitedAt = QDateTime::fromMSecsSinceEpoch(
        QDateTime(QDate(2026, 10, 25), QTime(1, 30), Qt::UTC).toMSecsSinceEpoch(), Qt::LocalTime);
    db.visitHistory[1].visitedAt = QDateTime(QDate(2026, 4, 5), QTime(0, 30), Qt::LocalTime);
    return db;
}

// Years the file form cannot hold: written as the document writes them, refused when read.
ClinicMockSnapshot unwritableDates()
{
    ClinicMockSnapshot db = ClinicMockSnapshot::sample(fixedNow());
    db.reminders[0].dueDate = QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC);
    db.reminders[1].dueDate = QDateTime(QDate(-44, 3, 15), QTime(12, 0), Qt::UTC);
    db.reminders[2].dueDate = QDateTime();
    return db;
}

// A grown store: many records of each list.
ClinicMockSnapshot grown()
{
    ClinicMockSnapshot db = everyOptionalPresent();
    for (int i = 0; i < 200; ++i) {
        auto c = db.customers[i % 3];
        c.id = QStringLiteral("cust-%1").arg(i);
        if (i % 2)
            c.lastVisitAt.reset();
        db.customers.append(c);
        auto a = db.appointments[i % 3];
        a.id = QStringLiteral("appt-%1").arg(i);
        a.scheduledAt = fixedNow().addSecs(i * 5437);
        a.status = AppointmentStatus(i % 5);
        db.appointments.append(a);
    }
    return db;
}

QList<QPair<const char *, ClinicMockSnapshot>> snapshots()
{
    return {
        {"empty", ClinicMockSnapshot{}},
        {"demo data", ClinicMockSnapshot::sample(fixedNow())},
        {"every optional present", everyOptionalPresent()},
        {"every optional absent", everyOptionalAbsent()},
        {"non-ASCII and escaped text, edge numbers and dates", unusualText()},
        {"dates outside the file form", unwritableDates()},
        {"grown", grown()},
    };
}

// Runs the test body with TZ set to each value (unset for nothing), then restores it.
void inEveryZone(const std::function<void()> &body)
{
    const std::optional<QByteArray> saved =
        qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt;
    const QList<std::optional<QByteArray>> zones = {saved, QByteArray("Europe/Berlin"),
                                                     QByteArray("America/Santiago"), QByteArray("UTC"),
                                                     std::nullopt};
    for (const auto &zone : zones) {
        SCOPED_TRACE(zone ? zone->toStdString() : std::string("TZ unset"));
        if (zone)
            qputenv("TZ", *zone);
        else
            qunsetenv("TZ");
        tzset();
        body();
    }
    if (saved)
        qputenv("TZ", *saved);
    else
        qunsetenv("TZ");
    tzset();
}

// The direct reading agrees with the document reading: the same snapshot, or a refusal that the
// document reading makes too. `mustRead` asks that the direct reader itself read the bytes.
void expectSameReading(QByteArrayView bytes, bool mustRead)
{
    const auto direct = readClinicMockJson(bytes);
    const auto document = ClinicMockSnapshot::decodeThroughDocument(bytes);
    if (direct) {
        ASSERT_TRUE(document.has_value()) << "read directly, refused by the document reading";
        EXPECT_EQ(*direct, *document);
        EXPECT_TRUE(direct->encodeThroughDocument() == document->encodeThroughDocument());
        // Every date shows the same wall time as the document reading's local time.
        if (direct->session && document->session) {
            EXPECT_EQ(direct->session->signedInAt.date(), document->session->signedInAt.date());
            EXPECT_EQ(direct->session->signedInAt.time(), document->session->signedInAt.time());
        }
        for (qsizetype i = 0; i < direct->appointments.size() && i < document->appointments.size(); ++i) {
            EXPECT_EQ(direct->appointments[i].scheduledAt.date(), document->appointments[i].scheduledAt.date());
            EXPECT_EQ(direct->appointments[i].scheduledAt.time(), document->appointments[i].scheduledAt.time());
        }
    } else if (mustRead) {
        EXPECT_FALSE(document.has_value()) << "the direct reader left a document of the writer's to the fall-back";
    }
    EXPECT_EQ(ClinicMockSnapshot::decode(bytes), document);
}

} // namespace

TEST(ClinicMockJson, DirectWriterWritesExactlyTheDocumentBytes)
{
    inEveryZone([] {
        for (const auto &[name, db] : snapshots()) {
            SCOPED_TRACE(name);
            const QByteArray expected = db.encodeThroughDocument();
            const QByteArray written = writeClinicMockJson(db);
            if (written != expected) {
                qsizetype at = 0;
                while (at < written.size() && at < expected.size() && written[at] == expected[at])
                    ++at;
                ADD_FAILURE() << "first difference at byte " << at << ": written «"
                              << written.mid(qMax<qsizetype>(0, at - 40), 80).toStdString() << "» expected «"
                              << expected.mid(qMax<qsizetype>(0, at - 40), 80).toStdString() << "»";
            }
            EXPECT_TRUE(db.encode() == expected);
        }
    });
}

TEST(ClinicMockJson, DirectReaderGivesTheDocumentReadingsSnapshot)
{
    inEveryZone([] {
        for (const auto &[name, db] : snapshots()) {
            SCOPED_TRACE(name);
            const QByteArray bytes = db.encodeThroughDocument();
            expectSameReading(bytes, true);
            // The same document compact, and with other keys and white space the writer never uses.
            QJsonObject object = QJsonDocument::fromJson(bytes).object();
            expectSameReading(QJsonDocument(object).toJson(QJsonDocument::Compact), true);
            object.insert("addedLater", QJsonArray{1, "x", QJsonObject{{"y", QJsonValue::Null}}, true});
            expectSameReading(QJsonDocument(object).toJson(QJsonDocument::Compact), true);
            QByteArray spaced = bytes;
            spaced.replace(": ", " :\t").replace(",\n", "\r\n,");
            expectSameReading(spaced, true);
        }
    });
}

TEST(ClinicMockJson, DirectReaderAgreesOnEveryPrefixAndEverySingleByteChange)
{
    const QByteArray full = everyOptionalPresent().encodeThroughDocument();
    for (qsizetype n = 0; n <= full.size(); ++n)
        expectSameReading(QByteArrayView(full).first(n), false);

    // A small document: one record of each list, a session, texts with escapes and UTF-8.
    ClinicMockSnapshot small = everyOptionalAbsent();
    small.customers.resize(1);
    small.appointments.resize(1);
    small.appointments[0].notes = QStringLiteral("é\"\\\n😀");
    small.chatMessages.resize(1);
    small.visitHistory.clear();
    small.carePlans.resize(1);
    small.reminders.resize(1);
    const QByteArray base = small.encodeThroughDocument();
    const char replacements[] = {'0', '-', '"', '\\', ' ', '}', ']', ',', 'e', '\x80', '\0'};
    for (qsizetype i = 0; i < base.size(); ++i) {
        for (const char r : replacements) {
            if (base[i] == r)
                continue;
            QByteArray changed = base;
            changed[i] = r;
            SCOPED_TRACE(changed.mid(qMax<qsizetype>(0, i - 30), 60).toStdString());
            expectSameReading(changed, false);
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

TEST(ClinicMockJson, FormsTheWriterNeverMakesAreLeftToTheDocumentReading)
{
    const QByteArray bytes = ClinicMockSnapshot::sample(fixedNow()).encodeThroughDocument();
    const auto replaced = [&](const char *from, const char *to) { return QByteArray(bytes).replace(from, to); };
    const QList<QPair<const char *, QByteArray>> cases = {
        {"escaped key name", replaced("\"orders\"", "\"ord\\u0065rs\"")},
        {"repeated key", replaced("\"schemaVersion\": 1", "\"schemaVersion\": 3,\n    \"schemaVersion\": 1")},
        {"byte order mark", "\xEF\xBB\xBF" + bytes},
        {"number with a fraction", replaced("\"schemaVersion\": 1", "\"schemaVersion\": 1.0")},
        {"dates with an offset", replaced("Z\"", "+07:00\"")},
        {"null session", replaced("\"schemaVersion\": 1", "\"schemaVersion\": 1,\n    \"session\": null")},
    };
    for (const auto &[what, form] : cases) {
        SCOPED_TRACE(what);
        expectSameReading(form, false);
        EXPECT_TRUE(ClinicMockSnapshot::decode(form).has_value());
    }
}
