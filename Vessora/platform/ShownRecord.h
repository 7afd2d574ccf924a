#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace vessora::platform {

// The record of the occurrence of a reminder that was shown last, "<token>.shown" beside the
// pending-requests file: it holds that occurrence's local date and time. Whoever shows an
// occurrence, the app or a timer's notifier, claims it here first and shows it only once the
// claim is made: the claim reads the record and, when it does not name the occurrence yet,
// replaces it (a new file renamed over the entry, never a file written in place or through a
// link), with the folder locked (flock) meanwhile, so two at once never both claim it.
//
// A claim names its claimant (the boot, the process and when that process started) on a second
// line, until the call that shows the occurrence has left for the notification service: from
// then on the record holds the occurrence alone, and it counts as shown whatever the service
// answers later, so a service that stalls and recovers never shows it twice. A claim whose
// claimant has ended before that (killed, the power cut) is taken over by the next one who
// comes, who shows it; one whose claimant still runs is left to it. A showing that failed
// before its call left, or that the service refused, gives its claim back: the record it
// replaced returns, so the next try shows it. An occurrence is thus shown once, whoever shows
// it, and never taken for shown when it was not.
class ShownRecord {
public:
    // How the record's file is read, replaced and removed: the app goes through its files, the
    // notifier straight to the disk. Read answers nothing for a missing or unreadable file;
    // replace puts a new file in place of the entry.
    struct Access {
        std::function<std::optional<QByteArray>(const QString &path)> read;
        std::function<bool(const QString &path, const QByteArray &bytes)> replace;
        std::function<bool(const QString &path)> remove;
    };
    // The notifier's access: a regular file of the record's size read without following a link,
    // replaced by renaming a new owner-only file over its entry.
    static Access directAccess();

    static constexpr qint64 kMaxBytes = 4096;

    ShownRecord(QString folder, QString fileName, Access access);

    enum class Claim {
        Claimed,      // this caller shows it now (and gives the claim back should that fail)
        ShownAlready, // the record names it as shown
        BeingShown,   // a claimant that still runs shows it
        Failed,       // the record could not be written: nobody can tell it was shown
    };
    Claim claim(const QByteArray &occurrence);
    // The call that shows the claimed occurrence has left: the record says it was shown.
    void sent();
    // The service refused the call that left: the record holds this caller's claim again.
    void unsent();
    // After a showing of a claimed occurrence failed: the record goes back to what it was before
    // the claim, unless someone has changed it since.
    void giveBack();

    // What the record says of an occurrence.
    enum class State {
        Other,      // it names another occurrence, or nothing
        Shown,      // shown
        BeingShown, // claimed by someone who still runs
        Abandoned,  // claimed by someone who ended before it was shown
    };
    State state(const QByteArray &occurrence) const;
    QString path() const { return m_folder + u'/' + m_fileName; }

    // This process as a claimant: "<boot id> <pid> <start time>".
    static QByteArray thisClaimant();
    // Whether the process a claim names still runs (a claimant that cannot be told apart from a
    // running one counts as running).
    static bool claimantRuns(const QByteArray &claimant);

private:
    // What a record's bytes (nothing: no record) say of an occurrence.
    static State stateOf(const std::optional<QByteArray> &bytes, const QByteArray &occurrence);
    QByteArray claimBytes() const;

    QString m_folder;
    QString m_fileName;
    Access m_access;
    // What the claim replaced, and what it wrote.
    std::optional<QByteArray> m_before;
    QByteArray m_claimed;
    bool m_holdsClaim = false;
    bool m_sent = false;
};

} // namespace vessora::platform
