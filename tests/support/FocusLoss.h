#pragma once

// Stands in for the user clicking another program's window: the app's windows lose the focus
// and the application becomes inactive, as the window system reports it.
class QWindow;

namespace vessora::testing {

void moveFocusToAnotherProgram();
// The focus comes back to this window.
void giveFocusBack(QWindow *window);

} // namespace vessora::testing
