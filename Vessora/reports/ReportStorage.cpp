/*
 * Reads and writes the report draft and the offline queue through the app's file layer, building
 * every path from its root. Without a file layer, folderPath is empty, reads give nothing and
 * writes fail. Before replacing an existing file that cannot be read back, both writers move it
 * aside with keepAside. When that move fails they stop, so such a file is never overwritten.
 */
#include "reports/ReportStorage.h"

#include "core/KeepAside.h"

namespace vessora::reports {

ReportStorage::ReportStorage(platform::AppFiles *files)
    : m_files(files)
{
}

QString ReportStorage::folderPath() const
{
    return m_files ? m_files->root() + u'/' + QLatin1String(kFolder) : QString();
}

QString ReportStorage::draftPath() const
{
    return folderPath() + u'/' + QLatin1String(kDraftFile);
}

QString ReportStorage::queuePath() const
{
    return folderPath() + u'/' + QLatin1String(kQueueFile);
}

bool ReportStorage::ensureFolder() const
{
    return m_files && !m_files->folder(QLatin1String(kFolder), true).isEmpty();
}

bool ReportStorage::draftExists() const
{
    return m_files && m_files->exists(draftPath());
}

std::optional<ReportDraft> ReportStorage::loadDraft() const
{
    if (!m_files)
        return std::nullopt;
    const auto bytes = m_files->read(draftPath(), kMaxDraftBytes);
    if (!bytes)
        return std::nullopt;
    return ReportDraft::fromJson(*bytes);
}

ReportStorage::DraftWrite ReportStorage::writeDraft(const ReportDraft &draft, const QDateTime &now) const
{
    const QByteArray json = draft.toJson();
    if (!platform::AppFiles::readsBack(json.size(), kMaxDraftBytes))
        return DraftWrite::tooLarge;
    if (!ensureFolder())
        return DraftWrite::failed;
    // Only an existing file that the bounded read refuses is kept aside; a missing file or a
    // readable old draft is simply replaced.
    if (m_files->presence(draftPath()) != platform::AppFiles::Presence::Missing && !m_files->read(draftPath(), kMaxDraftBytes)
        && !core::keepAside(*m_files, draftPath(), std::nullopt, QStringLiteral("unreadable"), now))
        return DraftWrite::failed;
    return m_files->writeAtomic(draftPath(), json) ? DraftWrite::written : DraftWrite::failed;
}

void ReportStorage::deleteDraft() const
{
    if (m_files)
        m_files->remove(draftPath());
}

std::optional<QList<QueuedReport>> ReportStorage::readQueue() const
{
    if (!m_files)
        return std::nullopt;
    const auto bytes = m_files->read(queuePath(), kMaxQueueBytes);
    if (!bytes)
        return std::nullopt;
    auto decoded = QueuedReport::decodeList(*bytes);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded->entries);
}

QList<QueuedReport> ReportStorage::loadQueue() const
{
    return readQueue().value_or(QList<QueuedReport>());
}

bool ReportStorage::writeQueue(const QList<QueuedReport> &list, const QDateTime &now) const
{
    if (!m_files)
        return false;
    // An empty list encodes to no bytes, so the size check passes for it and the file is removed
    // below instead of written.
    const QByteArray encoded = list.isEmpty() ? QByteArray() : QueuedReport::encodeList(list);
    if (!platform::AppFiles::readsBack(encoded.size(), kMaxQueueBytes))
        return false;
    if (m_files->exists(queuePath())) {
        const auto bytes = m_files->read(queuePath(), kMaxQueueBytes);
        // A failed read gives no decode. A decode that skipped even one damaged entry is also kept
        // aside, since rewriting from the list would drop those entries for good.
        const auto decoded = bytes ? QueuedReport::decodeList(*bytes) : std::nullopt;
        if ((!decoded || decoded->skipped > 0) && !core::keepAside(*m_files, queuePath(), bytes, QStringLiteral("unreadable"), now))
            return false;
    }
    if (list.isEmpty()) {
        m_files->remove(queuePath());
        // Success is judged by the file being gone afterwards, not by what remove answers.
        return !m_files->exists(queuePath());
    }
    // The folder is needed only for a real write; removing needs none.
    if (!ensureFolder())
        return false;
    return m_files->writeAtomic(queuePath(), encoded);
}

} // namespace vessora::reports
