#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

namespace vessora::platform {

// Loads the images the user picked (the picking itself is a file dialog of the view).
class ImagePicker {
public:
    static constexpr int kMaxPerPick = 4;
    virtual ~ImagePicker() = default;
    // The bytes of the first four picked files, in order; files that cannot be read are skipped.
    virtual QList<QByteArray> load(const QList<QUrl> &picked) = 0;
};

} // namespace vessora::platform
