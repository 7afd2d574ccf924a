/*
 * Shares JPEG images on the desktop in one of three ways: one image placed on the clipboard, all
 * of them written to a folder, or a folder opened in the file manager.
 */
#include "platform/DesktopShareSheet.h"

#include "platform/DesktopAppFiles.h"
#include "platform/ImageCodec.h"

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace vessora::platform {

DesktopShareSheet::DesktopShareSheet(QString folder)
    : m_folder(folder.isEmpty()
                   ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QStringLiteral("/Vessora")
                   : std::move(folder))
{
}

// Only the first JPEG that decodes is copied, and those that fail to decode are skipped. The
// result is false when none decodes or there is no clipboard.
bool DesktopShareSheet::copyToClipboard(const QList<QByteArray> &jpegs)
{
    for (const QByteArray &bytes : jpegs) {
        if (const auto image = imagecodec::decode(bytes)) {
            if (QClipboard *clipboard = QGuiApplication::clipboard()) {
                clipboard->setImage(*image);
                return true;
            }
            return false;
        }
    }
    return false;
}

QString DesktopShareSheet::saveToFolder(const QList<QByteArray> &jpegs)
{
    if (jpegs.isEmpty() || !QDir().mkpath(m_folder))
        return {};
    // All files of one call share a stamp to the second and differ by a 1-based index, so a second
    // call within the same second writes over the same names.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (qsizetype i = 0; i < jpegs.size(); ++i) {
        QSaveFile file(QStringLiteral("%1/Vessora-share-%2-%3.jpg").arg(m_folder, stamp, QString::number(i + 1)));
        // The first failed write returns an empty string at once; files already written stay in
        // the folder.
        if (!file.open(QIODevice::WriteOnly) || !DesktopAppFiles::commitWhole(file, jpegs.at(i)))
            return {};
    }
    return m_folder;
}

bool DesktopShareSheet::openFolder(const QString &folder)
{
    return !folder.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace vessora::platform
