// The timers' calendar expressions across clock changes: each expression, a local time with no
// zone, is evaluated in the case's zone by systemd itself (systemd-analyze calendar, where
// installed) and by its documented rule (a local time the clock skips never elapses that day,
// one it shows twice elapses the first time), and both must give the moments in the table.
#include "platform/SystemdUserTimers.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vessora::platform;

namespace {

struct CalendarCase {
    const char *name;
    const char *zone;
    NotificationRequest::Repeat repeat;
    QDateTime local;             // Daily: its hour and minute; Once: the date and time
    QDateTime from, to;          // UTC: the window the elapses are compared in
    QList<QDateTime> expectedUtc; // every elapse in the window
};

QDateTime utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

QDateTime localAt(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

NotificationRequest calendarRequest(const CalendarCase &c)
{
    NotificationRequest r;
    r.id = QStringLiteral("vessora.test");
    r.repeat = c.repeat;
    r.hour = c.local.time().hour();
    r.minute = c.local.time().minute();
    r.fireAt = c.local;
    return r;
}

// systemd's rule for "*-*-* HH:MM:SS" and "YYYY-MM-DD HH:MM:SS" in the zone it is in: on each
// matching day, the first instant whose local time in the zone is HH:MM:SS; none on a day the
// clock skips it.
QList<QDateTime> evaluateByRule(const QString &expression, const QTimeZone &zone, const QDateTime &from, const QDateTime &to)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(\*-\*-\*|(\d{4})-(\d\d)-(\d\d)) (\d\d):(\d\d):(\d\d)$)"));
    const QRegularExpressionMatch m = pattern.match(expression);
    if (!m.hasMatch())
        return {QDateTime()}; // an expression the rule cannot read fails the comparison
    const QTime time(m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7).toInt());
    QList<QDateTime> elapses;
    for (QDate day = from.date().addDays(-1); day <= to.date().addDays(1); day = day.addDays(1)) {
        if (m.captured(2).size() && day != QDate(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()))
            continue;
        const QDateTime wall(day, time, Qt::UTC);
        QDateTime first;
        for (const qint64 probe : {-86400, 0, 86400}) {
            const int offset = zone.offsetFromUtc(wall.addSecs(probe));
            const QDateTime instant = wall.addSecs(-offset);
            if (zone.offsetFromUtc(instant) == offset && (!first.isValid() || instant < first))
                first = instant;
        }
        if (first.isValid() && first >= from && first < to)
            elapses.append(first);
    }
    return elapses;
}

// systemd's own answer in the zone, or nothing when systemd-analyze is not there.
std::optional<QList<QDateTime>> evaluateBySystemd(const QStringList &expressions, const char *zone, const QDateTime &from,
                                                  const QDateTime &to)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    if (tool.isEmpty())
        return std::nullopt;
    const int iterations = int(from.daysTo(to)) + 2;
    QList<QDateTime> elapses;
    // Each elapse in local time, then "(in UTC)"; in UTC alone where the zone is UTC.
    static const QRegularExpression line(
        QStringLiteral(R"((?:Next elapse|Iter\. #\d+|\(in UTC\)): \w+ (\d{4}-\d\d-\d\d \d\d:\d\d:\d\d) UTC)"));
    for (const QString &expression : expressions) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TZ"), QString::fromLatin1(zone));
        process.setProcessEnvironment(env);
        process.start(tool, {QStringLiteral("calendar"), QStringLiteral("--base-time=@%1").arg(from.toSecsSinceEpoch() - 1),
                             QStringLiteral("--iterations=%1").arg(iterations), expression});
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            ADD_FAILURE() << "systemd-analyze refused " << expression.toStdString() << ": "
                          << process.readAllStandardError().toStdString();
            return QList<QDateTime>{};
        }
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        auto it = line.globalMatch(out);
        while (it.hasNext()) {
            QDateTime at = QDateTime::fromString(it.next().captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            at.setTimeSpec(Qt::UTC);
            if (at >= from && at < to)
                elapses.append(at);
        }
    }
    return elapses;
}

