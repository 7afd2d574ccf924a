// Qt Quick Tests of the report views: `fixture` builds a store and a report coordinator over doubles.
#include "ReportsQmlFixture.h"
#include "support/QuickTestSetup.h"

VESSORA_QUICK_TEST_MAIN(reports_qml, vessora::testing::ReportsQmlFixture)
