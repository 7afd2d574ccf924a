// The interface language, the string tables and the localised lookups.
#include "core/AppLanguage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

using namespace vessora::core;

// Parsing is an exact match. Upper case, a region suffix, a trailing space, an empty string and an
// unlisted code all give nullopt. allLanguages lists vi before en.
TEST(AppLanguage, RawValuesAreExactAndCaseSensitive)
{
    EXPECT_EQ(appLanguageFromRaw(QStringLiteral("vi")), AppLanguage::vi);
    EXPECT_EQ(appLanguageFromRaw(QStringLiteral("en")), AppLanguage::en);
    for (const char *raw : {"EN", "En", "vi-VN", "en ", "", "fr"})
        EXPECT_FALSE(appLanguageFromRaw(QString::fromLatin1(raw)).has_value()) << raw;
    EXPECT_EQ(rawValue(AppLanguage::en), QStringLiteral("en"));
    EXPECT_EQ(allLanguages(), (QList<AppLanguage>{AppLanguage::vi, AppLanguage::en}));
}

// An unknown key comes back as itself rather than an empty string.
TEST(AppLanguage, LooksUpEachLanguagesTableAndFallsBackToTheKey)
{
    ASSERT_TRUE(localizedBundle(AppLanguage::vi).isLanguageTable());
    ASSERT_TRUE(localizedBundle(AppLanguage::en).isLanguageTable());
    EXPECT_EQ(localized(QStringLiteral("error.pin_mismatch"), AppLanguage::en), QStringLiteral("Incorrect PIN."));
    EXPECT_EQ(localized(QStringLiteral("error.pin_mismatch"), AppLanguage::vi), QStringLiteral("Mã PIN không đúng."));
    EXPECT_EQ(localized(QStringLiteral("no.such.key"), AppLanguage::en), QStringLiteral("no.such.key"));
}

// The prefix is prepended before lookup: "error." plus "pin_mismatch" finds the known key.
TEST(AppLanguage, PrefixedLookupFallsBackToTheRawValue)
{
    // A known key built from a prefix and a raw value.
    EXPECT_EQ(localizedPrefixed(QStringLiteral("pin_mismatch"), AppLanguage::en, QStringLiteral("error.")),
              QStringLiteral("Incorrect PIN."));
    // A value no table knows (a tag the user typed) comes back unchanged under every prefix.
    const QString typed = QStringLiteral("Thèm đồ ngọt");
    // Every language and every prefixed helper must return unknown text, including non-ASCII,
    // unchanged, never the prefixed key.
    for (auto language : allLanguages()) {
        EXPECT_EQ(localizedFlow(typed, language), typed);
        EXPECT_EQ(localizedTag(typed, language), typed);
        EXPECT_EQ(localizedFocus(typed, language), typed);
        EXPECT_EQ(localizedCategory(typed, language), typed);
    }
}

// The default locale is switched to German, which writes 1,5. en therefore proves the language's
// own locale is used, and vi shows that 12345 gets no group separator.
TEST(AppLanguage, FormatsWithTheLanguagesLocaleNotTheDevices)
{
    const QLocale device = QLocale();
    QLocale::setDefault(QLocale(QLocale::German));
    // A key missing from the tables is used as its own format.
    EXPECT_EQ(localizedFormat(QStringLiteral("%1"), AppLanguage::en, 1.5), QStringLiteral("1.5"));
    EXPECT_EQ(localizedFormat(QStringLiteral("%1"), AppLanguage::vi, 1.5), QStringLiteral("1,5"));
    EXPECT_EQ(localizedFormat(QStringLiteral("%1 / %2"), AppLanguage::vi, 12345, QStringLiteral("x")),
              QStringLiteral("12345 / x"));
    // EXPECT failures do not return early, so this restore always runs.
    QLocale::setDefault(device);
}

// "%%" yields "%". A placeholder with no argument, such as %3, stays literal. A lone trailing "%"
// is kept. "%10" reads both digits as the tenth argument, not %1 followed by 0.
TEST(AppLanguage, FormatPlaceholders)
{
    const QLocale en(QStringLiteral("en"));
    struct Case {
        const char *format;
        QVariantList args;
        const char *expected;
    };
    const Case cases[] = {
        {"%2 before %1", {QStringLiteral("a"), QStringLiteral("b")}, "b before a"},
        {"100%% of %1", {7}, "100% of 7"},
        {"%1%2", {1, 2}, "12"},
        {"%3 stays", {1}, "%3 stays"},
        {"trailing %", {}, "trailing %"},
        {"%10 and %1", {1, 2, 3, 4, 5, 6, 7, 8, 9, QStringLiteral("ten")}, "ten and 1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatWithLocale(QString::fromUtf8(c.format), en, c.args), QString::fromUtf8(c.expected))
            << c.format;
}

// Localizer is a process-wide singleton. The test fixes vi first so its starting state does not
// depend on test order.
TEST(AppLanguage, CurrentLanguageMovesTheAppTablesAndRetranslatesQml)
{
    Localizer &localizer = Localizer::instance();
    localizer.setCurrentLanguage(AppLanguage::vi);

    QQmlEngine engine;
    // Registering the engine is what lets a later language change re-evaluate the qsTrId binding
    // already created in it.
    localizer.addEngine(&engine);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { property string label: qsTrId(\"error.pin_mismatch\") }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("label").toString(), QStringLiteral("Mã PIN không đúng."));

    localizer.setCurrentLanguage(AppLanguage::en);
    EXPECT_EQ(localizer.currentLanguage(), AppLanguage::en);
    EXPECT_EQ(qtTrId("error.pin_mismatch"), QStringLiteral("Incorrect PIN."));
    EXPECT_EQ(object->property("label").toString(), QStringLiteral("Incorrect PIN."));

    // Switching back proves retranslation works in both directions and leaves the singleton in vi.
    localizer.setCurrentLanguage(AppLanguage::vi);
    EXPECT_EQ(object->property("label").toString(), QStringLiteral("Mã PIN không đúng."));
}

// English uses the singular only for 1: 0 and 21 take the plural. Vietnamese has a single form for
// every count.
TEST(AppLanguage, CountsTakeTheLanguagesPluralForm)
{
    const QString key = QStringLiteral("report.settings_queued_count");
    const struct {
        AppLanguage language;
        int count;
        const char *text;
    } cases[] = {
        {AppLanguage::en, 0, "0 reports waiting to be sent"},
        {AppLanguage::en, 1, "1 report waiting to be sent"},
        {AppLanguage::en, 2, "2 reports waiting to be sent"},
        {AppLanguage::en, 21, "21 reports waiting to be sent"},
        {AppLanguage::vi, 1, "1 báo cáo đang chờ gửi"},
        {AppLanguage::vi, 7, "7 báo cáo đang chờ gửi"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(localizedCount(key, c.language, c.count), QString::fromUtf8(c.text)) << c.count;

    // QML's qsTrId with a count picks the same form from the current language's table.
    Localizer &localizer = Localizer::instance();
    localizer.setCurrentLanguage(AppLanguage::en);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { property int n: 1\n"
                      "property string label: qsTrId(\"report.settings_queued_count\", n).arg(n) }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("label").toString(), QStringLiteral("1 report waiting to be sent"));
    // Changing n re-evaluates the binding, so qsTrId picks the plural for 3.
    object->setProperty("n", 3);
    EXPECT_EQ(object->property("label").toString(), QStringLiteral("3 reports waiting to be sent"));
    // The singleton is reset to vi so later tests start in the same language as before.
    localizer.setCurrentLanguage(AppLanguage::vi);
}
