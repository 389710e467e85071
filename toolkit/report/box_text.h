#pragma once

#include <QString>

class QMessageBox;

// `text` as a box shows it. What it quotes cannot reorder the rest: a quoted
// part holding right-to-left or directional formatting characters is set
// apart as an isolate, paragraph by paragraph, and each paragraph is led by a
// left-to-right mark. A run of more than a few words' length without blanks
// gets a zero-width break opportunity between its characters, so that it
// wraps inside the box instead of widening it.
QString ShownText(const QString& text);

// Gives `box` the whole of `text`, wrapped to the box's width, and places a
// box of a window (its parent) centred over the window, wholly on the
// window's screen. Only a text that cannot fit on the box's screen even
// wrapped is shown without part of its middle, marked by a bracketed
// ellipsis where it was left out. Whatever is shown, a screen reader gets the
// whole text, and so does Ctrl+C in the box.
void FitToScreen(QMessageBox& box, const QString& text);
