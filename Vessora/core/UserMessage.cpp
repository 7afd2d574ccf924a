#include "core/UserMessage.h"

namespace vessora::core {

QString UserMessage::text() const
{
    if (key.isEmpty())
        return {};
    QString filled = qtTrId(key.toUtf8().constData());
    for (const QString &argument : arguments)
        filled = filled.arg(argument);
    return filled;
}

} // namespace vessora::core
