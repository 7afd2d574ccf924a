// Saves the journal, the clinic store and the report queue over and over until it is killed.
// Usage: core_save_loop <root>. After start-up it prints "started", then "journal N", "clinic N"
// and "queue N" each time that file holds N, flushed at once, so whoever kills it knows what was
// saved last. Exits 2 when a file does not open or a save fails.
#include "SaveLoopFiles.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void say(const char *what, int n)
{
    std::printf("%s %d\n", what, n);
    std::fflush(stdout);
}

int failed(const char *what)
{
    std::fprintf(stderr, "save loop: %s\n", what);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return failed("usage: core_save_loop <root>");

    vessora::savekill::Files files(QString::fromLocal8Bit(argv[1]));
    auto journal = files.journalCount();
    if (!journal)
        return failed("the journal does not open");
    if (!files.signInToClinic())
        return failed("the clinic sign-in failed");
    auto clinic = files.clinicCount();
    if (!clinic)
        return failed("the clinic store does not open");
    auto queue = files.queueCount();
    if (!queue)
        return failed("the report queue does not open");
    std::printf("started\n");
    std::fflush(stdout);

    int j = *journal, c = *clinic, q = *queue;
    for (;;) {
        if (!files.saveJournal(++j))
            return failed("a journal save failed");
        say("journal", j);
        if (!files.saveClinic(++c))
            return failed("a clinic save failed");
        say("clinic", c);
        if (!files.saveQueue(++q))
            return failed("a queue save failed");
        say("queue", q);
    }
}
