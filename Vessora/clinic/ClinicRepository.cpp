/*
 * Makes record ids from a caller's prefix plus a fresh random UUID fragment.
 */
#include "clinic/ClinicRepository.h"

#include <QUuid>

namespace vessora::clinic {

QString newClinicID(const QString &prefix)
{
    return prefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().left(8);
}

} // namespace vessora::clinic
