// The chat thread screen and the staff inbox: thread choice on appear, ownership by role, the
// first message of a customer without a thread, blank drafts, refusals, one send per double
// tap, and a failing reload after a send that keeps the thread plus the sent message.
#include "ClinicScreenHarness.h"

#include "BuildSettings.h"
#include "clinic-customer/ClinicChatController.h"
#include "clinic-customer/ClinicChatInboxController.h"

#include <gtest/gtest.h>

using namespace vessora::clinic_customer;
using namespace vessora::clinic_customer::testing;

namespace {

// The sample customer without a chat thread.
void signInThirdCustomer(ClinicHarness &h)
{
    // The third sample customer signs in by one-time code. ASSERT_TRUE inside this void helper
    // leaves only the helper on failure, and the calling test goes on.
    const auto signedIn = await(h.services->verifyOTP(QStringLiteral("0987654321"),
                                                      QString::fromLatin1(vessora::build::kClinicDemoCode),
                                                      std::nullopt));
    ASSERT_TRUE(signedIn.has_value());
}

struct ChatScreen : ClinicHarness {
    // The initial thread id is set before setClinic, so it is in place when the clinic is
    // attached. The default is empty.
    explicit ChatScreen(std::optional<ClinicRole> role, const QString &initialThread = {})
    {
        if (role)
            become(*role);
        chat.setInitialThreadID(initialThread);
        chat.setClinic(services.get());
    }
    // Reads each row's "own" flag in row order. The const_cast is needed because messageRows is
    // called on a const screen.
    QList<bool> ownFlags() const
    {
        QList<bool> out;
        for (const QVariantMap &row : rowMaps(*const_cast<ClinicChatController &>(chat).messageRows()))
            out << row.value(QStringLiteral("own")).toBool();
        return out;
    }
    ClinicChatController chat;
    const vessora::testing::CheckedModels checkedChat{chat.messageRows()};
};

} // namespace

TEST(ClinicChat, OpensTheFirstThreadAndOwnsMessagesByRole)
{
    struct Case {
        ClinicRole role;
        // The customer owns her own message, the reception owns its answer, and clinical staff own
        // neither. Every role opens thread-demo-01, and only the customer sees the urgent switch.
        QList<bool> own; // customer message, then the reception's answer
    } const cases[] = {
        {ClinicRole::customer, {true, false}},
        {ClinicRole::staffReception, {false, true}},
        {ClinicRole::staffClinical, {false, false}},
    };
    for (const Case &c : cases) {
        ChatScreen s(c.role);
        await(s.chat.appear());
        EXPECT_EQ(s.chat.threadID(), "thread-demo-01");
        EXPECT_EQ(s.ownFlags(), c.own) << titleKey(c.role).toStdString();
        EXPECT_EQ(s.chat.showsUrgentSwitch(), c.role == ClinicRole::customer);
        EXPECT_EQ(s.chat.messageRows()->row(0).value("appearIndex"), 1);
    }
}

TEST(ClinicChat, ACustomersFirstMessageCreatesTheThread)
{
    // The screen starts signed out and is then signed in as the customer who has no thread, so
    // appear finds none and shows no rows.
    ChatScreen s(std::nullopt);
    signInThirdCustomer(s);
    await(s.chat.appear());
    EXPECT_FALSE(s.chat.threadID().has_value());
    EXPECT_EQ(s.chat.messageRows()->count(), 0);
    EXPECT_TRUE(s.chat.markUrgent());

    // Empty and whitespace-only drafts, newlines and tabs included, keep send disabled.
    for (const char *blank : {"", "   ", " \n\t "}) {
        s.chat.setDraftText(QString::fromLatin1(blank));
        EXPECT_FALSE(s.chat.sendEnabled()) << '"' << blank << '"';
    }
    s.chat.setDraftText(QStringLiteral("  Em bị đau bụng kéo dài  "));
    EXPECT_TRUE(s.chat.sendEnabled());
    // The first send creates the thread. The body is stored trimmed, the draft is cleared and the
    // facade's thread list is refreshed to put the new thread first.
    await(s.chat.send());

    ASSERT_TRUE(s.chat.threadID().has_value());
    EXPECT_TRUE(s.chat.draftText().isEmpty());
    ASSERT_EQ(s.chat.messageRows()->count(), 1);
    const QVariantMap bubble = s.chat.messageRows()->row(0);
    EXPECT_TRUE(bubble.value("own").toBool());
    EXPECT_TRUE(bubble.value("isUrgent").toBool()) << "the switch starts on";
    EXPECT_EQ(bubble.value("body"), "Em bị đau bụng kéo dài");
    ASSERT_FALSE(s.services->chatThreads().isEmpty());
    EXPECT_EQ(s.services->chatThreads().first().id, *s.chat.threadID()) << "the facade was refreshed";
    EXPECT_FALSE(s.chat.sending());
}

