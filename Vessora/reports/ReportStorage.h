#pragma once

// The two files of the report flow in the "reports-queue" folder of the app's "Vessora" folder:
// the draft "draft.json" and the offline queue "pending.json". The folder is created before each
// write; files are replaced atomically, private to the user (0600 in 0700 folders). A queue file
// that cannot be read, or that holds entries that cannot be, is kept aside before it is replaced.

#include "platform/AppFiles.h"
#include "reports/QueuedReport.h"
#include "reports/ReportDraft.h"

#include <QList>
#include <QString>

#include <optional>

namespace vessora::reports {

class ReportStorage {
public:
    static constexpr auto kFolder = "Vessora/reports-queue";
    static constexpr auto kDraftFile = "draft.json";
    static constexpr auto kQueueFile = "pending.json";
    static constexpr int kQueueCapacity = 10;
    // The largest files that are read: a report holds its text and up to eight downscaled
    // screenshots (JPEG in base64), far below kMaxReportBytes; the queue holds kQueueCapacity of
    // them. A larger file is none of the app's and is not read (see platform/DataFileRead.h).
    static constexpr qint64 kMaxReportBytes = qint64(16) << 20;
    static constexpr qint64 kMaxDraftBytes = kMaxReportBytes;
    static constexpr qint64 kMaxQueueBytes = kQueueCapacity * kMaxReportBytes;

    explicit ReportStorage(platform::AppFiles *files);

    QString folderPath() const;
    QString draftPath() const;
    QString queuePath() const;
    // Creates the folder (and its parents); false when it could not be made.
    bool ensureFolder() const;

    bool draftExists() const;
    // Nothing for a missing, unreadable or damaged file.
    std::optional<ReportDraft> loadDraft() const;
    // What became of a draft write.
    enum class DraftWrite {
        written,
        failed,   // the file is as it was (the folder or the write failed, or it could not be kept aside)
        tooLarge, // the draft is larger than loadDraft reads: nothing was touched
    };
    // A draft larger than kMaxDraftBytes is refused before anything is touched: it would be
    // written and never resumed. A draft there that cannot be read (not a regular file, too
    // large, no permission) is first kept aside ("draft.json.unreadable-<time>"), so the write
    // never loses what it held; when it cannot be kept aside, nothing is written.
    DraftWrite writeDraft(const ReportDraft &draft, const QDateTime &now = QDateTime::currentDateTime()) const;
    void deleteDraft() const;

    // The entries of the queue file that decode (damaged ones are skipped). Nothing when the file
    // is missing, cannot be read or is not a JSON array.
    std::optional<QList<QueuedReport>> readQueue() const;
    // readQueue, with nothing read as an empty queue.
    QList<QueuedReport> loadQueue() const;
    // Writes the list, or removes the file for an empty list; a list larger than kMaxQueueBytes
    // is not written (readQueue would refuse it). A file there that cannot be read
    // whole is first kept aside ("pending.json.unreadable-<time>", see core::keepAside), so the
    // write never loses what it held; when it cannot be kept aside, nothing is written. False
    // when the file could not be brought to the list's state.
    bool writeQueue(const QList<QueuedReport> &list, const QDateTime &now) const;

private:
    platform::AppFiles *m_files;
};

} // namespace vessora::reports
