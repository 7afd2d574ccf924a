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
// replaces it (a new file renamed over the old one, never a file written in place), with the
// folder locked (flock) meanwhile, so two at once never both claim it. A showing that failed
// gives its claim back: the record it replaced returns, so the next try shows it. An occurrence
// is thus shown at most once, whoever shows it, and never taken for shown when it was not.
class ShownRecord {
public:
    // How the record's file is read, replaced and removed: the app goes through its files, the
    // notifier straight to the disk. Read answers nothing for a missing or unreadable file.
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
        ShownAlready, // the record names it: someone showed it, or is showing it
        Failed,       // the record could not be written: nobody can tell it was shown
    };
    Claim claim(const QByteArray &occurrence);
    // After a showing of a claimed occurrence failed: the record goes back to what it was before
    // the claim, unless someone has changed it since.
    void giveBack();
    // Whether the record names this occurrence.
    bool names(const QByteArray &occurrence) const;
    QString path() const { return m_folder + u'/' + m_fileName; }

private:
    QString m_folder;
    QString m_fileName;
    Access m_access;
    // What the claim replaced, and what it wrote.
    std::optional<QByteArray> m_before;
    QByteArray m_claimed;
    bool m_holdsClaim = false;
};

} // namespace vessora::platform
