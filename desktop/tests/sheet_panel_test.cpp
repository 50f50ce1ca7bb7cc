/*
 * Checks the way from the texts typed in the window's boxes to a drawing and a sheet of values.
 * DrawTyped turns a window into SVG text and a message. StartSheet fills the columns known at once
 * and, when it accepts the input, hands back a torsion job; FinishSheet turns that job into the
 * whole sheet. SheetSolver takes the same job and delivers the sheet with its run number on a
 * thread of its own, so its tests depend on locking and on real time.
 */
#include "desktop/sheet_panel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cfenv>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "desktop/sheet_solver.h"
#include "logic/tests/fake_window.h"

namespace desktop {
namespace {

using logic::EditBox;
using logic::RadioButton;
using logic::testing::FakeWindow;

// The texts go in as typed, without a check, so a case can pass a malformed number or a decimal
// comma and leave its rejection to the code under test.
FakeWindow Rectangle(std::string bs, std::string hs) {
  FakeWindow window;
  window.Check(RadioButton::rbtx);
  window.texts[EditBox::Editbs] = std::move(bs);
  window.texts[EditBox::ediths] = std::move(hs);
  return window;
}

// An unknown name gives kColumnCount, one past the last column, so a test must use a name from the
// table before it indexes with the result.
std::size_t Column(std::string_view name) {
  for (std::size_t k = 0; k < kColumnCount; ++k)
    if (section::kSheetColumns[k].name == name) return k;
  return kColumnCount;
}

TEST(DrawTyped, SaysWhyNothingIsDrawn) {
  struct Case {
    const char* name;
    FakeWindow window;
    std::string cells;
    std::string message;
  };
  FakeWindow none;
  const std::vector<Case> cases = {
      {"no member type", none, "", ""},
      {"a text that is no number", Rectangle("1x", "0.2"), "", "BS: '"},
      {"cells that are no number", Rectangle("1", "0.2"), "two", "cells: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Picture picture = DrawTyped(c.window, c.cells, U'.');
    // A picture comes back even when there is nothing to draw: it has an <svg> element but no
    // <path>, which is how these cases tell it from a drawn section.
    EXPECT_NE(picture.svg.find("<svg"), std::string::npos) << picture.svg;
    EXPECT_EQ(picture.svg.find("<path"), std::string::npos) << picture.svg;
    EXPECT_TRUE(picture.message.starts_with(c.message)) << picture.message;
    // Every string starts with the empty one, so the check above proves nothing for a case without
    // a message; this one does.
    if (c.message.empty()) {
      EXPECT_EQ(picture.message, "");
    }
  }
}

TEST(DrawTyped, QuotesALongOrRightToLeftTextShortAndApart) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  };
  // The quoted text stands between U+2068 and U+2069, which isolate its direction from the
  // sentence round it. Of the 10001 characters of the long case the first 40 are kept, then an
  // ellipsis. An override typed by the user (U+202E) is also closed by U+202C inside the isolate.
  for (const Case& c : std::vector<Case>{
           {"short", "1x", "BS: '\u20681x\u2069' is not a valid floating point value"},
           {"long", std::string(10000, '9') + "x",
            "BS: '\u2068" + std::string(40, '9') + "…\u2069' is not a valid floating point value"},
           {"an override", "\u202E1x", "BS: '\u2068\u202E1x\u202C\u2069' is not a valid floating point value"},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DrawTyped(Rectangle(c.text, "1"), "", U'.').message, c.message);
  }
}

TEST(DrawTyped, DrawsTheSectionAsTyped) {
  const Picture picture = DrawTyped(Rectangle("1", "0.5"), "", U'.');
  EXPECT_EQ(picture.message, "");
  EXPECT_NE(picture.svg.find("<path"), std::string::npos) << picture.svg;
}

TEST(Sheet, ExactPartAtOnceTorsionAfter) {
  const FakeWindow window = Rectangle("1", "0,5");
  const SheetStart start = StartSheet(window, "", "", U',', 0x1.0p-4);
  ASSERT_TRUE(start.torsion.has_value());
  // 1 × 0.5 gives an area of 0.5, written with the comma the window was read with. J is still
  // empty here because it waits for FinishSheet.
  EXPECT_EQ(start.exact.texts[Column("A_exact")], "0,5");
  EXPECT_EQ(start.exact.texts[Column("J")], "");
  const SheetTexts whole = FinishSheet(*start.torsion);
  EXPECT_EQ(whole.texts[Column("A_exact")], "0,5");
  EXPECT_FALSE(whole.texts[Column("J")].empty());
  EXPECT_FALSE(whole.texts[Column("IT_over_J")].empty());
  EXPECT_EQ(whole.message, "");
}

// Poisson's ratio from its box: empty for the default, the box's own for the
// solver, and one that is none leaves the sheet out with its message, the
// rejected text set apart as a box's is.
TEST(Sheet, TakesPoissonsRatioFromItsBox) {
  struct Case {
    const char* name;
    std::string nu;
    char32_t decimalPoint;
    std::optional<double> solved;  // the job's nu
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {"empty", "", U'.', 0.2, ""},
           {"its own", "0.3", U'.', 0.3, ""},
           {"with the comma", "-0,5", U',', -0.5, ""},
           {"incompressible", "0.5", U'.', std::nullopt,
            "nu: '0.5' is outside -1 < nu < 0.5 (Poisson's ratio of an isotropic material)"},
           {"no number", "\u202E0.3", U'.', std::nullopt,
            "nu: '\u2068\u202E0.3\u202C\u2069' is not a valid floating point value"},
       }) {
    SCOPED_TRACE(c.name);
    // The height is written with the case's own decimal point, so that nu is the only text that
    // can be refused.
    const SheetStart start = StartSheet(Rectangle("1", c.decimalPoint == U',' ? "0,5" : "0.5"), "", c.nu,
                                        c.decimalPoint, 0x1.0p-4);
    EXPECT_EQ(start.exact.message, c.message);
    // This has to stop the test on a mismatch, as the job is dereferenced below whenever a value
    // is expected.
    ASSERT_EQ(start.torsion.has_value(), c.solved.has_value());
    if (c.solved) {
      EXPECT_EQ(start.torsion->nu, *c.solved);
    } else {
      // A refused nu empties the exact columns too, although they could be filled for the same
      // rectangle with another nu.
      EXPECT_EQ(start.exact.texts, SheetTexts{}.texts);
    }
  }
}

