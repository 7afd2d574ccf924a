#pragma once

// The dates the Today screen writes out, in the interface language's own order and names
// (never the machine's locale): the headline's weekday and day, the week tiles' short weekday,
// day number and spoken date, and the predicted period's range.

#include "core/AppLanguage.h"

#include <QDate>
#include <QString>

namespace vessora::tracking::today_text {

// "Sunday" / "Chủ Nhật".
QString weekday(QDate day, core::AppLanguage language);
// "March 15" / "15 tháng 3".
QString monthDay(QDate day, core::AppLanguage language);
// "Sun" / "CN".
QString shortWeekday(QDate day, core::AppLanguage language);
// "15".
QString dayNumber(QDate day, core::AppLanguage language);
// "Sunday, March 15, 2026" / "Chủ Nhật, 15 tháng 3, 2026".
QString spokenDate(QDate day, core::AppLanguage language);
// "Mar 29 – Apr 2" / "29 thg 3 – 2 thg 4" (blank, en dash, blank between the ends).
QString periodRange(QDate first, QDate last, core::AppLanguage language);

} // namespace vessora::tracking::today_text