TEST(ClinicChat, ARefusedSendKeepsTheDraft)
{
    // Signed out, the send is refused. The draft stays, no row is added and send is enabled again.
    ChatScreen s(std::nullopt); // signed out
    await(s.chat.appear());
    s.chat.setDraftText(QStringLiteral("Xin chào"));
    await(s.chat.send());
    EXPECT_EQ(s.chat.draftText(), "Xin chào");
    EXPECT_EQ(s.chat.messageRows()->count(), 0);
    EXPECT_FALSE(s.chat.sending());
    EXPECT_TRUE(s.chat.sendEnabled());
}

TEST(ClinicChat, AFailingReloadAfterASendKeepsTheThreadPlusTheSentMessage)
{
    ChatScreen s(ClinicRole::customer);
    await(s.chat.appear());
    ASSERT_EQ(s.chat.messages().size(), 2);
    // Only the message reload fails. The thread's two messages plus the sent one give three, with
    // the new message owned and not urgent.
    s.repo->failing.insert(QStringLiteral("listMessages"));
    s.chat.setMarkUrgent(false);
    s.chat.setDraftText(QStringLiteral("Cảm ơn bác sĩ"));
    await(s.chat.send());
    ASSERT_EQ(s.chat.messages().size(), 3);
    EXPECT_EQ(s.chat.messages().last().body, "Cảm ơn bác sĩ");
    EXPECT_FALSE(s.chat.messages().last().isUrgent);
    EXPECT_EQ(s.ownFlags(), (QList<bool>{true, false, true}));
    EXPECT_TRUE(s.chat.draftText().isEmpty());
}

TEST(ClinicChat, ADoubleTapSendsOnce)
{
    ChatScreen s(ClinicRole::customer);
    await(s.chat.appear());
    s.chat.setDraftText(QStringLiteral("Một lần thôi"));
    // The second startSend comes while sending is set and is dropped. One sendMessage call brings
    // two messages to three.
    s.chat.startSend();
    EXPECT_FALSE(s.chat.sendEnabled());
    s.chat.startSend();
    ASSERT_TRUE(settle([&] { return !s.chat.sending(); }));
    EXPECT_EQ(s.callCount("sendMessage"), 1);
    EXPECT_EQ(s.chat.messages().size(), 3);
}

TEST(ClinicChatInbox, OneRowPerThreadInTheFacadesOrder)
{
    ClinicHarness h;
    h.become(ClinicRole::staffReception);
    ClinicChatInboxController inbox;
    const vessora::testing::CheckedModels checkedInbox{inbox.threads()};
    inbox.setClinic(h.services.get());
    // The inbox has one row per facade thread. Each row's identifier is "chatThread-" plus the
    // thread id, and its phone and time line starts with the customer's phone and " · ".
    ASSERT_EQ(inbox.threads()->count(), h.services->chatThreads().size());
    const QVariantMap row = inbox.threads()->row(0);
    const ChatThread &thread = h.services->chatThreads().first();
    EXPECT_EQ(row.value("identifier"), "chatThread-" + thread.id);
    EXPECT_EQ(row.value("isUrgent").toBool(), thread.isUrgent);
    EXPECT_TRUE(row.value("phoneTime").toString().startsWith(thread.customerPhone + " · "));

    // A reply changes the thread's row in place: its new preview and time, in the facade's order.
    const QString threadID = thread.id;
    // The reply goes straight through the facade, not through a screen, and the inbox follows it:
    // its keys match the facade's order and row 0 shows the reply as preview.
    ASSERT_TRUE(await(h.services->sendMessage(threadID, QStringLiteral("Hẹn gặp chị"), false)).has_value());
    QStringList facadeOrder;
    for (const ChatThread &t : h.services->chatThreads())
        facadeOrder << t.id;
    EXPECT_EQ(keys(*inbox.threads()), facadeOrder);
    EXPECT_EQ(inbox.threads()->row(0).value("preview"), QStringLiteral("Hẹn gặp chị"));

    // Turning the session into a guest empties the inbox.
    h.become(ClinicRole::guest);
    EXPECT_EQ(inbox.threads()->count(), 0);
}
