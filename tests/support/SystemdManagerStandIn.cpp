/*
 * Parses ExecStart= values and unit settings as systemd would, and carries out the Manager's D-Bus
 * methods against a unit folder on disk. Each slot first goes through record, which logs the call,
 * runs onCall and may refuse; the slot then reads files, changes the loaded, enabled and running
 * sets, and answers through answer or answerError, which reach send only when the call came over
 * D-Bus.
 */
#include "support/SystemdManagerStandIn.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace vessora::testing {

using vessora::platform::SystemdUnitRow;

// Example: /bin/sh -c "echo 50%%" becomes /bin/sh -c "echo 50%" in the first pass, then the words
// /bin/sh, -c and echo 50%; a '%' before any other character refuses the line.
std::optional<QStringList> systemdCommandLine(const QString &value)
{
    QString line;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'%')
            line += value[i];
        else if (i + 1 < value.size() && value[i + 1] == u'%')
            line += value[++i];
        else
            return std::nullopt;
    }
    QStringList words;
    QByteArray word;
    bool inWord = false, quoted = false;
    const QByteArray bytes = line.toUtf8();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (!quoted && c == ' ') {
            if (inWord)
                words.append(QString::fromUtf8(word));
            word.clear();
            inWord = false;
            continue;
        }
        // A quote also starts a word, so "" alone still makes an empty word; only a space outside
        // quotes ends one.
        inWord = true;
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\') {
            if (++i >= bytes.size())
                return std::nullopt;
            const char e = bytes[i];
            if (e == '\\' || e == '"' || e == '\'')
                word += e;
            else if (e == 'x' && i + 2 < bytes.size()) {
                word += char(bytes.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else
                return std::nullopt;
        } else {
            word += c;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        words.append(QString::fromUtf8(word));
    // The executable is checked after unquoting, so an escaped quote or backslash in it still
    // refuses the line; an empty line has no words and is refused.
    if (words.isEmpty() || !words[0].startsWith(u'/'))
        return std::nullopt;
    for (const QChar c : words[0]) {
        if (c.unicode() < 0x20 || c == u'"' || c == u'\'' || c == u'\\')
            return std::nullopt; // "Executable name contains special characters"
    }
    // Word 0 is skipped: the executable's name keeps any '$' as it stands.
    for (qsizetype w = 1; w < words.size(); ++w) {
        QString expanded;
        for (qsizetype i = 0; i < words[w].size(); ++i) {
            if (words[w][i] != u'$')
                expanded += words[w][i];
            else if (i + 1 < words[w].size() && words[w][i + 1] == u'$')
                expanded += words[w][++i];
            else
                return std::nullopt; // a variable this test does not set
        }
        words[w] = expanded;
    }
    return words;
}

QString unitSetting(const QByteArray &text, const QByteArray &key)
{
    // Only a line beginning exactly with key= counts, the first one wins, and a missing key gives
    // an empty value, which systemdCommandLine refuses.
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith(key + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    }
    return {};
}

QStringList ManagerStandIn::methods() const
{
    QStringList names;
    for (const Call &c : calls)
        names.append(c.method);
    return names;
}

std::optional<QByteArray> ManagerStandIn::readUnitFile(const QString &path)
{
    struct stat st {};
    // The stat comes before the open so a FIFO is counted even while the open then waits for a
    // writer.
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode))
        ++fifoOpens;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

void ManagerStandIn::load(const QString &unit)
{
    if (loaded.contains(unit))
        return;
    // A unit enters loaded only once its file opens; one that could not be read is tried again on
    // its next start or stop.
    if (readUnitFile(unitFolder + u'/' + unit))
        loaded.insert(unit);
}

QString ManagerStandIn::wantsLink(const QString &file) const
{
    // Example: folder /u and file a.timer give /u/timers.target.wants/a.timer.
    return unitFolder + QStringLiteral("/timers.target.wants/") + file;
}

void ManagerStandIn::readForInstall(const QString &file)
{
    (void)readUnitFile(unitFolder + u'/' + file);
    const QString link = wantsLink(file);
    struct stat st {};
    // lstat finds the link even when it dangles; the read then follows it, and a failed open is
    // ignored.
    if (::lstat(QFile::encodeName(link).constData(), &st) == 0)
        (void)readUnitFile(link);
}

