// The navigator: where each step leaves the user, the rules of the one open sheet, the report
// name of every place, and that writing a value it already has notifies nothing.
#include "core/Navigator.h"

#include <QMetaEnum>
#include <QSet>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

using vessora::core::Navigator;
using Sheet = Navigator::Sheet;
using Screen = Navigator::Screen;
using Destination = Navigator::Destination;

namespace {

// The fixed moment every navigator here is built with; the first test finds it as the selected
// date, and the same-value test writes it back to show that an unchanged date stays silent.
const QDateTime kStart(QDate(2026, 3, 15), QTime(9, 30));

// Every notification of the navigator, counted by its name.
struct NavigatorSignals {
    // Walks only the methods Navigator itself declares, from methodOffset on, so inherited QObject
    // signals such as destroyed are never spied; each spy counts from its creation, so tests build
    // this after their setup writes.
    explicit NavigatorSignals(Navigator &n)
    {
        const QMetaObject &meta = Navigator::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() == QMetaMethod::Signal)
                spies.emplace_back(method.name(), std::make_unique<QSignalSpy>(&n, method));
        }
    }
    // Finds a spy by signal name; an unknown name is reported as a test failure and answers -1,
    // which no expected count matches.
    int count(const char *name) const
    {
        for (const auto &[signal, spy] : spies)
            if (signal == name)
                return int(spy->count());
        ADD_FAILURE() << "no signal " << name;
        return -1;
    }
    // The sum over every signal, so a test can say that nothing fired besides the signals it
    // names.
    int total() const
    {
        int sum = 0;
        for (const auto &[signal, spy] : spies)
            sum += int(spy->count());
        return sum;
    }
    // QSignalSpy is a QObject and cannot be copied or moved, so each sits behind a pointer while
    // the vector grows.
    std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>> spies;
};

} // namespace

// The screen starts Unavailable, yet the report name is already "Today": the name follows tab 0,
// not the screen.
TEST(Navigator, StartsOnTodayWithNoSheetAndTheRunsMoment)
{
    Navigator n(kStart);
    EXPECT_EQ(n.screen(), Screen::Unavailable);
    EXPECT_EQ(n.tab(), 0);
    EXPECT_FALSE(n.showsStaffShell());
    EXPECT_EQ(n.staffTab(), 0);
    EXPECT_EQ(n.sheet(), Sheet::None);
    EXPECT_EQ(n.selectedDate(), kStart);
    EXPECT_EQ(n.screenName(), "Today");
}

