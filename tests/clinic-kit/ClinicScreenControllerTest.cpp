// The clinic screens' base: which hooks run when the facade is set, swapped or cleared, that an
// old facade reaches the screen no more, that the viewer is staff exactly while a staff session
// is on, and that the language comes from the context it is given.
#include "clinic-kit/ClinicScreenController.h"

#include "clinic/LocalClinicRepository.h"
#include "core/AppContext.h"
#include "support/FakePlatform.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace vessora;
using namespace vessora::clinic;
using vessora::clinic_customer::ClinicScreenController;
using vessora::core::AppContext;
using vessora::core::AppLanguage;

namespace {

// Builds the expected greeting from the same key the probe uses, so each case can check
// screen.text against a language without spelling out the translated string.
QString hello(AppLanguage language)
{
    return core::localized(QStringLiteral("today.hello"), language);
}

// Counts each hook call so the table can say which hooks ran. Because attach connects to the
// facade's sessionChanged, sessionEvents only grows while that connection is live.
class ClinicProbe : public ClinicScreenController {
    Q_OBJECT
public:
    int attached = 0;
    int refreshed = 0;
    int sessionEvents = 0;
    QString text;

protected:
    void attach(ClinicServices *clinic) override
    {
        ++attached;
        // The cases expect this count to stay at zero once the facade is swapped out or cleared.
        // So a connection left on the old facade would show up as a failure in the "reaches the
        // screen no more" case.
        connect(clinic, &ClinicServices::sessionChanged, this, [this] { ++sessionEvents; });
    }
    void refresh() override
    {
        ++refreshed;
        // Reads language() at call time, so text holds the language of the latest refresh. With no
        // context set, the cases expect the Vietnamese greeting.
        text = hello(language());
    }
};

// A facade over the local store in memory, signed out.
struct Facade {
    // Each Facade wraps its own ClinicServices over an in-memory LocalClinicRepository in
    // internalMock mode. Both facades share the one fake platform and its clock.
    explicit Facade(vessora::testing::FakePlatform &fake)
        : services(ClinicServiceConfig::local(), ClinicBuildMode::internalMock, fake.platform(),
                   std::make_unique<LocalClinicRepository>(nullptr, &fake.clock, std::nullopt, fake.clock.now(),
                                                           ClinicBuildMode::internalMock))
    {
    }
    // QCoro::waitFor blocks until switchRole finishes, so any sessionChanged it causes has been
    // delivered before the next step runs.
    void become(ClinicRole role) { QCoro::waitFor(services.switchRole(role)); }
    ClinicServices services;
};

// Each step acts on one thing: the screen's facade, its context, the context's language, or one
// facade's role (staffA and staffB switch that facade to manager).
enum class Step { setA, setB, clear, context, english, staffA, staffB };

// The expected state after all steps have run. sessionEvents is compared as 0 or 1, because one
// role switch may emit sessionChanged more than once.
struct Case {
    const char *name;
    std::vector<Step> steps;
    int attached, refreshed, sessionEvents, clinicChanged;
    bool staffViewer;
    AppLanguage language;
};

} // namespace

TEST(ClinicScreenControllerTest, HooksFollowTheFacadeAndTheContext)
{
    // Worked case: "cleared" runs setA (attached 1, refreshed 1, clinicChanged 1), then staffA
    // (one session event, staff viewer), then clear (refreshed 2, clinicChanged 2, no staff
    // viewer). The context case refreshes three times: on setA, on setContext, and on the language
    // change.
    const std::vector<Case> cases = {
        {"a facade: attached, then refreshed", {Step::setA}, 1, 1, 0, 1, false, AppLanguage::vi},
        {"the same facade again changes nothing", {Step::setA, Step::setA}, 1, 1, 0, 1, false, AppLanguage::vi},
        {"a staff session on it makes a staff viewer", {Step::setA, Step::staffA}, 1, 1, 1, 1, true, AppLanguage::vi},
        {"a swapped-out facade reaches the screen no more",
         {Step::setA, Step::setB, Step::staffA},
         2, 2, 0, 2, false, AppLanguage::vi},
        {"the new one does", {Step::setA, Step::setB, Step::staffB}, 2, 2, 1, 2, true, AppLanguage::vi},
        {"cleared: refreshed without attaching, no staff viewer",
         {Step::setA, Step::staffA, Step::clear},
         1, 2, 1, 2, false, AppLanguage::vi},
        {"a context re-derives the texts in its language",
         {Step::setA, Step::context, Step::english},
         1, 3, 0, 1, false, AppLanguage::en},
        {"a context set before the facade", {Step::context, Step::english, Step::setA}, 1, 3, 0, 1, false,
         AppLanguage::en},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case builds a fresh platform, facades, context, screen and spy, so no counts or
        // connections carry over from the case before.
        vessora::testing::FakePlatform fake;
        Facade a(fake);
        Facade b(fake);
        AppContext context(&fake.clock);
        ClinicProbe screen;
        QSignalSpy clinicChanged(&screen, &ClinicScreenController::clinicChanged);
        for (Step step : c.steps) {
            switch (step) {
            case Step::setA: screen.setClinic(&a.services); break;
            case Step::setB: screen.setClinic(&b.services); break;
            case Step::clear: screen.setClinic(nullptr); break;
            case Step::context: screen.setContext(&context); break;
            case Step::english: context.setLanguage(AppLanguage::en); break;
            case Step::staffA: a.become(ClinicRole::manager); break;
            case Step::staffB: b.become(ClinicRole::manager); break;
            }
        }
        EXPECT_EQ(screen.attached, c.attached);
        EXPECT_EQ(screen.refreshed, c.refreshed);
        EXPECT_EQ(screen.sessionEvents > 0 ? 1 : 0, c.sessionEvents);
        EXPECT_EQ(clinicChanged.count(), c.clinicChanged);
        EXPECT_EQ(screen.staffViewer(), c.staffViewer);
        EXPECT_EQ(screen.text, hello(c.language));
    }
}

#include "ClinicScreenControllerTest.moc"
