#pragma once

#include "dial/SpeedDial.h"
#include "dial/WindowDialLook.h"

// The speed dial with the window's look, at the window's size, without the
// window; it is not shown.
class WindowDial : public SpeedDial {
public:
    WindowDial() {
        setLook(windowDialLook());
        resize(windowDialSide, windowDialSide);
    }
};
