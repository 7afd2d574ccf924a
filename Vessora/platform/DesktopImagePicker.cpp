#include "platform/DesktopImagePicker.h"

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
        QFile file(picked.at(i).toLocalFile());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The size is checked before reading, and the read stops past the limit in case the file
        // grows meanwhile.
        QByteArray bytes = file.size() > kMaxFileBytes ? QByteArray() : file.read(kMaxFileBytes + 1);
        if (file.size() > kMaxFileBytes || bytes.size() > kMaxFileBytes) {
            out.tooLarge.append(QFileInfo(file).fileName());
            continue;
        }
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