// Each row starts from a home screen on the Today tab, takes its steps, and says where the user
// is and which name a report carries.
TEST(Navigator, EveryPlaceNamesItsScreen)
{
    // steps run after the home screen is set; tab, staff and staffTab are the state expected
    // afterwards, and name is the expected screenName.
    struct Case {
        const char *what;
        std::function<void(Navigator &)> steps;
        int tab;
        bool staff;
        int staffTab;
        const char *name;
    };
    // A place without a name of its own leaves the last name: tab 7 is stored but the report still
    // says "Calendar" from tab 1, and staff tabs 4 and -1 are refused outright, so staffTab stays
    // 3 and the name stays "StaffSupport". Under the staff shell a home tab is still stored (tab
    // 2) while the name follows staff tab 1.
    const Case cases[] = {
        {"a tab", [](Navigator &n) { n.setTab(2); }, 2, false, 0, "History"},
        {"each tab in turn", [](Navigator &n) { n.setTab(1); n.setTab(3); }, 3, false, 0, "Settings"},
        {"a tab outside the dock keeps the name", [](Navigator &n) { n.setTab(1); n.setTab(7); }, 7, false, 0,
         "Calendar"},
        {"the lock screen", [](Navigator &n) { n.setScreen(Screen::Lock); }, 0, false, 0, "Lock"},
        {"onboarding", [](Navigator &n) { n.setScreen(Screen::Onboarding); }, 0, false, 0, "Onboarding"},
        {"the unavailable screen keeps the name", [](Navigator &n) { n.setTab(1); n.setScreen(Screen::Unavailable); },
         1, false, 0, "Calendar"},
        {"the staff shell opens on its queue", [](Navigator &n) { n.setShowsStaffShell(true); }, 0, true, 0,
         "StaffQueue"},
        {"a staff tab", [](Navigator &n) { n.setShowsStaffShell(true); n.setStaffTab(2); }, 0, true, 2, "StaffOps"},
        {"a staff tab outside the bar is ignored",
         [](Navigator &n) { n.setShowsStaffShell(true); n.setStaffTab(3); n.setStaffTab(4); n.setStaffTab(-1); }, 0,
         true, 3, "StaffSupport"},
        {"home tabs name nothing under the staff shell",
         [](Navigator &n) { n.setShowsStaffShell(true); n.setStaffTab(1); n.setTab(2); }, 2, true, 1,
         "StaffCustomers"},
        {"back to the customer shell names its tab",
         [](Navigator &n) { n.setTab(1); n.setShowsStaffShell(true); n.setShowsStaffShell(false); }, 1, false, 0,
         "Calendar"},
        {"a new staff session starts on the queue again",
         [](Navigator &n) {
             // Staff tab 3 is left open when the shell closes, yet reopening the shell lands on
             // tab 0 and "StaffQueue" again.
             n.setShowsStaffShell(true);
             n.setStaffTab(3);
             n.setShowsStaffShell(false);
             n.setShowsStaffShell(true);
         },
         0, true, 0, "StaffQueue"},
        {"a screen with a name of its own", [](Navigator &n) { n.nameScreen("ServicePackages"); }, 0, false, 0,
         "ServicePackages"},
        {"a new home shell starts on Today with the customer shell",
         [](Navigator &n) {
             // Tab 2, the staff shell and a trip through Lock are all undone by startHome: tab 0,
             // the customer shell, and "Today".
             n.setTab(2);
             n.setShowsStaffShell(true);
             n.setScreen(Screen::Lock);
             n.setScreen(Screen::Home);
             n.startHome();
         },
         0, false, 0, "Today"},
    };
    // Each row gets a fresh navigator moved to Home first, and its label tags any failed
    // expectation.
    for (const Case &c : cases) {
        Navigator n(kStart);
        n.setScreen(Screen::Home);
        c.steps(n);
        EXPECT_EQ(n.tab(), c.tab) << c.what;
        EXPECT_EQ(n.showsStaffShell(), c.staff) << c.what;
        EXPECT_EQ(n.staffTab(), c.staffTab) << c.what;
        EXPECT_EQ(n.screenName(), c.name) << c.what;
    }
}

// Both tables cover 0 to 3; out of range, 4 and -1 for the home tabs and 4 for the staff tabs give
// the empty name.
TEST(Navigator, TabNamesFollowTheirTables)
{
    const std::pair<int, const char *> home[] = {{0, "Today"}, {1, "Calendar"}, {2, "History"},
                                                 {3, "Settings"}, {4, ""}, {-1, ""}};
    for (const auto &[tab, name] : home)
        EXPECT_EQ(Navigator::tabScreenName(tab), name) << tab;
    const std::pair<int, const char *> staff[] = {{0, "StaffQueue"}, {1, "StaffCustomers"}, {2, "StaffOps"},
                                                  {3, "StaffSupport"}, {4, ""}};
    for (const auto &[tab, name] : staff)
        EXPECT_EQ(Navigator::staffTabScreenName(tab), name) << tab;
}

