#pragma once
// The application frame: everything from the start of the process until the
// window stands on the screen, the event loop, and the end.
//
// RunApplication, top to bottom:
//  0. a command line with `--help` or `--version` (logic::WindowCommandLineText)
//     prints its text on standard output and ends the process with 0, before
//     anything else starts; every other command line opens the window;
//  1. SIGTERM (the end of the session) and SIGHUP (a hang-up) are handled
//     from the first moment: either ends the event loop as a close of the
//     window does, also when it comes while the window is being built;
//  2. the numeric rules of the formulas are put in force for the process;
//  3. the application object is made; it runs every event of the program
//     inside an event guard, so that no failure of a handler ends it. When
//     no display can be opened, one line on standard error says so and what
//     to do, and the process ends with 1;
//  4. the application title is derived from the executable's file name; it
//     names the program to the window manager (WM_CLASS) and captions every
//     error box, also when it is empty, while the window's own caption stays
//     "截面几何性质计算";
//  5. the window font becomes the application's, so the error boxes use it;
//  6. the window is built (it reads the decimal separator), shown, and the
//     event loop runs until the window is closed;
//  7. the process ends with 0 after every way of closing.
// A failure before the event loop shows "Application Error" and ends the
// process with 1.

#include <QString>
#include <QStringView>
#include <functional>

namespace ui {

class TForm1;

// The application title (logic/frame.h) of the executable's path, with Qt's
// lower-casing; "/" alone separates directories:
//   "/x/SECTION.Main.EXE" -> "Section"    "/My.Apps/calc"   -> "calc"
//   "/usr/bin/section-calc" -> "section-calc"
QString ApplicationTitle(QStringView executablePath);

// Called with the window once it is shown, just before the event loop starts
// (the tests close the window from here, or fail).
using StartedHook = std::function<void(TForm1&)>;

// The program: start-up, event loop and shutdown; gives the exit code.
int RunApplication(int& argc, char** argv, const StartedHook& started = {});

}  // namespace ui