// The columns that wait for the solver: J's and those after it.
TEST(Sheet, SolvedColumnsAreTheTorsionsAndTheWarpings) {
  std::vector<std::string_view> solved;
  for (std::size_t k = 0; k < kColumnCount; ++k)
    if (IsSolvedColumn(k)) solved.push_back(section::kSheetColumns[k].name);
  EXPECT_EQ(solved, (std::vector<std::string_view>{"J", "J_error", "IT_over_J", "ys", "zs", "SC_error", "Iw",
                                                    "Iw_error", "Asy", "Asz", "As_error"}));
}

TEST(Sheet, FinishSheetPutsTheNumericRulesInForceOnItsThread) {
  const SheetStart start = StartSheet(Rectangle("1", "0.5"), "", "", U'.', 0x1.0p-4);
  ASSERT_TRUE(start.torsion.has_value());
  const SheetTexts expected = FinishSheet(*start.torsion);
  SheetTexts foreign;
  // The rounding mode belongs to a thread, so setting it here leaves the test's own thread alone.
  // The job must still give the same texts as above, digit for digit, and the join comes before
  // foreign is read.
  std::thread([&] {
    std::fesetround(FE_UPWARD);
    foreign = FinishSheet(*start.torsion);
  }).join();
  EXPECT_EQ(foreign.texts, expected.texts);
}

TEST(Sheet, ShownValueHasSixDigitsAndTheUnit) {
  struct Case {
    const char* column;
    std::optional<double> value;
    char32_t decimalPoint;
    const char* shown;
  };
  // Six significant digits, not six decimals: 1/96 = 0.01041666… becomes 0.0104167, and 0.5 is
  // padded to 0.500000. A relative error has no unit, and a missing value shows nothing at all,
  // not even its unit.
  for (const Case& c : std::vector<Case>{
           {"A_exact", 0.5, U'.', "0.500000 m²"},
           {"Iy", 1.0 / 96, U'.', "0.0104167 m⁴"},
           {"J_error", 1.2345678e-7, U'.', "1.23457E-7"},
           {"YC", 0.25, U',', "0,250000 m"},
           {"J", std::nullopt, U'.', ""},
       }) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(ShownValue(Column(c.column), c.value, c.decimalPoint), c.shown);
  }
}

