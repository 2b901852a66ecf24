#pragma once

namespace quarnel::report {

// Makes Qt draw without a display: the report is a file, not a window. On
// Linux that is the offscreen platform; on Windows the windows platform, the
// one that finds the system's fonts (offscreen there finds none), which opens
// no window unless asked to. Call before the application object is made.
void chooseWindowlessPlatform();

} // namespace quarnel::report
