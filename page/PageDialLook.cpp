/*
 * Copies the window's dial look and changes only its value font, through inPageFace.
 */
#include "page/PageDialLook.h"

#include "dial/WindowDialLook.h"
#include "page/PageFaces.h"

namespace quarnel::page {

DialLook pageDialLook() {
    DialLook look = windowDialLook();
    look.valueFont = inPageFace(look.valueFont, pageSansFamily);
    return look;
}

} // namespace quarnel::page
