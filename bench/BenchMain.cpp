// Main of vessora-bench: a Qt application object exists while the benchmarks run, so benchmarks
// may use anything that needs one (file locations, the event loop).
#include <QCoreApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VessoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("VessoraBench"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
