#pragma once

// The chat thread screen: the thread chosen when the screen appears (the one it was opened
// with, else the first of the facade's threads), its messages, the composer's draft and urgent
// switch, and the send that refreshes the facade and reloads the thread.
//
// A message is the viewer's own when its sender role is the viewer's role (guest without a
// session). When the reload after a successful send fails, the thread keeps the messages it
// showed with the sent message added, rather than turning empty.

#include "clinic-kit/ClinicBusyFlag.h"
#include "clinic-kit/ClinicScreenController.h"
#include "clinic-kit/ClinicWholeText.h"
#include "core/ListModel.h"

#include <optional>

namespace vessora::clinic_customer {

// One message of the open thread.
struct ChatMessageRow {
    QString key; // the message's id
    bool own = false;
    QString senderName;
    // As far as the bubble shows it (TextPreview.h), ending in an ellipsis when cut; the whole
    // message opens with showWholeMessage.
    QString body;
    bool bodyCut = false;
    QString time;
    bool isUrgent = false;
    // The message as a screen reader says it: sender, text, time and the urgent mark, each put in
    // as it stands.
    QString spoken;
    int appearIndex = 0; // from 1, in list order
    friend bool operator==(const ChatMessageRow &, const ChatMessageRow &) = default;
    static const core::ListRoles<ChatMessageRow> &roles();
};

class ClinicChatController : public vessora::clinic_customer::ClinicScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The thread to open; empty: choose when the screen appears.
    Q_PROPERTY(QString initialThreadID READ initialThreadIDText WRITE setInitialThreadID NOTIFY initialThreadIDChanged)
    Q_PROPERTY(QString threadID READ threadIDText NOTIFY threadIDChanged)
    Q_PROPERTY(vessora::core::ListModelBase *messages READ messageRows CONSTANT)
    Q_PROPERTY(QString draftText READ draftText WRITE setDraftText NOTIFY draftTextChanged)
    Q_PROPERTY(bool markUrgent READ markUrgent WRITE setMarkUrgent NOTIFY markUrgentChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    // The draft holds more than white space.
    Q_PROPERTY(bool draftFilled READ draftFilled NOTIFY draftTextChanged)
    Q_PROPERTY(bool sendEnabled READ sendEnabled NOTIFY sendEnabledChanged)
    // The urgent switch shows for every viewer but staff.
    Q_PROPERTY(bool showsUrgentSwitch READ showsUrgentSwitch NOTIFY staffViewerChanged)
    // A message the bubble shows in part, whole (showWholeMessage opens it).
    Q_PROPERTY(vessora::clinic_customer::ClinicWholeText *wholeText READ wholeText CONSTANT)

public:
    explicit ClinicChatController(QObject *parent = nullptr);

    QString initialThreadIDText() const { return m_initialThreadID.value_or(QString()); }
    void setInitialThreadID(const QString &id);
    const std::optional<QString> &threadID() const { return m_threadID; }
    QString threadIDText() const { return m_threadID.value_or(QString()); }
    core::ListModel<ChatMessageRow> *messageRows() { return &m_messageRows; }
    const QList<clinic::ChatMessage> &messages() const { return m_messages; }
    QString draftText() const { return m_draftText; }
    void setDraftText(const QString &text);
    bool markUrgent() const { return m_markUrgent; }
    void setMarkUrgent(bool value);
    bool sending() const { return m_sending.busy(); }
    bool draftFilled() const { return !m_draftText.trimmed().isEmpty(); }
    bool sendEnabled() const { return !sending() && draftFilled(); }
    bool showsUrgentSwitch() const { return !staffViewer(); }
    ClinicWholeText *wholeText() { return &m_wholeText; }
    // Shows the message with the id `key` whole, read-only; nothing for an unknown id.
    Q_INVOKABLE void showWholeMessage(const QString &key);

    // Chooses the thread and loads its messages (an empty list when the load fails).
    QCoro::Task<> appear();
    Q_INVOKABLE void startAppear() { core::detach(appear()); }
    // Sends the draft as typed with the urgent flag; on success refreshes the facade, moves to
    // the message's thread, empties the draft and reloads the thread.
    QCoro::Task<> send();
    Q_INVOKABLE void startSend() { core::detach(send()); }

signals:
    void initialThreadIDChanged();
    void threadIDChanged();
    void draftTextChanged();
    void markUrgentChanged();
    void sendingChanged();
    void sendEnabledChanged();

protected:
    void attach(clinic::ClinicServices *clinic) override;
    void refresh() override;

private:
    void setThreadID(std::optional<QString> id);
    void setMessages(QList<clinic::ChatMessage> messages);

    std::optional<QString> m_initialThreadID;
    std::optional<QString> m_threadID;
    QList<clinic::ChatMessage> m_messages;
    core::ListModel<ChatMessageRow> m_messageRows;
    QString m_draftText;
    bool m_markUrgent = true;
    ClinicBusyFlag m_sending;
    ClinicWholeText m_wholeText;
};

} // namespace vessora::clinic_customer
