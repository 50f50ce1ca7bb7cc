// The progress of a long table: when a line is due, what it says, and how
// the tool shows it.

#include "tools/section-props/progress.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/section-props/section_props.h"

namespace {

using section_props::DurationText;
using section_props::Progress;
using section_props::ProgressDisplay;

TEST(Progress, DurationTextExamples) {
  EXPECT_EQ(DurationText(0), "0:00");
  EXPECT_EQ(DurationText(6.2), "0:07");  // rounded up: never "0:00 left" before the end
  EXPECT_EQ(DurationText(754), "12:34");
  EXPECT_EQ(DurationText(3723), "1:02:03");
  EXPECT_EQ(DurationText(-1), "0:00");
}

struct UpdateCase {
  const char* name;
  ProgressDisplay display;
  std::uint64_t totalBytes;
  double at;  // seconds after the start
  std::uint64_t rows, bytes;
  const char* line;  // nullptr: none due
};

// The lines due, and their texts, for a progress started at t = 100.
const UpdateCase kUpdateCases[] = {
    {"NoneShowsNothing", ProgressDisplay::None, 1000, 60, 10, 10, nullptr},
    {"InPlaceNotInTheFirstSecond", ProgressDisplay::InPlace, 1000, 0.9, 10, 10, nullptr},
    {"InPlaceAfterASecond", ProgressDisplay::InPlace, 1000, 1, 24000, 250, "section-props: 24000 rows, 24000 rows/s, 0:03 left"},
    {"LinesNotBeforeTenSeconds", ProgressDisplay::Lines, 1000, 9.5, 10, 10, nullptr},
    {"LinesAfterTenSeconds", ProgressDisplay::Lines, 1000, 10, 25, 500, "section-props: 25 rows, 2.5 rows/s, 0:10 left"},
    {"UnknownSizeHasNoTimeLeft", ProgressDisplay::Lines, 0, 20, 200000, 500, "section-props: 200000 rows, 10000 rows/s"},
    {"AllReadNothingLeft", ProgressDisplay::InPlace, 1000, 2, 7, 1000, "section-props: 7 rows, 3.5 rows/s, 0:00 left"},
};

TEST(Progress, LinesAreDueAndSayRowsRateAndTimeLeft) {
  for (const UpdateCase& c : kUpdateCases) {
    double now = 100;
    Progress progress(c.display, c.totalBytes, [&now] { return now; });
    now = 100 + c.at;
    const std::optional<std::string> line = progress.Update(c.rows, c.bytes);
    if (c.line == nullptr) {
      EXPECT_FALSE(line) << c.name << ": " << line.value_or("");
    } else {
      EXPECT_EQ(line.value_or("(none)"), c.line) << c.name;
    }
  }
}

TEST(Progress, InPlaceEveryQuarterSecondLinesEveryTen) {
  double now = 0;
  Progress inPlace(ProgressDisplay::InPlace, 0, [&now] { return now; });
  Progress lines(ProgressDisplay::Lines, 0, [&now] { return now; });
  std::vector<double> inPlaceAt, linesAt;
  for (int k = 1; k <= 2100; ++k) {  // every 10 ms for 21 s
    now = k * 0.01;
    if (inPlace.Update(1, 1)) inPlaceAt.push_back(now);
    if (lines.Update(1, 1)) linesAt.push_back(now);
  }
  ASSERT_EQ(inPlaceAt.size(), 81u);  // at 1 s, then 80 more to 21 s
  EXPECT_DOUBLE_EQ(inPlaceAt[0], 1);
  EXPECT_DOUBLE_EQ(inPlaceAt[1], 1.25);
  EXPECT_EQ(linesAt, (std::vector<double>{10, 20}));
}

struct DisplayCase {
  const char* name;
  bool errorIsTerminal, outputIsTerminal, asked;
  ProgressDisplay display;
};

// Never into a pipe or a file unless asked; on a terminal unless the rows
// run through it too.
const DisplayCase kDisplayCases[] = {
    {"ErrorIsAPipe", false, false, false, ProgressDisplay::None},
    {"ErrorIsAPipeAsked", false, false, true, ProgressDisplay::Lines},
    {"ErrorIsATerminal", true, false, false, ProgressDisplay::InPlace},
    {"BothTerminals", true, true, false, ProgressDisplay::None},
    {"BothTerminalsAsked", true, true, true, ProgressDisplay::InPlace},
    {"OnlyOutputIsATerminalAsked", false, true, true, ProgressDisplay::Lines},
};

TEST(Progress, ShownOnATerminalOrWhenAsked) {
  for (const DisplayCase& c : kDisplayCases) {
    const section_props::Console console{c.errorIsTerminal, c.outputIsTerminal, 0};
    EXPECT_EQ(section_props::ProgressFor(console, c.asked), c.display) << c.name;
  }
}

// Through the tool: a clock that moves a second at every reading.
std::string Messages(ProgressDisplay display, const std::string& table) {
  section_props::Options options;
  options.progress = display;
  options.inputBytes = table.size();
  double now = 0;
  options.clock = [&now] { return now += 5; };
  std::istringstream in(table);
  std::ostringstream out, err;
  section_props::RunSectionProps(in, out, err, options);
  return err.str();
}

// Whether `text` ends with a blanking of the line in place: CR, blanks, CR.
bool EndsBlanked(std::string_view text) {
  if (text.size() < 3 || !text.ends_with('\r')) return false;
  text.remove_suffix(1);
  const std::size_t blanks = text.size() - text.find_last_not_of(' ') - 1;
  return blanks > 0 && blanks < text.size() && text[text.size() - blanks - 1] == '\r';
}

TEST(Progress, TheToolShowsLinesOrOneLineInPlaceAndErasesIt) {
  std::string table = "R1,R2\n";
  for (int k = 0; k < 600; ++k) table += "0.5,0.3\n";
  table += "0.5\n";  // a row left out: its message among the progress lines
  const std::string message = "section-props: standard input, line 602: 1 cells where the header has 2; row left out\n";

  // Lines of their own, the message among them.
  const std::string lines = Messages(ProgressDisplay::Lines, table);
  EXPECT_TRUE(lines.starts_with("section-props: 512 rows, 51 rows/s, 0:00 left\n" + message)) << lines;
  EXPECT_EQ(lines.find('\r'), std::string::npos) << lines;

  // In place: each line over the one before, blanked before the message
  // and at the end.
  const std::string inPlace = Messages(ProgressDisplay::InPlace, table);
  EXPECT_TRUE(inPlace.starts_with("\rsection-props: 256 rows, 51 rows/s, 0:00 left\rsection-props: 512 rows, "))
      << inPlace;
  const std::size_t at = inPlace.find(message);
  ASSERT_NE(at, std::string::npos) << inPlace;
  EXPECT_TRUE(EndsBlanked(std::string_view(inPlace).substr(0, at))) << inPlace;
  EXPECT_TRUE(EndsBlanked(inPlace)) << inPlace;
  EXPECT_EQ(inPlace.find('\n'), at + message.size() - 1) << inPlace;

  EXPECT_EQ(Messages(ProgressDisplay::None, table), message);
}

}  // namespace
