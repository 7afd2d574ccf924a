#include "platform/DesktopImagePicker.h"

#include "platform/DataFileRead.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

namespace vessora::platform {

PickedImages DesktopImagePicker::read(const QList<QUrl> &picked)
{
    PickedImages out;
    for (qsizetype i = 0; i < picked.size() && i < kMaxPerPick; ++i) {
        if (!picked.at(i).isLocalFile())
            continue;
        // Checked as the app's own files are: a FIFO or a device picked never holds the reading
        // thread, and nothing past the limit is read (in case the file grows meanwhile).
        const QString path = picked.at(i).toLocalFile();
        DataFileRead file = readDataFile(path, kMaxFileBytes);
        if (file.state == DataFileState::TooLarge) {
            out.tooLarge.append(QFileInfo(path).fileName());
            continue;
        }
        QByteArray bytes = std::move(file.bytes);
        if (!bytes.isEmpty())
            out.images.append(std::move(bytes));
    }
    return out;
}

QCoro::Task<PickedImages> DesktopImagePicker::load(QList<QUrl> picked)
{
    co_return co_await QtConcurrent::run(&DesktopImagePicker::read, std::move(picked));
}

QUrl DesktopImagePicker::startFolder(const QUrl &remembered) const
{
    if (remembered.isLocalFile() && QFileInfo(remembered.toLocalFile()).isDir())
        return remembered;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return QUrl::fromLocalFile(pictures);
    return QUrl::fromLocalFile(QDir::homePath());
}

} // namespace vessora::platform
