#pragma once

#include "platform/ImagePicker.h"

namespace vessora::platform {

// Reads picked local files on a worker thread.
class DesktopImagePicker : public ImagePicker {
public:
    QCoro::Task<PickedImages> load(QList<QUrl> picked) override;
    QUrl startFolder(const QUrl &remembered) const override;
    // The same, on the calling thread.
    static PickedImages read(const QList<QUrl> &picked);
};

} // namespace vessora::platform
