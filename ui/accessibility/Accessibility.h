#pragma once

class SpeedDial;

namespace quarnel {

// Installs the accessibility interfaces of the form's own kinds of control
// (the speed dial, the result labels). Call once at start-up, before the form
// is created.
void installAccessibleInterfaces();

// Tells assistive technology the dial's value each time the needle comes to
// rest.
void announceDialValues(SpeedDial *dial);

} // namespace quarnel