TEST(Sheet, TableTextHasOneRowPerValue) {
  SheetTexts sheet;
  sheet.texts[Column("A_exact")] = "0.5";
  // A tab or a line break inside a value would split its cell or row, so each such character
  // becomes one space: the \r\n pair gives the two spaces between b and c expected below.
  sheet.texts[Column("J")] = "a\tb\r\nc";
  const std::array<std::string, 3> legacy = {"0.5", "1", "2"};
  const std::string table = TableText(legacy, sheet);
  EXPECT_TRUE(table.starts_with("A\t0.5\tm²\r\nII\t1\tm⁴\r\nIT\t2\tm⁴\r\nA_exact\t0.5\tm²\r\n")) << table;
  EXPECT_NE(table.find("J\ta b  c\tm⁴\r\n"), std::string::npos) << table;
  // Three rows for the older values and one for each column, the last row ended by a line break as
  // well.
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 3 + static_cast<long>(kColumnCount));
}

// The solver's results come on its thread; the test waits for them.
struct Results {
  // Guards runs, which the solver's callback writes and the test reads.
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<std::uint64_t> runs;
};

TEST(SheetSolver, DeliversTheLastJobOfThoseThatWaited) {
  // The callback holds a share of its own, so the results last as long as any copy of it.
  auto results = std::make_shared<Results>();
  SheetSolver solver([results](std::uint64_t run, SheetTexts texts) {
    EXPECT_FALSE(texts.texts[Column("J")].empty());
    const std::lock_guard lock(results->mutex);
    results->runs.push_back(run);
    results->arrived.notify_all();
  });
  const SheetStart start = StartSheet(Rectangle("1", "0.5"), "", "", U'.', 0x1.0p-4);
  ASSERT_TRUE(start.torsion.has_value());
  for (std::uint64_t run = 1; run <= 5; ++run) solver.Solve(run, *start.torsion);
  std::unique_lock lock(results->mutex);
  // The 60 seconds are a limit, not a delay: the wait ends as soon as run 5 is in. The lock is
  // held again afterwards, which the check of the size below needs.
  ASSERT_TRUE(results->arrived.wait_for(lock, std::chrono::seconds(60), [&] {
    return !results->runs.empty() && results->runs.back() == 5;
  }));
  // The first may have been taken at once; of the others, only the last.
  EXPECT_LE(results->runs.size(), 2u);
}

TEST(SheetSolver, GoesAtOnceWhileSolvingAndDeliversNothingAfter) {
  std::atomic<int> delivered{0};
  // A slab of many voids: long enough to be under way when the solver goes.
  FakeWindow window;
  window.Check(RadioButton::rbtj);
  // Twelve voids 0.5 wide with eleven gaps of 0.4 take 10.4 of the width of 12, and 0.1 + 0.5 =
  // 0.6 of the depth of 0.8, so the section is a valid one.
  for (const auto& [box, text] : std::vector<std::pair<EditBox, std::string>>{
           {EditBox::editb, "12"}, {EditBox::edith, "0.8"}, {EditBox::editd, "0.5"},
           {EditBox::edith1, "0.1"}, {EditBox::editb1, "0.4"}, {EditBox::editn, "12"}})
    window.texts[box] = text;
  const SheetStart start = StartSheet(window, "", "", U'.', 0.01);
  ASSERT_TRUE(start.torsion.has_value()) << start.exact.message;
  const auto before = std::chrono::steady_clock::now();
  {
    // The inner block ends the solver's life before the time is taken, so the limit of one second
    // covers its destructor as well as the short sleep.
    SheetSolver solver([&delivered](std::uint64_t, SheetTexts) { ++delivered; });
    solver.Solve(1, *start.torsion);
    // The thread has taken the job (it starts within a millisecond; the
    // solve takes tens).
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
  // Long after the solve has ended on its thread: nothing came.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(delivered.load(), 0);
}

}  // namespace
}  // namespace desktop
