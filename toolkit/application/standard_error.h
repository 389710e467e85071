#pragma once

// Gives the program's standard error a place to go where the system starts a
// program with none: on Windows, a program of the graphical subsystem has no
// console, so when its standard error was not handed to it (redirected to a
// file or a pipe, or the console of the program that started it), it writes
// to the console of the program it was started from, if that has one, such
// as the command prompt's. Elsewhere, and when there is no such console, it
// does nothing.
void ReachTheStartingConsole();
