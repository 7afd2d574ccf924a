#include "core/JournalJsonWriter.h"

#include "core/Journal.h"
#include "core/JsonBytes.h"



namespace vessora::core {

namespace {

using Writer = JsonByteWriter;

void writeProfile(Writer &w, const Profile &p)
{
    w.raw('{');
    w.key("cycleLength");
    w.integer(p.cycleLength);
    w.raw(',');
    w.key("explicitReminders");
    w.boolean(p.explicitReminders);
    w.raw(',');
    w.key("focus");
    w.string(p.focus);
    w.raw(',');
    w.key("hormonalContraception");
    w.boolean(p.hormonalContraception);
    w.raw(',');
    w.key("periodLength");
    w.integer(p.periodLength);
    w.raw(',');
    w.key("periodReminder");
    w.boolean(p.periodReminder);
    w.raw(',');
    w.key("pillReminder");
    w.boolean(p.pillReminder);
    w.raw(',');
    w.key("reminderHour");
    w.integer(p.reminderHour);
    w.raw(',');
    w.key("reminderMinute");
    w.integer(p.reminderMinute);
    w.raw(',');
    w.key("reminders");
    w.boolean(p.reminders);
    w.raw('}');
}

// Written for every observed day, so the fixed text between the values goes out in one piece.
void writeEntry(Writer &w, const DailyEntry &e)
{
    w.raw(R"({"flow":)");
    w.string(e.flow);
    w.raw(R"(,"note":)");
    w.string(e.note);
    w.raw(R"(,"tags":[)");
    bool first = true;
    for (const QString &tag : e.tags) {
        if (!first)
            w.raw(',');
        first = false;
        w.string(tag);
    }
    w.raw("]}");
}

} // namespace

QByteArray writeJournalJson(const Journal &journal, qsizetype before, qsizetype after)
{
    // Roughly what a day's observation takes, so the buffer grows rarely.
    Writer w(512 + qsizetype(journal.observations.size()) * 80 + qsizetype(journal.periodDays.size()) * 14, before,
             after);
    // The journal keeps texts whole: half a character is stored as U+FFFD.
    w.replaceLoneSurrogates();
    // Keys in the same order as Journal::toJson() writes them.
    w.raw('{');
    w.key("excludedStarts");
    w.array(journal.excludedStarts);
    w.raw(',');
    w.key("favorites");
    w.array(journal.favorites);
    w.raw(',');
    w.key("observations");
    w.raw('{');
    bool first = true;
    for (const auto &[day, entry] : journal.observations) {
        if (!first)
            w.raw(',');
        first = false;
        w.string(day);
        w.raw(':');
        writeEntry(w, entry);
    }
    w.raw('}');
    w.raw(',');
    w.key("onboarded");
    w.boolean(journal.onboarded);
    w.raw(',');
    w.key("periodDays");
    w.array(journal.periodDays);
    w.raw(',');
    w.key("profile");
    writeProfile(w, journal.profile);
    w.raw(',');
    w.key("schemaVersion");
    w.integer(journal.schemaVersion);
    w.raw('}');
    return w.take();
}

} // namespace vessora::core
