#pragma once
// The rules of the application frame that every front end shares: the
// application title, the text of a failure before the event loop, and the
// texts that `--help` and `--version` print instead of opening the window. The
// front ends pass in what is the platform's own: the separators of its paths
// and its lower-casing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace logic {

// The platform's lower-casing of a UTF-8 text.
using LowerCase = std::function<std::string(std::string_view)>;

// The application title: the executable's file name (what follows the last
// of `separators`) up to its first ".", every character after the first in
// the platform's lower case, the first as it is. Paths are UTF-8; a dot in a
// directory name does not count:
//   "D:\Tools\SECTION.Main.EXE", "\\/" -> "Section"
//   "D:\My.Apps\calc.exe", "\\/"       -> "calc"
//   "/usr/bin/section-calc", "/"       -> "section-calc"
//   "/x/ÉTUDE.exe", "/"                -> "Étude"
// The first character is one code point (a byte that starts no valid UTF-8
// sequence counts as one).
std::string ApplicationTitle(std::string_view executablePath, std::string_view separators,
                             const LowerCase& lowerCase);

// The path separators of the platform the program runs on: "\" and "/" on
// Windows, "/" elsewhere.
std::string_view PathSeparators();

// The text of the "Application Error" box for a failure before the event
// loop: the failure's class and the module, then its message with "." added
// when it does not end with one. A C++ exception carries no address, so the
// text names none:
//   "std::runtime_error", "section-calc", "Resource TFORM1 not found"
//     -> "Exception std::runtime_error in module section-calc.\nResource TFORM1 not found."
std::string StartupFailureText(std::string_view className, std::string_view moduleName,
                               std::string_view message);

// The startup failure text of the exception being handled (its class name
// demangled, and what() of a std::exception); only callable inside a catch
// block.
std::string CurrentStartupFailureText(std::string_view moduleName);

// The caption of that box.
inline constexpr std::string_view kStartupFailureCaption = "Application Error";

// The version of the programs, the project's version in the build (one
// place: CMake's project()), "1.0.0".
std::string_view Version();

// "PROGRAM VERSION\n", what `--version` prints: "section-props 1.0.0\n".
std::string VersionText(std::string_view program);

// What the window program prints instead of opening its window, for the
// arguments after the program's name: the help text for "--help" or "-h",
// the version line for "--version" (the first of them that is given), and
// nothing for any other command line: the window opens, and reads no
// argument.
//   {"--version"}        -> "section-calc 1.0.0\n"
//   {"x.csv", "--help"}  -> "usage: section-calc [--help | --version]\n..."
//   {}, {"x.csv"}        -> nullopt
std::optional<std::string> WindowCommandLineText(const std::vector<std::string_view>& arguments);

}  // namespace logic
