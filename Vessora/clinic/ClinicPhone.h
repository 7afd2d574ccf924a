#pragma once

#include <QString>

namespace vessora::clinic {

// Trims the text, keeps only numeric characters and "+", and turns a leading "+84" into "0".
QString normalizedClinicPhone(const QString &text);

// After normalisation: starts with "0", 10 or 11 characters, every one an ASCII digit 0-9
// (digits of other scripts and other numerals are refused).
bool isValidClinicPhone(const QString &text);

} // namespace vessora::clinic
