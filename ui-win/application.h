#pragma once
// The application frame on Windows: everything from the start of the process
// until the window stands on the screen, the event loop, and the end.
//
// RunApplication, top to bottom:
//  1. the numeric rules of the formulas are put in force for the process;
//  2. the application title is derived from the executable's file name;
//  3. the application window is made: invisible (no size), it carries the
//     taskbar button with the application title and the application icon,
//     and owns the main window, which has no button of its own; minimising
//     the main window minimises it to that button;
//  4. the main window is built (it reads the decimal separator) and shown as
//     the start-up show command asks: maximised for SW_SHOWMAXIMIZED, only
//     the taskbar button for a minimised start (StartsMinimised), else at
//     its designed place;
//  5. the event loop runs, every keyboard message first offered to the
//     window's dialog keys, until the window is closed (the close box,
//     Alt+F4, the system menu, Exit, the taskbar button's Close) or the
//     log-on session ends;
//  6. the windows are destroyed, and the process ends with 0.
// A failure before the event loop shows "Application Error" and ends the
// process with 1.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace uiwin {

class TForm1;

// The application title (logic/frame.h) of the executable's path, with the
// system's lower-casing (CharLowerBuffW); "\" and "/" separate directories:
//   "D:\Tools\SECTION.Main.EXE" -> "Section"    "D:\My.Apps\calc.exe" -> "calc"
//   "C:\Program Files\section-calc\section-calc.exe" -> "section-calc"
std::wstring ApplicationTitle(std::wstring_view executablePath);

// Whether the start-up show command asks for a minimised start: a shortcut
// set to run minimised passes SW_SHOWMINNOACTIVE, `start /min` passes
// SW_SHOWMINIMIZED (wine's) or SW_SHOWMINNOACTIVE; SW_MINIMIZE and
// SW_FORCEMINIMIZE ask for it too.
bool StartsMinimised(int showCommand);

// The full path of the running executable.
std::wstring ExecutablePath();

// Called with the window once it is shown, just before the event loop starts
// (the tests drive the window from here, or fail).
using StartedHook = std::function<void(TForm1&)>;

// `--help` and `--version` (logic::WindowCommandLineText) answered before
// anything of the window starts: the text goes where a Windows user sees
// it, and the exit code comes back (0, or 1 when it could not be shown); for
// any other command line nothing is done and the window opens. A program of
// the GUI subsystem has no console of its own, so the text goes
//  - into the standard output the program was given, when it has one (a
//    file or a pipe: `section-calc --version > version.txt`), as UTF-8;
//  - else into the console of the program that started it, when it has one
//    (cmd.exe or PowerShell, which do not wait for a GUI program: the text
//    follows their next prompt);
//  - else (the Explorer, a shortcut, the Run box) into a message box,
//    captioned with the application title.
std::optional<int> AnswerCommandLine();

// The program: start-up, event loop and shutdown; gives the exit code.
int RunApplication(HINSTANCE instance, int showCommand, const StartedHook& started = {});

}  // namespace uiwin
