// Qt Quick Tests of the design components, in English, with the test's own Appearance and
// Haptics.
#include "support/QuickTestSetup.h"

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    vessora::testing::QuickTestSetup setup;
    setup.setLanguage(vessora::core::AppLanguage::en);
    return setup.run(argc, argv, "design_quick_tests", QUICK_TEST_SOURCE_DIR);
}
