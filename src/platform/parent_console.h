#pragma once

// A windowed program has no standard output of its own on Windows: this joins the console of
// the program that started it (a command prompt), so that what it prints is seen there.
namespace ParentConsole {

// True when standard output now reaches a console or was usable already.
bool attach();

} // namespace ParentConsole
