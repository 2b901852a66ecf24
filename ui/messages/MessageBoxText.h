#pragma once

#include <QString>

namespace quarnel {

// The message as an error box shows it: a "." is appended when the message is
// not empty and its last character's code is above that of "." ("Floating
// point overflow" gives "Floating point overflow.", "abc-" stays as it is).
QString withFinalFullStop(const QString &message);

// A text whose lines each end in a carriage return, with one line feed between
// its lines instead (Qt draws a lone carriage return as a blank). The final
// carriage return ends the last line and so adds no empty line after it.
QString linesFromCarriageReturns(const QString &text);

// What a message box shows of a message of any length, so that the box fits
// the screen (the message itself stays whole everywhere else):
// - a message longer than maxShownCharacters keeps its first and last
//   elidedEndCharacters characters with " … " between them;
// - of more than maxShownLines lines, the first and last elidedEndLines lines
//   are kept with a line "…" between them;
// - every run of more than maxUnbrokenRun characters without white space gets
//   a zero-width space (a line-break opportunity) after each maxUnbrokenRun
//   characters.
// A shorter message of ordinary words and lines is returned unchanged.
QString fitForMessageBox(const QString &message);

inline constexpr qsizetype maxShownCharacters = 1000;
inline constexpr qsizetype elidedEndCharacters = 300;
inline constexpr qsizetype maxShownLines = 20;
inline constexpr qsizetype elidedEndLines = 10;
inline constexpr qsizetype maxUnbrokenRun = 30;

} // namespace quarnel
