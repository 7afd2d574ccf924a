// The app's notifier mode on its own, as the app's main() enters it: the tests run it as a
// process without building the whole app.
#include "platform/NotifierMode.h"

int main(int argc, char *argv[])
{
    if (const auto exitCode = vessora::platform::runNotifierMode(argc, argv, QStringLiteral("Vessora"), QStringLiteral("Vessora")))
        return *exitCode;
    return 64; // only the notifier mode is here
}
