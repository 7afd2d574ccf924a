/*
 * Fills the key's text for the language, passing each string argument as a variant to
 * localizedFormatList in order.
 */
#include "core/UserMessage.h"

namespace vessora::core {

QString UserMessage::text(AppLanguage language) const
{
    if (key.isEmpty())
        return {};
    QVariantList values;
    for (const QString &argument : arguments)
        values.append(argument);
    return localizedFormatList(key, language, values);
}

} // namespace vessora::core
