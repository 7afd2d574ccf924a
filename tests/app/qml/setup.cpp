// Qt Quick Tests of the app's root screens: `fixture` builds the screens' objects over doubles.
#include "AppQmlFixture.h"
#include "support/QuickTestSetup.h"

VESSORA_QUICK_TEST_MAIN(app_qml, vessora::testing::AppQmlFixture)
