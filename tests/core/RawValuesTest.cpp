// Raw-value tables: each enum's texts stated once and read in every direction.
#include "core/AppLanguage.h"
#include "core/Diagnostics.h"
#include "core/RawValues.h"

#include <QMetaEnum>
#include <gtest/gtest.h>

using namespace vessora::core;

namespace {

// cherry is left out of the table, so the lookups show what an unlisted case gives.
enum class Fruit { apple, blueBerry, cherry };
// casesIn answers in this table order; blue_berry shows a raw text that differs from the case's
// name.
constexpr RawCase<Fruit> kFruit[] = {{Fruit::apple, "apple"}, {Fruit::blueBerry, "blue_berry"}};

} // namespace

TEST(RawValuesTest, ReadsTheTableInEveryDirection)
{
    EXPECT_EQ(rawValueIn(kFruit, Fruit::blueBerry), QStringLiteral("blue_berry"));
    EXPECT_EQ(rawValueIn(kFruit, Fruit::cherry), QString()); // not in the table
    EXPECT_EQ(casesIn(kFruit), (QList<Fruit>{Fruit::apple, Fruit::blueBerry}));

    // Reverse lookup takes only the exact text: a capital, a trailing space, the empty text and
    // the case's own spelling blueBerry all give nullopt.
    const std::pair<const char *, std::optional<Fruit>> cases[] = {
        {"apple", Fruit::apple}, {"blue_berry", Fruit::blueBerry}, {"Apple", std::nullopt},
        {"apple ", std::nullopt}, {"", std::nullopt},          {"blueBerry", std::nullopt},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(caseFromRaw(kFruit, QString::fromLatin1(text)), expected) << text;
}

// Walks every key of the Diagnostics::Code meta-enum, so a new code is checked as soon as it is
// added.
TEST(RawValuesTest, EveryDiagnosticsCodeAndLanguageRoundTrips)
{
    const QMetaEnum codes = QMetaEnum::fromType<Diagnostics::Code>();
    for (int i = 0; i < codes.keyCount(); ++i) {
        const auto code = Diagnostics::Code(codes.value(i));
        // The stored text is the case's name, as logs written before have it.
        EXPECT_EQ(Diagnostics::rawValue(code), QString::fromLatin1(codes.key(i)));
        EXPECT_EQ(Diagnostics::codeFromRaw(Diagnostics::rawValue(code)), code);
    }
    for (AppLanguage language : allLanguages())
        EXPECT_EQ(appLanguageFromRaw(rawValue(language)), language);
    // The order is compared too, not only the members.
    EXPECT_EQ(allLanguages(), (QList<AppLanguage>{AppLanguage::vi, AppLanguage::en}));
}
