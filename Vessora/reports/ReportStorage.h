#pragma once

// The two files of the report flow in the "reports-queue" folder of the app's "Vessora" folder:
// the draft "draft.json" and the offline queue "pending.json". The folder is created before each
// write; files are replaced atomically, private to the user (0600 in 0700 folders).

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

    explicit ReportStorage(platform::AppFiles *files);

    QString folderPath() const;
    QString draftPath() const;
    QString queuePath() const;
    // Creates the folder (and its parents); false when it could not be made.
    bool ensureFolder() const;

    bool draftExists() const;
    // Nothing for a missing, unreadable or damaged file.
    std::optional<ReportDraft> loadDraft() const;
    bool writeDraft(const ReportDraft &draft) const;
    void deleteDraft() const;

    // Nothing when the file is missing or unreadable or does not decode as a whole.
    std::optional<QList<QueuedReport>> readQueue() const;
    // readQueue, with nothing read as an empty queue.
    QList<QueuedReport> loadQueue() const;
    // Writes the list, or removes the file for an empty list. False when the file could not be
    // brought to that state.
    bool writeQueue(const QList<QueuedReport> &list) const;

private:
    platform::AppFiles *m_files;
};

} // namespace vessora::reports
