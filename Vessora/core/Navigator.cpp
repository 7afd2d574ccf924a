/*
 * Keeps the app's navigation state and turns each change into the matching notify signals. Changes
 * to the screen, to either shell's tab and to the staff-shell flag all pass through
 * nameShownShell() or nameScreen(), which keep screenName in step with what is shown. The open
 * sheet is one enum value, and each per-sheet bool property is a view of it. Every setter returns
 * early when the value is unchanged.
 */
#include "core/Navigator.h"

#include <array>

namespace vessora::core {

namespace {

// In tab id order.
constexpr std::array<const char *, Navigator::kTabCount> kHomeTabScreenNames{"Today", "Calendar", "History", "Settings"};
// Both tables are indexed by tab id, so their order must match the ids that the header documents.
constexpr std::array<const char *, Navigator::kTabCount> kStaffTabScreenNames{"StaffQueue", "StaffCustomers", "StaffOps",
                                                                              "StaffSupport"};

QString navigatorTabName(const std::array<const char *, Navigator::kTabCount> &names, int tab)
{
    // An id outside 0 … 3 gives an empty name, which nameShownShell() treats as nothing to name.
    if (tab < 0 || tab >= Navigator::kTabCount)
        return {};
    return QString::fromLatin1(names[std::size_t(tab)]);
}

} // namespace

Navigator::Navigator(const QDateTime &now, QObject *parent)
    : QObject(parent), m_screenName(tabScreenName(0)), m_selectedDate(now)
{
}

QString Navigator::tabScreenName(int tab)
{
    return navigatorTabName(kHomeTabScreenNames, tab);
}

QString Navigator::staffTabScreenName(int tab)
{
    return navigatorTabName(kStaffTabScreenNames, tab);
}

void Navigator::setScreen(Screen screen)
{
    if (screen == m_screen)
        return;
    m_screen = screen;
    emit screenChanged();
    // Any screen other than Home lowers the sign-in, role-switcher and quiz sheets. Reaching Home
    // names nothing here.
    if (screen != Screen::Home)
        lowerHomeSheets();
    if (screen == Screen::Lock)
        nameScreen(QStringLiteral("Lock"));
    else if (screen == Screen::Onboarding)
        nameScreen(QStringLiteral("Onboarding"));
}

void Navigator::setTab(int tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    emit tabChanged();
    // While the staff shell is shown, a home tab change is stored but does not rename the screen.
    // A tab of 5 is stored too, but it names nothing, so screenName keeps its old value.
    if (!m_showsStaffShell)
        nameShownShell();
}

void Navigator::setShowsStaffShell(bool shows)
{
    if (shows == m_showsStaffShell)
        return;
    m_showsStaffShell = shows;
    // Each staff session's shell starts on its queue.
    if (shows && m_staffTab != 0) {
        m_staffTab = 0;
        emit staffTabChanged();
    }
    emit showsStaffShellChanged();
    // Naming comes after both signals, so screenName follows whichever shell is now shown.
    nameShownShell();
}

void Navigator::setStaffTab(int tab)
{
    // Unlike setTab, this refuses an out-of-range id instead of storing it.
    if (tab == m_staffTab || tab < 0 || tab >= kTabCount)
        return;
    m_staffTab = tab;
    emit staffTabChanged();
    if (m_showsStaffShell)
        nameShownShell();
}

void Navigator::nameShownShell()
{
    const QString name = m_showsStaffShell ? staffTabScreenName(m_staffTab) : tabScreenName(m_tab);
    if (!name.isEmpty())
        nameScreen(name);
}

void Navigator::nameScreen(const QString &name)
{
    if (name == m_screenName)
        return;
    m_screenName = name;
    emit screenNameChanged();
}

void Navigator::setSheet(Sheet sheet)
{
    if (sheet == m_sheet)
        return;
    // The old value is kept so that both flags can notify. Going from DailyLog to SignIn emits
    // sheetChanged, then showLogChanged, then showSignInSheetChanged; None has no flag.
    const Sheet before = m_sheet;
    m_sheet = sheet;
    emit sheetChanged();
    emitSheetFlag(before);
    emitSheetFlag(sheet);
}

void Navigator::setSheetShown(Sheet sheet, bool shown)
{
    if (shown)
        setSheet(sheet);
    else if (m_sheet == sheet)
        setSheet(Sheet::None);
}

void Navigator::emitSheetFlag(Sheet sheet)
{
    switch (sheet) {
    case Sheet::DailyLog:
        emit showLogChanged();
        break;
    case Sheet::PeriodEditor:
        emit showPeriodChanged();
        break;
    case Sheet::SignIn:
        emit showSignInSheetChanged();
        break;
    case Sheet::RoleSwitcher:
        emit showRoleSwitcherChanged();
        break;
    case Sheet::QuizCover:
        emit showSymptomQuizChanged();
        break;
    case Sheet::None:
        break;
    }
}

void Navigator::setSelectedDate(const QDateTime &date)
{
    if (date == m_selectedDate)
        return;
    m_selectedDate = date;
    emit selectedDateChanged();
}

void Navigator::lowerHomeSheets()
{
    setShowSignInSheet(false);
    setShowRoleSwitcher(false);
    setShowSymptomQuiz(false);
}

void Navigator::startHome()
{
    lowerHomeSheets();
    // The fields are written directly and the shell is named once at the end. The staff tab is
    // left as it is.
    if (m_showsStaffShell) {
        m_showsStaffShell = false;
        emit showsStaffShellChanged();
    }
    if (m_tab != 0) {
        m_tab = 0;
        emit tabChanged();
    }
    // The first render always shows the customer shell.
    nameShownShell();
}

void Navigator::setSheetHoldsEdits(bool holds)
{
    if (holds == m_sheetHoldsEdits)
        return;
    m_sheetHoldsEdits = holds;
    emit sheetHoldsEditsChanged();
}

void Navigator::askSheetToClose()
{
    emit sheetCloseAsked();
}

void Navigator::sheetStayed()
{
    emit sheetKeptOpen();
}

void Navigator::lowerJournalSheets()
{
    setShowLog(false);
    setShowPeriod(false);
}

void Navigator::open(Destination destination)
{
    // The quiz flag is raised before opened() fires, so listeners already see it.
    if (destination == Destination::SymptomQuiz)
        setShowSymptomQuiz(true);
    emit opened(destination);
}

} // namespace vessora::core

#include "moc_Navigator.cpp"
