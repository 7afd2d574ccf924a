// What the shell's screens derive: the lock screen's six-character rule and the update
// banner's texts.
#include "app/AppShell.h"

#include <gtest/gtest.h>

using namespace vessora::core;
using vessora::app::AppShell;
using vessora::app::UpdateBannerTexts;

TEST(AppShell, UnlockNeedsExactlySixCharactersAsTheUserSeesThem)
{
    struct Case {
        QString pin;
        bool enabled;
    };
    const Case cases[] = {
        {QString(), false},
        {QStringLiteral("12345"), false},
        {QStringLiteral("123456"), true},
        {QStringLiteral("1234567"), false},
        {QStringLiteral("abc de"), true},
        // A letter with a combining mark is one character; so is an emoji outside the BMP.
        {QStringLiteral("12345e\u0301"), true},
        {QStringLiteral("1234\U0001F338\U0001F338"), true},
        {QStringLiteral("12345\U0001F338\U0001F338"), false},
    };
    // Each failing case prints its pin, so the output names the case that went wrong.
    for (const Case &c : cases)
        EXPECT_EQ(AppShell::canUnlock(c.pin), c.enabled) << c.pin.toStdString();
}

TEST(AppShell, BannerTextsComeFromTheGivenLanguage)
{
    OTAReleaseInfo release;
    release.version = QStringLiteral("1.4");
    release.build = QStringLiteral("27");
    // displayVersion joins version and build as "version (build)": "1.4" and "27" give "1.4 (27)",
    // which the version line below expects as the new version.
    EXPECT_EQ(AppShell::displayVersion(release.version, release.build), QStringLiteral("1.4 (27)"));

    // Each language is checked against its own localized strings, with the current version passed
    // already formatted. Notes are left unset here, so no language shows them.
    for (AppLanguage language : allLanguages()) {
        const UpdateBannerTexts texts = AppShell::updateBanner(release, QStringLiteral("0.1.1 (1)"), language);
        EXPECT_EQ(texts.title, localized(QStringLiteral("update.banner.title"), language));
        EXPECT_EQ(texts.dismissLabel, localized(QStringLiteral("update.a11y.dismiss"), language));
        EXPECT_EQ(texts.button, localized(QStringLiteral("update.banner.button"), language));
        EXPECT_EQ(texts.versionLine, localizedFormat(QStringLiteral("update.banner.version_arrow"), language,
                                                     QStringLiteral("0.1.1 (1)"), QStringLiteral("1.4 (27)")));
        EXPECT_FALSE(texts.showsNotes);
    }
    // The Vietnamese and English titles must differ, so the loop cannot pass just because every
    // language returns the same text.
    EXPECT_NE(localized(QStringLiteral("update.banner.title"), AppLanguage::vi),
              localized(QStringLiteral("update.banner.title"), AppLanguage::en));

    // Empty notes show nothing; blanks are notes as written.
    release.notes = QString();
    // Empty notes hide the notes section. Two spaces are not trimmed away, so they show and come
    // back unchanged.
    EXPECT_FALSE(AppShell::updateBanner(release, {}, AppLanguage::en).showsNotes);
    release.notes = QStringLiteral("  ");
    EXPECT_TRUE(AppShell::updateBanner(release, {}, AppLanguage::en).showsNotes);
    EXPECT_EQ(AppShell::updateBanner(release, {}, AppLanguage::en).notes, QStringLiteral("  "));
}
