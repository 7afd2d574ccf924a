/*
 * Saves a batch of JPEG images into one folder, by default the user's Pictures location plus
 * "Vessora", and grants permission to add without asking. Each image is written whole through
 * QSaveFile under a name built from the save's time and its position. When any write fails, the
 * files this batch already wrote are removed.
 */
#include "platform/DesktopPhotoLibrary.h"

#include "platform/DesktopAppFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace vessora::platform {

DesktopPhotoLibrary::DesktopPhotoLibrary(QString folder)
    : m_folder(folder.isEmpty()
                   ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Vessora")
                   : std::move(folder))
{
}

QCoro::Task<PhotoAuthorization> DesktopPhotoLibrary::requestAddAuthorization()
{
    co_return PhotoAuthorization::Authorized;
}

QCoro::Task<bool> DesktopPhotoLibrary::saveJpegs(QList<QByteArray> jpegs)
{
    if (!QDir().mkpath(m_folder))
        co_return false;
    // One stamp for the whole batch, so its files share it and the index tells them apart.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QStringList written;
    for (qsizetype i = 0; i < jpegs.size(); ++i) {
        // A name not taken yet: "Vessora-<stamp>-<n>.jpg", with a counter when needed.
        QString path;
        // The second image, its name taken, becomes "Vessora-<stamp>-2-1.jpg", then "-2-2.jpg".
        for (int attempt = 0; path.isEmpty() || QFile::exists(path); ++attempt) {
            path = QStringLiteral("%1/Vessora-%2-%3%4.jpg")
                       .arg(m_folder, stamp, QString::number(i + 1),
                            attempt ? QStringLiteral("-%1").arg(attempt) : QString());
        }
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !DesktopAppFiles::commitWhole(file, jpegs.at(i))) {
            // Takes back this batch's earlier files, so a failed save leaves none of them.
            for (const QString &done : std::as_const(written))
                QFile::remove(done);
            co_return false;
        }
        written.append(path);
    }
    co_return true;
}

} // namespace vessora::platform
