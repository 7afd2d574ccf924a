#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

namespace vessora::platform {

// What a pick loaded: the bytes of the files that could be read, in pick order, and the names of
// the files refused for their size.
struct PickedImages {
    QList<QByteArray> images;
    QStringList tooLarge;
};

// Loads the images the user picked (the picking itself is a file dialog of the view).
class ImagePicker {
public:
    static constexpr int kMaxPerPick = 4;
    // No photo or screenshot comes near this; anything larger is refused before it is read.
    static constexpr qint64 kMaxFileBytes = 25 * 1024 * 1024;
    virtual ~ImagePicker() = default;
    // The first four picked files, read away from the calling thread; files that cannot be read
    // are skipped, files over kMaxFileBytes are named in `tooLarge` and not read.
    virtual QCoro::Task<PickedImages> load(QList<QUrl> picked) = 0;
    // The folder the file dialog opens in: `remembered` (where the user last picked from) while
    // it is still a folder, otherwise the user's pictures.
    virtual QUrl startFolder(const QUrl &remembered) const = 0;
};

} // namespace vessora::platform
