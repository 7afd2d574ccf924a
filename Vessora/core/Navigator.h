#pragma once

// Where the user is in the app: the root's screen, the home shell's tab, the staff shell's tab,
// the one sheet that is open, the day the journal sheets work on, and the name of the screen the
// user is on (which the report coordinator sends with every report). Screens never hold the
// flags of other screens: they ask the navigator to open a destination or raise a sheet, and the
// shells show what the navigator says.
//
// The app builds one for the run and hands it to every screen that navigates. Every property
// notifies only when its value changes. Confined to the main thread.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vessora::core {

class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app creates the one Navigator")

    // --- Where the user is -------------------------------------------------------------------
    // The root's top-level screen, which the root controller decides.
    Q_PROPERTY(Screen screen READ screen NOTIFY screenChanged)
    // The home shell's tab id (0 Today, 1 Calendar, 2 History, 3 Settings); any other value shows
    // the settings tab and names no screen.
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
    // True while the staff shell stands in for the customer tabs.
    Q_PROPERTY(bool showsStaffShell READ showsStaffShell NOTIFY showsStaffShellChanged)
    // The staff shell's tab id (0 queue, 1 customers, 2 operations, 3 support).
    Q_PROPERTY(int staffTab READ staffTab WRITE setStaffTab NOTIFY staffTabChanged)
    // The name of the screen the user is on, for reports: "Today" at start.
    Q_PROPERTY(QString screenName READ screenName NOTIFY screenNameChanged)

    // --- The sheet -----------------------------------------------------------------------------
    Q_PROPERTY(Sheet sheet READ sheet WRITE setSheet NOTIFY sheetChanged)
    // One flag per sheet, true while that sheet is the open one. Raising one replaces any other
    // open sheet; lowering one that is not open changes nothing.
    Q_PROPERTY(bool showLog READ showLog WRITE setShowLog NOTIFY showLogChanged)
    Q_PROPERTY(bool showPeriod READ showPeriod WRITE setShowPeriod NOTIFY showPeriodChanged)
    Q_PROPERTY(bool showSignInSheet READ showSignInSheet WRITE setShowSignInSheet NOTIFY showSignInSheetChanged)
    Q_PROPERTY(bool showRoleSwitcher READ showRoleSwitcher WRITE setShowRoleSwitcher NOTIFY showRoleSwitcherChanged)
    // The symptom quiz, a cover over both shells.
    Q_PROPERTY(bool showSymptomQuiz READ showSymptomQuiz WRITE setShowSymptomQuiz NOTIFY showSymptomQuizChanged)
    // The day the daily log and the period editor work on; any screen may write it. A sheet
    // reads it when its content is built.
    Q_PROPERTY(QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    // Whether the open sheet holds edits that were never saved, so that it asks before it closes
    // (the shell that shows it tells); a close of the window then asks it first.
    Q_PROPERTY(bool sheetHoldsEdits READ sheetHoldsEdits WRITE setSheetHoldsEdits NOTIFY sheetHoldsEditsChanged)

public:
    enum class Screen { Unavailable, Lock, Home, Onboarding };
    Q_ENUM(Screen)

    // The screens pushed over a shell's page. The first nine are the clinic screens a customer
    // reaches from the Today screen, in the order of their tiles; the staff shell opens some of
    // them and three of its own.
    enum class Destination {
        PreRegistration,
        Booking,
        Appointments,
        ExamCalendar,
        Chat,
        VisitHistory,
        DailyStatus,
        Orders,
        Care,
        CustomerStatus,
        Reminders,
        ChatInbox,
        ServicePackages,
        SymptomQuiz,
    };
    Q_ENUM(Destination)

    // QML reads the values of all three enums unscoped (Navigator.Booking, Navigator.DailyLog), so
    // no two of them share a name.
    enum class Sheet { None, DailyLog, PeriodEditor, SignIn, RoleSwitcher, QuizCover };
    Q_ENUM(Sheet)

    static constexpr int kTabCount = 4;

    // `selectedDate` starts at `now`, the moment the run begins.
    explicit Navigator(const QDateTime &now, QObject *parent = nullptr);

    // The report names of the home tabs ("Today" …) and of the staff tabs ("StaffQueue" …); an
    // empty text for an id outside 0 … 3.
    static QString tabScreenName(int tab);
    static QString staffTabScreenName(int tab);

    Screen screen() const { return m_screen; }
    // Lock and onboarding name themselves; the home screen names its shell's shown tab. Leaving
    // the home screen lowers what only its shell shows (the clinic sheets and the quiz).
    void setScreen(Screen screen);
    int tab() const { return m_tab; }
    void setTab(int tab);
    bool showsStaffShell() const { return m_showsStaffShell; }
    // The customer shell coming back names its tab, the staff shell its own.
    void setShowsStaffShell(bool shows);
    int staffTab() const { return m_staffTab; }
    // A staff tab id 0 … 3; anything else changes nothing.
    void setStaffTab(int tab);
    QString screenName() const { return m_screenName; }

    Sheet sheet() const { return m_sheet; }
    void setSheet(Sheet sheet);
    bool showLog() const { return m_sheet == Sheet::DailyLog; }
    void setShowLog(bool show) { setSheetShown(Sheet::DailyLog, show); }
    bool showPeriod() const { return m_sheet == Sheet::PeriodEditor; }
    void setShowPeriod(bool show) { setSheetShown(Sheet::PeriodEditor, show); }
    bool showSignInSheet() const { return m_sheet == Sheet::SignIn; }
    void setShowSignInSheet(bool show) { setSheetShown(Sheet::SignIn, show); }
    bool showRoleSwitcher() const { return m_sheet == Sheet::RoleSwitcher; }
    void setShowRoleSwitcher(bool show) { setSheetShown(Sheet::RoleSwitcher, show); }
    bool showSymptomQuiz() const { return m_sheet == Sheet::QuizCover; }
    void setShowSymptomQuiz(bool show) { setSheetShown(Sheet::QuizCover, show); }
    QDateTime selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QDateTime &date);
    bool sheetHoldsEdits() const { return m_sheetHoldsEdits; }
    void setSheetHoldsEdits(bool holds);
    // The window is to close while the open sheet holds edits: the sheet is asked to close as its
    // own close asks (sheetCloseAsked). It answers by closing (the sheet is lowered), or by
    // staying open (sheetStayed).
    void askSheetToClose();
    // The open sheet stays open where it might have closed: the user kept on editing, or its
    // save was refused.
    Q_INVOKABLE void sheetStayed();

    // A new home shell starts on the Today tab with the customer shell shown, no clinic sheet or
    // quiz raised (a journal sheet stays as it is).
    void startHome();
    // The scene left the active phase: the daily log and the period editor close.
    void lowerJournalSheets();
    // A screen asks for a destination: the quiz rises as a cover, any other is pushed by the shell
    // on screen.
    Q_INVOKABLE void open(vessora::core::Navigator::Destination destination);
    // A screen with a report name of its own (the package screen, the quiz) is on screen.
    Q_INVOKABLE void nameScreen(const QString &name);

signals:
    void screenChanged();
    void tabChanged();
    void showsStaffShellChanged();
    void staffTabChanged();
    void screenNameChanged();
    void sheetChanged();
    void showLogChanged();
    void showPeriodChanged();
    void showSignInSheetChanged();
    void showRoleSwitcherChanged();
    void showSymptomQuizChanged();
    void selectedDateChanged();
    void sheetHoldsEditsChanged();
    void sheetCloseAsked();
    void sheetKeptOpen();
    void opened(vessora::core::Navigator::Destination destination);

private:
    void setSheetShown(Sheet sheet, bool shown);
    void lowerHomeSheets();
    void emitSheetFlag(Sheet sheet);
    void nameShownShell();

    Screen m_screen = Screen::Unavailable;
    int m_tab = 0;
    bool m_showsStaffShell = false;
    int m_staffTab = 0;
    QString m_screenName;
    Sheet m_sheet = Sheet::None;
    QDateTime m_selectedDate;
    bool m_sheetHoldsEdits = false;
};

} // namespace vessora::core
