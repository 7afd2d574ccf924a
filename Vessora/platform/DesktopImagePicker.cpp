#include "platform/DesktopImagePicker.h"

#include <QFile>

namespace vessora::platform {

QList<QByteArray> DesktopImagePicker::load(const QList<QUrl> &picked)
{
    QList<QByteArray> out;
    for (qsizetype i = 0; i < picked.size() && i < kMaxPerPick; ++i) {
        if (!picked.at(i).isLocalFile())
            continue;
        QFile file(picked.at(i).toLocalFile());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray bytes = file.readAll();
        if (!bytes.isEmpty())
            out.append(std::move(bytes));
    }
    return out;
}

} // namespace vessora::platform
