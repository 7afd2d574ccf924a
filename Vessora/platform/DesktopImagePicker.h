#pragma once

#include "platform/ImagePicker.h"

namespace vessora::platform {

// Reads picked local files.
class DesktopImagePicker : public ImagePicker {
public:
    QList<QByteArray> load(const QList<QUrl> &picked) override;
};

} // namespace vessora::platform
