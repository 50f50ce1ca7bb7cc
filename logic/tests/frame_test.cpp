// The rules of the application frame that every front end shares: the
// application title from a path, and the text of a failure before the event
// loop.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "logic/frame.h"
#include "logic/number_text.h"

namespace logic {
namespace {

// A lower-casing of ASCII letters, as a stand-in for the platform's; the
// front ends' tests pass their own beyond ASCII.
std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  // The cast keeps bytes from 0x80 up out of the negative range, for which tolower is undefined
  // where char is signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

TEST(ApplicationTitle, FromTheExecutablesFileName) {
  struct Row {
    const char* name;
    const char* path;
    const char* separators;
    const char* title;
  };
  // Some literals are split in two because a hex escape takes in every hex digit after it:
  // "\x80BC" would be read as one escape, not as a byte followed by BC.
  for (const Row& row : {
           // The name after the last separator is SECTION.Main.EXE; cut at its first dot it is
           // SECTION, and lower-casing all but the first character gives Section. The first
           // character keeps its case, so calc.exe stays calc. A byte that begins no whole
           // character counts as the first character by itself: after a lone E6 both A and B are
           // lowered, which would not happen if E6 claimed two more bytes.
           Row{"cut at the first dot, lower case", "D:\\Tools\\SECTION.Main.EXE", "\\/", "Section"},
           Row{"a dot in a directory", "D:\\My.Apps\\calc.exe", "\\/", "calc"},
           Row{"the installed program", "/usr/bin/section-calc", "/", "section-calc"},
           Row{"both separators on Windows", "Z:\\build\\mixed/SLASHES\\Tool.v2.exe", "\\/", "Tool"},
           Row{"a backslash is a character elsewhere", "/x/A\\B.exe", "/", "A\\b"},
           Row{"no directory", "CALC", "/", "Calc"},
           Row{"starts with a dot", "/x/.Hidden", "/", ""},
           Row{"ends with a separator", "C:\\dir\\", "\\/", ""},
           Row{"empty", "", "/", ""},
           Row{"a first character of two bytes", "/x/\xC3\x89TUDE.bin", "/", "\xC3\x89tude"},
           Row{"a first character of four bytes", "/x/\xF0\x9D\x90\x80" "BC", "/", "\xF0\x9D\x90\x80" "bc"},
           Row{"Chinese", "/x/\xE6\x88\xAA\xE9\x9D\xA2" "CALC.exe", "/", "\xE6\x88\xAA\xE9\x9D\xA2" "calc"},
           Row{"a first byte that starts no character", "/x/\x80" "AB", "/", "\x80" "ab"},
           Row{"a lead byte cut short", "/x/\xE6" "AB", "/", "\xE6" "ab"},
       }) {
    EXPECT_EQ(ApplicationTitle(row.path, row.separators, AsciiLower), row.title) << row.name;
  }
}

TEST(ApplicationTitle, HandsThePlatformOnlyTheCharactersAfterTheFirst) {
  std::vector<std::string> asked;
  // The markers show which part came back from the platform's function, and the list shows how
  // often it was asked.
  const auto marked = [&asked](std::string_view text) {
    asked.emplace_back(text);
    return "<" + std::string(text) + ">";
  };
  EXPECT_EQ(ApplicationTitle("/x/\xC3\x89TUDE.bin", "/", marked), "\xC3\x89<TUDE>");
  EXPECT_EQ(ApplicationTitle("/x/A", "/", marked), "A<>");
  // One call for each title, even when nothing follows the first character: "A" still asks with an
  // empty text. The two bytes of the first character in the other path are never handed over.
  EXPECT_EQ(asked, (std::vector<std::string>{"TUDE", ""}));
}

TEST(ApplicationTitle, SeparatorsOfThePlatform) {
#ifdef _WIN32
  EXPECT_EQ(PathSeparators(), "\\/");
#else
  EXPECT_EQ(PathSeparators(), "/");
#endif
}

TEST(StartupFailureText, ClassModuleAndMessage) {
  struct Row {
    const char* name;
    const char* className;
    const char* message;
    const char* text;
  };
  // A period is added unless the message already ends in one, so an empty message leaves a line
  // with only the period.
  for (const Row& row : {
           Row{"the message gets a period", "std::runtime_error", "Resource TFORM1 not found",
               "Exception std::runtime_error in module section-calc.\nResource TFORM1 not found."},
           Row{"a message with its period", "std::runtime_error", "Error creating window class.",
               "Exception std::runtime_error in module section-calc.\nError creating window class."},
           Row{"no message", "int", "", "Exception int in module section-calc.\n."},
       }) {
    EXPECT_EQ(StartupFailureText(row.className, "section-calc", row.message), row.text) << row.name;
  }
}

TEST(StartupFailureText, OfTheFailureBeingHandled) {
  struct Row {
    const char* name;
    std::function<void()> fail;
    const char* text;
  };
  // Each row throws a different type, and the class name in the text must come from the exception
  // itself. The int carries no message, so its text has the type's name and a lone period.
  for (const Row& row : {
           Row{"runtime_error", [] { throw std::runtime_error("Resource TFORM1 not found"); },
               "Exception std::runtime_error in module m.\nResource TFORM1 not found."},
           Row{"bad_alloc", [] { throw std::bad_alloc(); }, "Exception std::bad_alloc in module m.\nstd::bad_alloc."},
           Row{"a class of the program", [] { throw NumberTextError("x"); },
               "Exception logic::NumberTextError in module m.\n'x' is not a valid floating point value."},
           Row{"not an exception class", [] { throw 42; }, "Exception int in module m.\n."},
       }) {
    try {
      row.fail();
      // Reached only when the row returns normally. The failure is recorded and the loop goes on
      // to the other rows.
      ADD_FAILURE() << row.name << " did not throw";
    } catch (...) {
      // The function is given only the module name and takes the failure from the exception being
      // handled, so it must be called inside the catch block.
      EXPECT_EQ(CurrentStartupFailureText("m"), row.text) << row.name;
    }
  }
}

// The window opens for every command line but the two requests, which end
// the program with their text before anything else starts.
TEST(WindowCommandLineText, OnlyForHelpAndVersion) {
  // Built from Version() so that a new version number needs no change here.
  const std::string version = "section-calc " + std::string(Version()) + "\n";
  struct Row {
    const char* name;
    std::vector<std::string_view> arguments;
    std::optional<std::string> text;  // the help text is told by its first line
  };
  // Arguments are compared exactly and unknown ones are passed over: "--VERSION" opens the window,
  // while "--version" is still found after "x.csv".
  for (const Row& row : {
           Row{"none", {}, std::nullopt},
           Row{"a file name", {"x.csv"}, std::nullopt},
           Row{"Qt's own option", {"-platform", "xcb"}, std::nullopt},
           Row{"an option of section-props", {"--sheet"}, std::nullopt},
           Row{"a request in another case", {"--VERSION"}, std::nullopt},
           Row{"version", {"--version"}, version},
           Row{"help", {"--help"}, "usage: section-calc [--help | --version]"},
           Row{"-h", {"-h"}, "usage: section-calc [--help | --version]"},
           Row{"after another argument", {"x.csv", "--version"}, version},
           Row{"the first request wins", {"--help", "--version"}, "usage: section-calc [--help | --version]"},
       }) {
    std::optional<std::string> text = WindowCommandLineText(row.arguments);
    // Only the help text is cut to its first line, after a check that the whole of it ends in a
    // period and a line break. The version text is compared in full, with its line break.
    if (text && text->starts_with("usage: ")) {
      EXPECT_TRUE(text->ends_with(".\n")) << row.name;
      text = text->substr(0, text->find('\n'));
    }
    // Comparing the optionals keeps "no request" apart from an empty text: a row with nullopt
    // fails if any text comes back.
    EXPECT_EQ(text, row.text) << row.name;
  }
}

TEST(Version, IsThreeNumbers) {
  const std::string_view version = Version();
  int dots = 0;
  // Every character must be a digit or a dot, so a suffix such as "-beta" would fail.
  for (const char c : version) {
    if (c == '.') ++dots;
    else EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << version;
  }
  EXPECT_EQ(dots, 2) << version;
  // The program's name is the caller's, so the same version serves section-calc and section-props.
  EXPECT_EQ(VersionText("section-props"), "section-props " + std::string(version) + "\n");
}

}  // namespace
}  // namespace logic
