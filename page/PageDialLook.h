#pragma once

#include "dial/DialSettings.h"

namespace quarnel::page {

// The window's dial as the page draws it: the window's look
// (windowDialLook()) with its labels in the page's own sans face. Call with
// the application object in place, as the look's font follows its font.
DialLook pageDialLook();

} // namespace quarnel::page