// One sheet is open at a time: raising a sheet replaces the open one, lowering a sheet that is not
// open changes nothing, and each flag reads the one sheet.
TEST(Navigator, OneSheetOpensAtATime)
{
    // Here steps start on a fresh navigator still on its Unavailable screen; open is the one sheet
    // expected after them, or Sheet::None.
    struct Case {
        const char *what;
        std::function<void(Navigator &)> steps;
        Sheet open;
    };
    // Three closings each spare a different group: lowerJournalSheets closes DailyLog and
    // PeriodEditor but keeps SignIn and QuizCover; startHome closes SignIn, RoleSwitcher and
    // QuizCover but keeps PeriodEditor; going from Home to Lock closes the quiz and SignIn but
    // leaves DailyLog. Opening any destination other than SymptomQuiz leaves the open sheet alone.
    const Case cases[] = {
        {"the log", [](Navigator &n) { n.setShowLog(true); }, Sheet::DailyLog},
        {"the period editor", [](Navigator &n) { n.setShowPeriod(true); }, Sheet::PeriodEditor},
        {"sign-in", [](Navigator &n) { n.setShowSignInSheet(true); }, Sheet::SignIn},
        {"the role switcher", [](Navigator &n) { n.setShowRoleSwitcher(true); }, Sheet::RoleSwitcher},
        {"dismissed", [](Navigator &n) { n.setShowLog(true); n.setShowLog(false); }, Sheet::None},
        {"another sheet replaces it", [](Navigator &n) { n.setShowLog(true); n.setShowSignInSheet(true); },
         Sheet::SignIn},
        {"lowering another sheet leaves it open", [](Navigator &n) { n.setShowPeriod(true); n.setShowLog(false); },
         Sheet::PeriodEditor},
        {"by the enum", [](Navigator &n) { n.setSheet(Sheet::RoleSwitcher); }, Sheet::RoleSwitcher},
        {"the quiz cover opens as a destination", [](Navigator &n) { n.open(Destination::SymptomQuiz); },
         Sheet::QuizCover},
        {"another destination opens no sheet", [](Navigator &n) { n.setShowLog(true); n.open(Destination::Chat); },
         Sheet::DailyLog},
        {"leaving the active scene keeps the quiz",
         [](Navigator &n) { n.setShowSymptomQuiz(true); n.lowerJournalSheets(); }, Sheet::QuizCover},
        {"a new home shell closes the quiz", [](Navigator &n) { n.setShowSymptomQuiz(true); n.startHome(); },
         Sheet::None},
        {"the lock screen closes the quiz",
         [](Navigator &n) { n.setScreen(Screen::Home); n.setShowSymptomQuiz(true); n.setScreen(Screen::Lock); },
         Sheet::None},
        {"the lock screen closes a clinic sheet",
         [](Navigator &n) { n.setScreen(Screen::Home); n.setShowSignInSheet(true); n.setScreen(Screen::Lock); },
         Sheet::None},
        {"the lock screen leaves a journal sheet to the scene's departure",
         [](Navigator &n) { n.setScreen(Screen::Home); n.setShowLog(true); n.setScreen(Screen::Lock); },
         Sheet::DailyLog},
        {"leaving the active scene closes the log",
         [](Navigator &n) { n.setShowLog(true); n.lowerJournalSheets(); }, Sheet::None},
        {"leaving the active scene closes the period editor",
         [](Navigator &n) { n.setShowPeriod(true); n.lowerJournalSheets(); }, Sheet::None},
        {"leaving the active scene keeps a clinic sheet",
         [](Navigator &n) { n.setShowSignInSheet(true); n.lowerJournalSheets(); }, Sheet::SignIn},
        {"a new home shell closes a clinic sheet", [](Navigator &n) { n.setShowRoleSwitcher(true); n.startHome(); },
         Sheet::None},
        {"a new home shell keeps a journal sheet", [](Navigator &n) { n.setShowPeriod(true); n.startHome(); },
         Sheet::PeriodEditor},
    };
    // Every flag is read against the one expected sheet, so at most one flag is true in each row,
    // and none for Sheet::None.
    for (const Case &c : cases) {
        Navigator n(kStart);
        c.steps(n);
        EXPECT_EQ(n.sheet(), c.open) << c.what;
        EXPECT_EQ(n.showLog(), c.open == Sheet::DailyLog) << c.what;
        EXPECT_EQ(n.showPeriod(), c.open == Sheet::PeriodEditor) << c.what;
        EXPECT_EQ(n.showSignInSheet(), c.open == Sheet::SignIn) << c.what;
        EXPECT_EQ(n.showRoleSwitcher(), c.open == Sheet::RoleSwitcher) << c.what;
        EXPECT_EQ(n.showSymptomQuiz(), c.open == Sheet::QuizCover) << c.what;
    }
}

