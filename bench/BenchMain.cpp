// Main of vessora-bench: a Qt application object exists while the benchmarks run, so benchmarks
// may use anything that needs one (file locations, the event loop). With a display (DISPLAY,
// WAYLAND_DISPLAY or QT_QPA_PLATFORM set) it is a GUI application, which the benchmarks that
// open windows need; without one they are skipped and the others run as before.
#include <QCoreApplication>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

int main(int argc, char **argv)
{
    const bool display = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
                         || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    std::unique_ptr<QCoreApplication> app = display ? std::make_unique<QGuiApplication>(argc, argv)
                                                    : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VessoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("VessoraBench"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
