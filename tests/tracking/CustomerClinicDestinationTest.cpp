// The nine clinic destinations of the Today screen: raw values, their order and their tiles.
#include "tracking/CustomerClinicDestination.h"

#include <gtest/gtest.h>

using namespace vessora::tracking;

// Parsing matches the camelCase raw names exactly. A capitalised name, a snake_case name, a
// leading space or an empty string all give no destination.
TEST(CustomerClinicDestination, rawValuesAreExactCaseNames)
{
    struct Case {
        const char *raw;
        std::optional<CustomerClinicDestination> expected;
    };
    const Case cases[] = {
        {"examCalendar", CustomerClinicDestination::ExamCalendar},
        {"ExamCalendar", std::nullopt},
        {"exam_calendar", std::nullopt},
        {"care", CustomerClinicDestination::Care},
        {" care", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(customerClinicDestinationFromRaw(QString::fromLatin1(c.raw)), c.expected) << c.raw;
}

TEST(CustomerClinicDestination, allCasesRunInTileOrderAndRoundTrip)
{
    const auto &all = allCustomerClinicDestinations();
    QStringList raws;
    // Each listed destination must survive rawValue and then customerClinicDestinationFromRaw
    // unchanged, and the list must run in the nine-tile order below.
    for (CustomerClinicDestination d : all) {
        raws << rawValue(d);
        EXPECT_EQ(customerClinicDestinationFromRaw(rawValue(d)), d);
    }
    EXPECT_EQ(raws, (QStringList{"preRegistration", "booking", "appointments", "examCalendar", "chat", "history",
                                 "dailyStatus", "orders", "care"}));
    EXPECT_EQ(titleKey(CustomerClinicDestination::ExamCalendar), "clinic.entry.exam_calendar");
    EXPECT_EQ(titleKey(CustomerClinicDestination::PreRegistration), "clinic.entry.prereg");
    EXPECT_EQ(symbolName(CustomerClinicDestination::Chat), "bubble.left.and.exclamationmark.bubble.right");
    // The staff shell's own destinations have no tile.
    EXPECT_EQ(rawValue(CustomerClinicDestination::Reminders), "");
    EXPECT_EQ(titleKey(CustomerClinicDestination::ChatInbox), "");
}
