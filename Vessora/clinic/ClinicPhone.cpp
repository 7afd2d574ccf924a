/*
 * Reduces typed phone text to one local form; the validity check runs the same normalisation
 * first, so both agree on the text they judge.
 */
#include "clinic/ClinicPhone.h"

#include <QChar>
#include <QList>

namespace vessora::clinic {

QString normalizedClinicPhone(const QString &text)
{
    QString kept;
    for (const char32_t c : text.trimmed().toUcs4()) {
        if (c == U'+' || QChar::isNumber(c))
            kept.append(QString::fromUcs4(&c, 1));
    }
    // Example: "+84" followed by nine digits becomes "0" followed by the same nine, ten characters
    // in all.
    if (kept.startsWith(QLatin1String("+84")))
        kept.replace(0, 3, QStringLiteral("0"));
    return kept;
}

bool isValidClinicPhone(const QString &text)
{
    const QString phone = normalizedClinicPhone(text);
    if (phone.size() < 10 || phone.size() > 11 || !phone.startsWith(u'0'))
        return false;
    for (const QChar c : phone) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace vessora::clinic