void ManagerStandIn::Reload()
{
    if (!record(QStringLiteral("Reload"), {}))
        return;
    // Iterates over a copy because units whose file no longer opens are removed from loaded inside
    // the loop.
    for (const QString &unit : QSet<QString>(loaded)) {
        if (!readUnitFile(unitFolder + u'/' + unit))
            loaded.remove(unit);
    }
    answer({});
}

bool ManagerStandIn::EnableUnitFiles(const QStringList &files, bool, bool)
{
    if (!record(QStringLiteral("EnableUnitFiles"), files))
        return false;
    // Stops at the first file that cannot be opened, with a NoSuchUnit error; files before it stay
    // linked and enabled.
    for (const QString &file : files) {
        const std::optional<QByteArray> text = readUnitFile(unitFolder + u'/' + file);
        if (!text) {
            answerError(QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"), file);
            return false;
        }
        readForInstall(file);
        // As the manager does (with force): the timer's link in timers.target.wants, to the unit
        // file's absolute path, in place of whatever stood there.
        const QString link = wantsLink(file);
        // The old path is unlinked first because symlink will not replace an existing one.
        QDir().mkpath(QFileInfo(link).path());
        ::unlink(QFile::encodeName(link).constData());
        ::symlink(QFile::encodeName(unitFolder + u'/' + file).constData(), QFile::encodeName(link).constData());
        // The text read before linking is kept, so a later edit of the file does not change
        // enabledTexts.
        enabledTexts.insert(file, *text);
        enabled.insert(file);
    }
    answer({true});
    return true;
}

void ManagerStandIn::DisableUnitFiles(const QStringList &files, bool)
{
    if (!record(QStringLiteral("DisableUnitFiles"), files))
        return;
    for (const QString &file : files) {
        readForInstall(file);
        // The link goes, never what it leads to.
        const QByteArray link = QFile::encodeName(wantsLink(file));
        struct stat st {};
        // Only a symlink is removed; a regular file at that path stays, and a missing link is no
        // error.
        if (::lstat(link.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            ::unlink(link.constData());
        enabled.remove(file);
    }
    answer({});
}

void ManagerStandIn::elapse(const QString &timer)
{
    QString service = timer;
    // Every ".timer" in the name is replaced: backup.timer runs backup.service.
    service.replace(QStringLiteral(".timer"), QStringLiteral(".service"));
    ran.append(service);
}

QByteArrayList ManagerStandIn::calendar(const QString &timer) const
{
    QFile file(unitFolder + u'/' + timer);
    QByteArrayList lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("OnCalendar="))
            lines.append(line);
    }
    return lines;
}

bool ManagerStandIn::calendarPassed(const QString &timer, const QDateTime &since, const QDateTime &until) const
{
    for (const QByteArray &line : calendar(timer)) {
        // "*-*-* HH:MM:SS Zone" or "YYYY-MM-DD HH:MM:SS Zone".
        const QList<QByteArray> words = line.mid(11).split(' ');
        if (words.size() < 2)
            continue;
        const QTime time = QTime::fromString(QString::fromLatin1(words[1]), QStringLiteral("HH:mm:ss"));
        QList<QDate> days;
        // A daily pattern tries each day from since's date to until's, both included.
        if (words[0] == "*-*-*") {
            for (QDate day = since.date(); day <= until.date(); day = day.addDays(1))
                days.append(day);
        } else {
            days.append(QDate::fromString(QString::fromLatin1(words[0]), QStringLiteral("yyyy-MM-dd")));
        }
        for (const QDate &day : days) {
            const QDateTime at(day, time);
            // Strictly after since, at or before until; an unparsable date or time is invalid and
            // skipped. Example: since 21:00 one day, until 08:00 the next, daily at 07:30: the
            // first day's 07:30 is too early, the next day's lies within, so true.
            if (at.isValid() && since < at && at <= until)
                return true;
        }
    }
    return false;
}

QDBusObjectPath ManagerStandIn::StartUnit(const QString &unit, const QString &)
{
    // The return value reaches only direct C++ callers; over D-Bus the answer leaves through send.
    const QDBusObjectPath job(QStringLiteral("/org/freedesktop/systemd1/job/1"));
    if (!record(QStringLiteral("StartUnit"), {unit}))
        return job;
    load(unit);
    // A timer already running gets no new start record and is not checked.
    if (unit.endsWith(QStringLiteral(".timer")) && !running.contains(unit)) {
        // Started again after a start with a changed calendar: it runs at once for a time of its
        // calendar that passed since that start.
        const Start now{currentTime(), calendar(unit)};
        const auto last = m_starts.constFind(unit);
        // Example: started with 07:30, the file changed to 08:00 and started again at 06:00 stores
        // calendarChanged; stopped and started at 09:00, 08:00 passed since 06:00, so its service
        // runs at once.
        if (last != m_starts.cend() && last->calendarChanged && calendarPassed(unit, last->at, now.at))
            elapse(unit);
        // calendarChanged compares with the previous start only, so a first start stores false.
        m_starts.insert(unit, {now.at, now.calendar, last != m_starts.cend() && last->calendar != now.calendar});
    }
    running.insert(unit);
    answer({QVariant::fromValue(job)});
    return job;
}

QDBusObjectPath ManagerStandIn::StopUnit(const QString &unit, const QString &)
{
    const QDBusObjectPath job(QStringLiteral("/org/freedesktop/systemd1/job/1"));
    if (!record(QStringLiteral("StopUnit"), {unit}))
        return job;
    load(unit);
    // Stopping a unit that is not running answers NoSuchUnit even when its file exists.
    if (running.remove(unit))
        answer({QVariant::fromValue(job)});
    else
        answerError(QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"), unit);
    return job;
}

QList<SystemdUnitRow> ManagerStandIn::ListUnitsByNames(const QStringList &names)
{
    if (!record(QStringLiteral("ListUnitsByNames"), names))
        return {};
    // Runs after record, so a refused listing never reaches it.
    if (beforeListing)
        beforeListing(names);
    QList<SystemdUnitRow> rows;
    for (const QString &name : names) {
        SystemdUnitRow row;
        row.name = name;
        // Unlike load, every listing reads each file again, and a readable one joins loaded.
        const std::optional<QByteArray> read = readUnitFile(unitFolder + u'/' + name);
        if (!read) {
            row.loadState = QStringLiteral("not-found");
        } else {
            loaded.insert(name);
            const QByteArray text = *read;
            const bool service = name.endsWith(QStringLiteral(".service"));
            // Only services can be bad-setting; an absent ExecStart= refuses the unit just as an
            // unparsable one does.
            const bool refused = service && (badSetting || !systemdCommandLine(unitSetting(text, "ExecStart")));
            row.loadState = refused ? QStringLiteral("bad-setting") : QStringLiteral("loaded");
        }
        // A running unit reads active whatever serviceStates holds, even when its file was not
        // found.
        row.activeState = running.contains(name) ? QStringLiteral("active") : serviceStates.value(name, QStringLiteral("inactive"));
        rows.append(row);
    }
    answer({QVariant::fromValue(rows)});
    return rows;
}

bool ManagerStandIn::record(const QString &method, const QStringList &units)
{
    calls.append({method, units});
    // onCall runs before the refusal, so it sees refused calls too.
    if (onCall)
        onCall(method, units);
    if (refuse)
        answerError(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), QStringLiteral("refused"));
    return !refuse;
}

void ManagerStandIn::answer(const QVariantList &values)
{
    // A direct C++ call has no D-Bus message to reply to, so nothing is sent.
    if (calledFromDBus())
        send(message().createReply(values));
}

void ManagerStandIn::answerError(const QString &name, const QString &text)
{
    if (calledFromDBus())
        send(message().createErrorReply(name, text));
}

void ManagerStandIn::send(const QDBusMessage &reply)
{
    // The slot's own return value is not sent: every answer leaves from here.
    setDelayedReply(true);
    if (replyDelayMs <= 0) {
        connection().send(reply);
        return;
    }
    ++m_unanswered;
    QTimer::singleShot(replyDelayMs, this, [this, bus = connection(), reply]() mutable {
        bus.send(reply);
        --m_unanswered;
    });
}

} // namespace vessora::testing
