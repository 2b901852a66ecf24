#pragma once

class QWidget;

// Start-up measurement: with QUARNEL_EXIT_AFTER_FIRST_FRAME=1 in the
// environment, prints when the window's first frame has been painted (the
// CLOCK_REALTIME time in nanoseconds, the milliseconds since main was entered)
// and the peak resident memory, then quits the application. Does nothing
// otherwise. Call at the top of main, then with the window before showing it.
void startFirstFrameClock();
void exitAfterFirstFrameIfAsked(QWidget *window);