QList<QDateTime> merged(QList<QDateTime> elapses)
{
    std::sort(elapses.begin(), elapses.end());
    elapses.erase(std::unique(elapses.begin(), elapses.end()), elapses.end());
    return elapses;
}

std::string describe(const QList<QDateTime> &list)
{
    QStringList texts;
    for (const QDateTime &at : list)
        texts.append(at.toString(Qt::ISODate));
    return texts.join(u' ').toStdString();
}

} // namespace

TEST(SystemdCalendarTest, DailyAndOneTimeRemindersAcrossClockChanges)
{
    using R = NotificationRequest::Repeat;
    const QList<CalendarCase> cases = {
        // Spring: 02:00 becomes 03:00. A daily 02:30 shows at 03:30 that day instead of not at all.
        {"Berlin daily in the spring gap", "Europe/Berlin", R::Daily, localAt(2027, 1, 1, 2, 30), utc(2027, 3, 27, 0, 0),
         utc(2027, 3, 30, 0, 0), {utc(2027, 3, 27, 1, 30), utc(2027, 3, 28, 1, 30), utc(2027, 3, 29, 0, 30)}},
        {"Berlin daily evening across spring", "Europe/Berlin", R::Daily, localAt(2027, 1, 1, 20, 0), utc(2027, 3, 27, 0, 0),
         utc(2027, 3, 29, 0, 0), {utc(2027, 3, 27, 19, 0), utc(2027, 3, 28, 18, 0)}},
        // Autumn: 03:00 becomes 02:00. 02:30 comes twice; it shows once, the first time.
        {"Berlin daily in the autumn overlap", "Europe/Berlin", R::Daily, localAt(2027, 1, 1, 2, 30), utc(2027, 10, 30, 0, 0),
         utc(2027, 11, 2, 0, 0), {utc(2027, 10, 30, 0, 30), utc(2027, 10, 31, 0, 30), utc(2027, 11, 1, 1, 30)}},
        {"New York daily in the spring gap", "America/New_York", R::Daily, localAt(2027, 1, 1, 2, 15), utc(2027, 3, 13, 0, 0),
         utc(2027, 3, 16, 0, 0), {utc(2027, 3, 13, 7, 15), utc(2027, 3, 14, 7, 15), utc(2027, 3, 15, 6, 15)}},
        {"New York daily in the autumn overlap", "America/New_York", R::Daily, localAt(2027, 1, 1, 1, 30), utc(2027, 11, 6, 0, 0),
         utc(2027, 11, 9, 0, 0), {utc(2027, 11, 6, 5, 30), utc(2027, 11, 7, 5, 30), utc(2027, 11, 8, 6, 30)}},
        // The southern hemisphere: spring in October.
        {"Sydney daily in the spring gap", "Australia/Sydney", R::Daily, localAt(2027, 1, 1, 2, 30), utc(2027, 10, 1, 0, 0),
         utc(2027, 10, 4, 0, 0), {utc(2027, 10, 1, 16, 30), utc(2027, 10, 2, 16, 30), utc(2027, 10, 3, 15, 30)}},
        {"Ho Chi Minh City daily, no clock change", "Asia/Ho_Chi_Minh", R::Daily, localAt(2027, 1, 1, 20, 0),
         utc(2027, 3, 27, 0, 0), {utc(2027, 3, 29, 0, 0)}, {utc(2027, 3, 27, 13, 0), utc(2027, 3, 28, 13, 0)}},
        {"Berlin once in the spring gap", "Europe/Berlin", R::Once, localAt(2027, 3, 28, 2, 30), utc(2027, 3, 1, 0, 0),
         utc(2027, 4, 1, 0, 0), {utc(2027, 3, 28, 1, 30)}},
        {"Berlin once in the autumn overlap", "Europe/Berlin", R::Once, localAt(2027, 10, 31, 2, 30), utc(2027, 10, 1, 0, 0),
         utc(2027, 11, 1, 0, 0), {utc(2027, 10, 31, 0, 30)}},
        {"New York once the evening of the spring change", "America/New_York", R::Once, localAt(2027, 3, 14, 20, 0),
         utc(2027, 3, 1, 0, 0), {utc(2027, 4, 1, 0, 0)}, {utc(2027, 3, 15, 0, 0)}},
        {"Sydney once in the autumn overlap", "Australia/Sydney", R::Once, localAt(2027, 4, 4, 2, 30), utc(2027, 4, 1, 0, 0),
         utc(2027, 4, 5, 0, 0), {utc(2027, 4, 3, 15, 30)}},
    };
    bool systemdChecked = false;
    for (const CalendarCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid());
        // The units are written some weeks before the window.
        const QStringList expressions = SystemdUserTimers::calendarExpressions(calendarRequest(c), zone, c.from.addDays(-40));
        ASSERT_FALSE(expressions.isEmpty());
        // Local times: the manager reads them in the zone it is in then.
        for (const QString &expression : expressions)
            EXPECT_FALSE(expression.contains(QLatin1String(c.zone))) << expression.toStdString();

        QList<QDateTime> byRule;
        for (const QString &expression : expressions)
            byRule += evaluateByRule(expression, zone, c.from, c.to);
        EXPECT_EQ(merged(byRule), c.expectedUtc) << "by the rule: " << describe(merged(byRule)) << " from "
                                                 << expressions.join(u" | ").toStdString();
        if (const auto bySystemd = evaluateBySystemd(expressions, c.zone, c.from, c.to)) {
            systemdChecked = true;
            EXPECT_EQ(merged(*bySystemd), c.expectedUtc) << "by systemd: " << describe(merged(*bySystemd)) << " from "
                                                         << expressions.join(u" | ").toStdString();
        }

    }
    if (!systemdChecked)
        std::printf("systemd-analyze is not installed: the expressions were checked by the rule only\n");
}

