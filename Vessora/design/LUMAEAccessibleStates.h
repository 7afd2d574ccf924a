#pragma once

class QObject;

namespace vessora::design {

// States of the items a screen reader reads that the QML `Accessible` properties of this Qt
// cannot set. An item drawn disabled (`enabled` false) is exposed as disabled and out of the
// focus chain; an item faded out with an ancestor is invisible; an item with an `accessibleExpanded` property is an expander, expanded while it
// is true. Install it once the window is made (Qt Quick has set up its own accessibility by
// then): the factory installed last is asked first. Installing again moves it last again.
void installAccessibleStates();

} // namespace vessora::design
