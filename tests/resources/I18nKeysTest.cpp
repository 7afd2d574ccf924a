// Every key the code names must be in both string tables, with real text in each.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <utility>

namespace {

const QString kRoot = QStringLiteral(VESSORA_SOURCE_DIR);

// One key of a table: its text, or for a plural key one text per plural form.
struct Entry {
    QStringList texts;
    bool plural = false;
};

QMap<QString, Entry> readEntries(const QString &path)
{
    QMap<QString, Entry> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            out[id].plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("numerusform")
                   || (xml.name() == QLatin1String("translation") && !out[id].plural)) {
            out[id].texts.append(xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

// Each key's text (a plural key's forms run together).
QMap<QString, QString> readTable(const QString &path)
{
    QMap<QString, QString> out;
    const auto entries = readEntries(path);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        out.insert(it.key(), it.value().texts.join(QString()));
    return out;
}

// Keys named in code: qsTrId("…") and qtTrId("…") in QML and C++ (with or without a count), and
// QT_TRID_NOOP("…") in C++
// (the way C++ hands a key to the localizer).
QMap<QString, QString> keysUsedInCode()
{
    static const QRegularExpression re(
        QStringLiteral(R"re((?:qsTrId|qtTrId|QT_TRID_NOOP)\(\s*"([^"]+)"\s*[,)])re"));
    QMap<QString, QString> keys; // key -> first file naming it
    for (const QString &dir : {QStringLiteral("/Vessora"), QStringLiteral("/tools/screens")}) {
        QDirIterator it(kRoot + dir, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            auto matches = re.globalMatch(text);
            while (matches.hasNext()) {
                const QString key = matches.next().captured(1);
                if (!keys.contains(key))
                    keys.insert(key, path.mid(kRoot.size() + 1));
            }
        }
    }
    QFile listed(kRoot + QStringLiteral("/tests/resources/dynamic-keys.txt"));
    if (listed.open(QIODevice::ReadOnly)) {
        for (const QByteArray &raw : listed.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (!line.isEmpty() && !line.startsWith(u'#'))
                keys.insert(line, QStringLiteral("tests/resources/dynamic-keys.txt"));
        }
    }
    return keys;
}

} // namespace

TEST(StringTables, EveryKeyUsedInCodeIsInBothTables)
{
    const auto vi = readTable(kRoot + QStringLiteral("/resources/i18n/vessora_vi.ts"));
    const auto en = readTable(kRoot + QStringLiteral("/resources/i18n/vessora_en.ts"));
    ASSERT_FALSE(vi.isEmpty());
    ASSERT_FALSE(en.isEmpty());
    const auto used = keysUsedInCode();
    ASSERT_FALSE(used.isEmpty());
    for (auto it = used.cbegin(); it != used.cend(); ++it) {
        EXPECT_FALSE(vi.value(it.key()).trimmed().isEmpty())
            << "missing in vi: " << it.key().toStdString() << " (used in " << it.value().toStdString() << ")";
        EXPECT_FALSE(en.value(it.key()).trimmed().isEmpty())
            << "missing in en: " << it.key().toStdString() << " (used in " << it.value().toStdString() << ")";
    }
}

TEST(StringTables, BothTablesHoldTheSameKeys)
{
    const auto vi = readTable(kRoot + QStringLiteral("/resources/i18n/vessora_vi.ts"));
    const auto en = readTable(kRoot + QStringLiteral("/resources/i18n/vessora_en.ts"));
    const QStringList viKeys = vi.keys();
    const QStringList enKeys = en.keys();
    const QSet<QString> viSet(viKeys.cbegin(), viKeys.cend());
    const QSet<QString> enSet(enKeys.cbegin(), enKeys.cend());
    for (const QString &k : viSet - enSet)
        ADD_FAILURE() << "only in vi: " << k.toStdString();
    for (const QString &k : enSet - viSet)
        ADD_FAILURE() << "only in en: " << k.toStdString();
}

TEST(StringTables, CompiledTablesShipWithTheApp)
{
    // The tables are compiled into the resources of the app core.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/vessora_vi.qm")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/vessora_en.qm")));
}

// Plural keys hold one text per plural form of their language: Vietnamese has one form, English
// two (one, other), and every form fills the count.
TEST(StringTables, PluralKeysHoldEachLanguagesForms)
{
    const auto plurals = [](const QString &path) {
        QMap<QString, QStringList> out; // plural key -> its forms
        const auto entries = readEntries(path);
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            if (it.value().plural)
                out.insert(it.key(), it.value().texts);
        }
        return out;
    };
    const auto vi = plurals(kRoot + QStringLiteral("/resources/i18n/vessora_vi.ts"));
    const auto en = plurals(kRoot + QStringLiteral("/resources/i18n/vessora_en.ts"));
    EXPECT_EQ(vi.keys(), en.keys());
    ASSERT_TRUE(en.contains(QStringLiteral("report.settings_queued_count")));
    for (const auto &[table, count] : {std::pair{&vi, 1}, std::pair{&en, 2}}) {
        for (auto it = table->cbegin(); it != table->cend(); ++it) {
            EXPECT_EQ(it.value().size(), count) << it.key().toStdString();
            for (const QString &form : it.value())
                EXPECT_TRUE(form.contains(QLatin1String("%1"))) << it.key().toStdString();
        }
    }
}

// One spelling per word: the tone mark of "oa", "oe" and "uy" at a syllable's end sits on the
// second vowel (Huỷ, khoá, mã hoá, khoẻ, tuỳ), never on the first (Hủy, khóa, khỏe).
TEST(StringTables, VietnameseMarksTheToneOneWay)
{
    static const QRegularExpression firstVowel(
        QStringLiteral("(?<![qQ])(?:[óòỏõọ][aAeE]|[úùủũụ][yY])(?!\\w)"),
        QRegularExpression::UseUnicodePropertiesOption);
    const auto entries = readEntries(kRoot + QStringLiteral("/resources/i18n/vessora_vi.ts"));
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        for (const QString &text : it.value().texts) {
            for (auto m = firstVowel.globalMatch(text); m.hasNext();)
                ADD_FAILURE() << it.key().toStdString() << ": \"" << m.next().captured().toStdString() << "\" in \""
                              << text.toStdString() << "\"";
        }
    }
}
