// Main of every GoogleTest executable: a GUI application object (offscreen under ctest), so
// tests can use the event loop, timers, coroutines and image work.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VessoraTests"));
    QApplication::setApplicationName(QStringLiteral("VessoraTests"));
    return RUN_ALL_TESTS();
}