TEST(SystemdCalendarTest, UnitNamesAndExecArgumentsAreEscaped)
{
    // A unit's name is a digest of the id: the same for the same id, and nothing of the id in it.
    const QString checkin = SystemdUserTimers::unitName(QStringLiteral("vessora.checkin"));
    EXPECT_EQ(checkin, SystemdUserTimers::kUnitPrefix + SystemdUserTimers::token(QStringLiteral("vessora.checkin")));
    EXPECT_EQ(checkin, SystemdUserTimers::unitName(QStringLiteral("vessora.checkin")));
    EXPECT_NE(checkin, SystemdUserTimers::unitName(QStringLiteral("vessora.pill")));
    for (const QString &id : {QStringLiteral("vessora.period"), QStringLiteral("lumae.clinic.rem.a b/c-1"), QString(300, QLatin1Char('x'))}) {
        const QString token = SystemdUserTimers::token(id);
        EXPECT_EQ(token.size(), 32);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]+$")).match(token).hasMatch()) << token.toStdString();
    }

    // The names earlier versions wrote (removed when found): systemd-escape's form of the id.
    EXPECT_EQ(SystemdUserTimers::legacyUnitName(QStringLiteral("vessora.checkin")), QStringLiteral("vessora-notification-vessora.checkin"));
    EXPECT_EQ(SystemdUserTimers::legacyUnitName(QStringLiteral("lumae.clinic.rem.a b/c-1")),
              QStringLiteral("vessora-notification-lumae.clinic.rem.a\\x20b\\x2fc\\x2d1"));
    EXPECT_EQ(SystemdUserTimers::legacyUnitName(QStringLiteral(".hé")), QStringLiteral("vessora-notification-\\x2eh\\xc3\\xa9"));
    const QString longName = SystemdUserTimers::legacyUnitName(QString(300, QLatin1Char('x')));
    EXPECT_LE(longName.size() + 8, 255);
    EXPECT_TRUE(longName.startsWith(QStringLiteral("vessora-notification--")));

    EXPECT_EQ(SystemdUserTimers::execArgument(QStringLiteral("/opt/My Apps/vessora")), QStringLiteral("\"/opt/My Apps/vessora\""));
    EXPECT_EQ(SystemdUserTimers::execArgument(QStringLiteral("a\"b\\c%h$HOME")), QStringLiteral("\"a\\\"b\\\\c%%h$$HOME\""));
    EXPECT_FALSE(SystemdUserTimers::execArgument(QStringLiteral("two\nlines")).has_value());

}