// Going from the log to sign-in fires exactly three signals: sheetChanged, showLogChanged for the
// flag that fell and showSignInSheetChanged for the one that rose; the spies are built after the
// first write so that write is not counted.
TEST(Navigator, ASheetChangeNotifiesTheFlagsThatChanged)
{
    Navigator n(kStart);
    n.setShowLog(true);
    NavigatorSignals spies(n);
    n.setShowSignInSheet(true);
    EXPECT_EQ(spies.count("sheetChanged"), 1);
    EXPECT_EQ(spies.count("showLogChanged"), 1);
    EXPECT_EQ(spies.count("showSignInSheetChanged"), 1);
    EXPECT_EQ(spies.count("showPeriodChanged"), 0);
    EXPECT_EQ(spies.count("showRoleSwitcherChanged"), 0);
    EXPECT_EQ(spies.total(), 3);
}

// Writing what the navigator already holds notifies nothing.
TEST(Navigator, SameValueWritesNotifyNothing)
{
    // After setup the navigator is on Home, tab 1, with the period editor open; every write below
    // repeats that state, including nameScreen("Calendar"), which is already tab 1's name. Only
    // startHome moves anything, tab 1 to 0 and "Calendar" to "Today"; it keeps the journal sheet,
    // so no sheet signal fires.
    Navigator n(kStart);
    n.setScreen(Screen::Home);
    n.setTab(1);
    n.setShowPeriod(true);
    NavigatorSignals spies(n);
    n.setScreen(Screen::Home);
    n.setTab(1);
    n.setShowsStaffShell(false);
    n.setStaffTab(0);
    n.setShowPeriod(true);
    n.setShowLog(false);
    n.setShowSignInSheet(false);
    n.setShowRoleSwitcher(false);
    n.setShowSymptomQuiz(false);
    n.setSheet(Sheet::PeriodEditor);
    n.setSelectedDate(kStart);
    n.nameScreen("Calendar");
    n.startHome(); // the one change: back to the Today tab, and its name
    EXPECT_EQ(spies.count("tabChanged"), 1);
    EXPECT_EQ(spies.count("screenNameChanged"), 1);
    EXPECT_EQ(spies.total(), 2);

    // A date two days earlier is a real change and notifies once.
    n.setSelectedDate(kStart.addDays(-2));
    EXPECT_EQ(spies.count("selectedDateChanged"), 1);
    EXPECT_EQ(n.selectedDate(), kStart.addDays(-2));
}

// QML reads every value unscoped (Navigator.VisitHistory, Navigator.DailyLog): a name in two
// enums would give one of them the other's value.
TEST(Navigator, NoTwoEnumValuesShareAQmlName)
{
    // Only the enums Navigator declares are read, from enumeratorOffset on; each enum's keys are
    // checked against those of the enums before it and only then added.
    const QMetaObject &meta = Navigator::staticMetaObject;
    QSet<QByteArray> names;
    for (int i = meta.enumeratorOffset(); i < meta.enumeratorCount(); ++i) {
        const QMetaEnum e = meta.enumerator(i);
        for (int k = 0; k < e.keyCount(); ++k)
            EXPECT_FALSE(names.contains(e.key(k))) << e.name() << "." << e.key(k);
        for (int k = 0; k < e.keyCount(); ++k)
            names.insert(e.key(k));
    }
    // A fixed total of keys, so adding or removing any enum key fails here until this sum is
    // changed too.
    EXPECT_EQ(names.size(), 4 + 14 + 6);
}

// Each open emits opened with its destination; takeFirst empties the spy one signal at a time so
// every pass reads its own, and the assertion stops the test before takeFirst could run on an
// empty list.
TEST(Navigator, OpeningADestinationTellsTheShells)
{
    Navigator n(kStart);
    QSignalSpy opened(&n, &Navigator::opened);
    for (Destination d : {Destination::Booking, Destination::Reminders, Destination::ServicePackages}) {
        n.open(d);
        ASSERT_FALSE(opened.isEmpty());
        EXPECT_EQ(opened.takeFirst().at(0).value<Destination>(), d);
    }
    EXPECT_EQ(n.screenName(), "Today") << "a destination names itself";
}
