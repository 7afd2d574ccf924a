/*
 * Shows one chat thread's messages as rows, with the text a screen reader speaks for each, and
 * sends the draft. appear() picks the initial thread, or else the facade's first thread, and loads
 * its messages. A result that arrives after the thread changed is dropped. send() runs under a
 * busy flag, adopts the thread the sent message names, clears the draft and reloads that thread;
 * if the reload fails, it appends the sent message to what was shown. Every change to m_messages
 * goes through setMessages(), which rebuilds the rows.
 */
#include "ClinicChatController.h"

#include "clinic-kit/ClinicDates.h"
#include "core/AppLanguage.h"
#include "core/TextPreview.h"

namespace vessora::clinic_customer {

using clinic::ChatMessage;

const core::ListRoles<ChatMessageRow> &ChatMessageRow::roles()
{
    static const core::ListRoles<ChatMessageRow> table{
        {"key", &ChatMessageRow::key},
        {"own", &ChatMessageRow::own},
        {"senderName", &ChatMessageRow::senderName},
        {"body", &ChatMessageRow::body},
        {"bodyCut", &ChatMessageRow::bodyCut},
        {"time", &ChatMessageRow::time},
        {"isUrgent", &ChatMessageRow::isUrgent},
        {"spoken", &ChatMessageRow::spoken},
        {"appearIndex", &ChatMessageRow::appearIndex},
    };
    return table;
}

ClinicChatController::ClinicChatController(QObject *parent)
    : ClinicScreenController(parent)
{
    // The send-enabled state reads the busy flag, so both signals follow it.
    connect(&m_sending, &ClinicBusyFlag::busyChanged, this, [this] {
        emit sendingChanged();
        emit sendEnabledChanged();
    });
}

void ClinicChatController::attach(clinic::ClinicServices *clinic)
{
    connect(clinic, &clinic::ClinicServices::sessionChanged, this, &ClinicChatController::refresh);
}

void ClinicChatController::setInitialThreadID(const QString &id)
{
    // An empty id means no initial thread.
    std::optional<QString> value = id.isEmpty() ? std::nullopt : std::optional(id);
    if (m_initialThreadID == value)
        return;
    m_initialThreadID = std::move(value);
    emit initialThreadIDChanged();
}

void ClinicChatController::setThreadID(std::optional<QString> id)
{
    if (m_threadID == id)
        return;
    m_threadID = std::move(id);
    emit threadIDChanged();
}

void ClinicChatController::setDraftText(const QString &text)
{
    if (m_draftText == text)
        return;
    // Compares sendEnabled before and after, so its signal fires only when it flips.
    const bool wasEnabled = sendEnabled();
    m_draftText = text;
    emit draftTextChanged();
    if (wasEnabled != sendEnabled())
        emit sendEnabledChanged();
}

void ClinicChatController::setMarkUrgent(bool value)
{
    if (m_markUrgent == value)
        return;
    m_markUrgent = value;
    emit markUrgentChanged();
}

// Replaces the whole list and rebuilds every row.
void ClinicChatController::setMessages(QList<ChatMessage> messages)
{
    m_messages = std::move(messages);
    refresh();
}

void ClinicChatController::refresh()
{
    // The viewer's role and the language are read once, so every row in one pass uses the same
    // ones.
    const clinic::ClinicRole viewer = viewerRole();
    const core::AppLanguage lang = language();
    const QString urgentMark = QStringLiteral(", ") + core::localized(QStringLiteral("clinic.chat.urgent_tag"), lang);
    QList<ChatMessageRow> rows;
    int index = 0;
    for (const ChatMessage &m : m_messages) {
        const core::TextPreview body = core::textPreview(m.body, core::kMessageTextLimits);
        const QString sender = core::previewText(m.senderName, core::kNameTextLimits);
        const QString time = dates::time(m.sentAt, lang);
        // One pass over the sentence: a sender or a message holding "%1" stays as it was typed.
        QString spoken = core::localizedFormat(QStringLiteral("clinic.chat.a11y_message"), lang, sender, body.shown(), time);
        // Urgency is appended after formatting, so it is not part of the format's arguments.
        if (m.isUrgent)
            spoken += urgentMark;
        // own compares roles only: a message from another person with the viewer's role still
        // counts as own.
        rows.append({.key = m.id,
                     .own = m.senderRole == viewer,
                     .senderName = sender,
                     .body = body.shown(),
                     .bodyCut = body.cut,
                     .time = time,
                     .isUrgent = m.isUrgent,
                     .spoken = std::move(spoken),
                     .appearIndex = ++index});
    }
    m_messageRows.setRows(std::move(rows));
}

void ClinicChatController::showWholeMessage(const QString &key)
{
    for (const ChatMessage &m : std::as_const(m_messages)) {
        if (m.id == key) {
            // Opens the first message with that id. An unknown id leaves m_wholeText untouched.
            m_wholeText.show(core::localized(QStringLiteral("clinic.chat.whole_message_title"), language())
                                 .arg(core::previewText(m.senderName, core::kNameTextLimits)),
                             m.body);
            return;
        }
    }
}

QCoro::Task<> ClinicChatController::appear()
{
    QPointer<clinic::ClinicServices> services = clinic();
    if (!services)
        co_return;
    // The initial thread wins. Otherwise the facade's first thread is used, and with neither, the
    // thread is set to none and nothing loads.
    std::optional<QString> choice = m_initialThreadID;
    if (!choice && !services->chatThreads().isEmpty())
        choice = services->chatThreads().first().id;
    // Set before the await, so a later thread change makes this load stale.
    setThreadID(choice);
    if (!choice)
        co_return;
    QPointer<ClinicChatController> self(this);
    auto loaded = co_await services->repository().listMessages(*choice);
    // Dropped when the controller is gone or the thread changed during the load. A failed load
    // shows an empty thread.
    if (!self || m_threadID != choice)
        co_return;
    setMessages(loaded.has_value() ? std::move(loaded).value() : QList<ChatMessage>());
}

QCoro::Task<> ClinicChatController::send()
{
    QPointer<clinic::ClinicServices> services = clinic();
    if (!services || !draftFilled())
        co_return;
    auto hold = m_sending.tryHold();
    if (!hold)
        co_return;
    QPointer<ClinicChatController> self(this);
    const auto sent = co_await services->sendMessage(m_threadID, m_draftText, m_markUrgent);
    if (!self || !services || !sent.has_value())
        co_return; // refused: the draft stays for another try
    const ChatMessage message = sent.value();
    // A send with no thread may come back with a new one, so the message's thread is adopted.
    const bool sameThread = m_threadID == message.threadID;
    setThreadID(message.threadID);
    setDraftText({});
    auto reloaded = co_await services->repository().listMessages(message.threadID);
    if (!self)
        co_return;
    if (reloaded.has_value()) {
        setMessages(std::move(reloaded).value());
    } else {
        // The message is stored; keep what the thread showed and add it.
        QList<ChatMessage> kept = sameThread ? m_messages : QList<ChatMessage>();
        kept.append(message);
        setMessages(std::move(kept));
    }
}

} // namespace vessora::clinic_customer

#include "moc_ClinicChatController.cpp"
