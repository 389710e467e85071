#pragma once

class QWidget;

// Prints the CLOCK_MONOTONIC time in nanoseconds when `window` has been
// painted for the first time, then ends the event loop.
void QuitOnFirstPaint(QWidget* window);
