// The window's commands through the window model: Run for each family and
// before any choice, failures that keep the result boxes, member-type
// selection and Exit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/calc_window.h"
#include "logic/error_report.h"
#include "logic/tests/fake_window.h"

namespace logic {
namespace {

using testing::FakeErrorBox;
using testing::FakeWindow;
using Strings = std::vector<std::string>;

// Drives a CalcWindow on a fake window and a real store, with clicks going through an EventGuard
// that turns exceptions into entries of the fake error box. GoogleTest builds a new fixture for
// each test, so texts, store and logs carry over between clicks of one test but not between tests.
class CalcWindowTest : public ::testing::Test {
 protected:
  // Overwrites the listed boxes only; the others keep their texts, which lets a test change a few
  // inputs between two runs.
  void Type(std::initializer_list<std::pair<EditBox, const char*>> entries) {
    for (const auto& [target, text] : entries) window.texts[target] = text;
  }
  // A T section with an area that is easy to check: 2 × 0.25 + 0.5 × 1 = 1.
  void TypeTSection() {
    Type({{EditBox::Editbs, "2"}, {EditBox::ediths, "0.25"}, {EditBox::editbx, "0"},
          {EditBox::edithx, "0"}, {EditBox::editb11, "0.5"}, {EditBox::editb2, "0"},
          {EditBox::edithf, "1"}});
  }
  // A click as the window delivers it: inside the event guard.
  void Click(void (CalcWindow::*handler)()) { guard.Run([&] { (logic.*handler)(); }); }
  // The order edita, editii, editit is the order of the expected lists in the tests.
  Strings Results() const {
    return {window.Text(EditBox::edita), window.Text(EditBox::editii), window.Text(EditBox::editit)};
  }
  // The texts of all error boxes since the log was last cleared, oldest first, so comparing with a
  // one-element list also proves that nothing else was reported.
  Strings Reported() const {
    Strings texts;
    for (const auto& shown : box.shown) texts.push_back(shown.text);
    return texts;
  }

  // The order of declaration matters: logic is built from window and store, and guard from box, so
  // these must come first.
  FakeWindow window;
  calc::SectionStore store;
  CalcWindow logic{window, store};
  FakeErrorBox box;
  EventGuard guard{box, "Section-calc"};
};

// The inputs are filled in so that a calculation would leave a trace: store.BS would become 2. It
// stays 0, so the zeros shown come from the untouched store.
TEST_F(CalcWindowTest, RunBeforeAnyChoiceShowsZeros) {
  TypeTSection();
  Click(&CalcWindow::Button1Click);
  EXPECT_EQ(window.writes, (Strings{"edita=0", "editii=0", "editit=0"}));
  EXPECT_EQ(store.BS, 0);
}

TEST_F(CalcWindowTest, RunComputesTheCheckedFamily) {
  struct Row {
    RadioButton button;
    std::vector<std::pair<EditBox, const char*>> texts;
    Strings results;
  };
  // The ring's figures fix the value of pi in use: 3.1415926 × 0.5² = 0.78539815. A more exact pi
  // would change the expected digits. Its empty editr2 counts as 0.
  const std::vector<Row> rows = {
      {RadioButton::rbtx,
       {{EditBox::Editbs, "2"}, {EditBox::ediths, "0.25"}, {EditBox::editbx, "0"},
        {EditBox::edithx, "0"}, {EditBox::editb11, "0.5"}, {EditBox::editb2, "0"},
        {EditBox::edithf, "1"}},
       {"1", "0.141927083333333", "0.0382057456970215"}},
      {RadioButton::rbtj,
       {{EditBox::editb, "1"}, {EditBox::edith, "0.5"}, {EditBox::editd, "0.3"},
        {EditBox::edith1, "0.1"}, {EditBox::editb1, "0.1"}, {EditBox::editn, "2"}},
       {"0.298628333", "0.0083180792713958", "0.014630625"}},
      {RadioButton::rbth,
       {{EditBox::editr1, "0.5"}, {EditBox::editr2, ""}},
       {"0.78539815", "0.049087384375", "0.09817476875"}},
  };
  // Each row gets its own window and store, so that no value or write of an earlier family can
  // hide a mistake. The handler is called without the guard, so an exception reaches the test
  // itself.
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(Name(row.button)));
    FakeWindow fresh;
    calc::SectionStore freshStore;
    CalcWindow freshLogic(fresh, freshStore);
    for (const auto& [boxName, text] : row.texts) fresh.texts[boxName] = text;
    fresh.Check(row.button);
    freshLogic.Button1Click();
    EXPECT_EQ(fresh.writes, (Strings{"edita=" + row.results[0], "editii=" + row.results[1],
                                     "editit=" + row.results[2]}));
  }
}

// The result boxes are filled by hand first, so that any write by the failed run would show.
// Results may be written only after the whole calculation has succeeded.
TEST_F(CalcWindowTest, FailedRunKeepsTheResultBoxes) {
  window.Check(RadioButton::rbtx);
  TypeTSection();
  Type({{EditBox::edita, "typed"}, {EditBox::editii, "by"}, {EditBox::editit, "hand"}});
  window.texts[EditBox::edithf] = "";
  Click(&CalcWindow::Button1Click);
  EXPECT_EQ(Reported(), (Strings{"'' is not a valid floating point value."}));
  EXPECT_EQ(Results(), (Strings{"typed", "by", "hand"}));
  // The boxes before the bad one were stored.
  EXPECT_EQ(store.BS, 2);
  EXPECT_EQ(store.B2, 0);
  EXPECT_EQ(store.B11, 0.5);
}

// Covers texts that cannot be read as well as arithmetic that fails, each with the exact message
// and a closing period.
TEST_F(CalcWindowTest, ReportsEachFailureWithItsPeriod) {
  struct Row {
    const char* name;
    std::vector<const char*> rect;  // BS, HS, BX, HX, B11, B2, HF
    const char* text;
  };
  // In AllZero the total area is 0 and so is everything divided by it. In AreasCancel the area is
  // 1 × 1 + (-1) × 1 = 0 under a quantity that is not 0, hence the different message. 1e400 lies
  // above the largest double, about 1.8e308.
  const std::vector<Row> rows = {
      {"EmptyBox", {"", "0.25", "0", "0", "0.5", "0", "1"}, "'' is not a valid floating point value."},
      {"BlankKeptInQuotes", {" 1,5", "0.25", "0", "0", "0.5", "0", "1"},
       "' 1,5' is not a valid floating point value."},
      {"PercentTakenLiterally", {"100%", "0", "0", "0", "0", "0", "0"},
       "'100%' is not a valid floating point value."},
      {"AllZero", {"0", "0", "0", "0", "0", "0", "0"}, "Invalid floating point operation."},
      {"AreasCancel", {"1", "1", "0", "0", "-1", "0", "1"}, "Floating point division by zero."},
      {"Overflow", {"1e400", "1", "1", "1", "1", "1", "1"}, "Floating point overflow."},
  };
  window.Check(RadioButton::rbtx);
  // Must list the boxes in the order of Row::rect, because text k is typed into box k.
  constexpr EditBox order[] = {EditBox::Editbs, EditBox::ediths,  EditBox::editbx, EditBox::edithx,
                               EditBox::editb11, EditBox::editb2, EditBox::edithf};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Without this the count of 1 below would hold for the first row only.
    box.shown.clear();
    for (std::size_t k = 0; k < 7; ++k) window.texts[order[k]] = row.rect[k];
    Click(&CalcWindow::Button1Click);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, row.text);
    EXPECT_EQ(box.shown[0].caption, "Section-calc");
    EXPECT_EQ(box.shown[0].buttons, ErrorBox::Buttons::Ok);
    EXPECT_EQ(box.shown[0].icon, ErrorBox::Icon::Stop);
  }
  // The log of writes is not cleared between rows, so this one check covers all of them.
  EXPECT_TRUE(window.writes.empty());
}

// A failed run must leave no floating-point state behind that changes the next one. The first
// input fails because its areas cancel: 1 × 1 - 1 × 1 = 0.
TEST_F(CalcWindowTest, RunAfterAFailureIsLikeAFreshProgram) {
  window.Check(RadioButton::rbtx);
  Type({{EditBox::Editbs, "1"}, {EditBox::ediths, "1"}, {EditBox::editbx, "0"},
        {EditBox::edithx, "0"}, {EditBox::editb11, "-1"}, {EditBox::editb2, "0"},
        {EditBox::edithf, "1"}});
  Click(&CalcWindow::Button1Click);
  ASSERT_EQ(Reported(), (Strings{"Floating point division by zero."}));
  // The rectangle as webs alone: its IT differs in the last bit when the
  // arithmetic is not back in the extended format.
  Type({{EditBox::Editbs, "0"}, {EditBox::ediths, "0"}, {EditBox::editb11, "0.5"}});
  Click(&CalcWindow::Button1Click);
  EXPECT_EQ(Results(), (Strings{"0.5", "0.0416666666666667", "0.028609375"}));
  // Compared exactly and in the store, since the text in the box is rounded to 15 digits and would
  // hide a difference in the last bit.
  EXPECT_EQ(store.IT, 0.028609374999999999);
  EXPECT_EQ(box.shown.size(), 1u);
}

// The second run arrives at the same three texts, and the log of writes must not grow for a box
// that already shows its result.
TEST_F(CalcWindowTest, SecondIdenticalRunWritesNothing) {
  window.Check(RadioButton::rbtx);
  TypeTSection();
  Click(&CalcWindow::Button1Click);
  ASSERT_EQ(window.writes.size(), 3u);
  Click(&CalcWindow::Button1Click);
  EXPECT_EQ(window.writes.size(), 3u);
}

// editr2 is left empty and counts as 0, so the results are those of the solid ring of radius 0.5,
// written with a comma. After the switch back, the same "0,5" is no longer a number.
TEST_F(CalcWindowTest, DecimalPointChangesFromTheNextRun) {
  window.Check(RadioButton::rbth);
  Type({{EditBox::editr1, "0,5"}});
  logic.DecimalPoint = U',';
  Click(&CalcWindow::Button1Click);
  EXPECT_EQ(Results(), (Strings{"0,78539815", "0,049087384375", "0,09817476875"}));
  logic.DecimalPoint = U'.';
  Click(&CalcWindow::Button1Click);
  EXPECT_EQ(Reported(), (Strings{"'0,5' is not a valid floating point value."}));
}

// Every selection touches all 7 + 6 + 2 boxes in one fixed order, whichever family is shown. No
// radio button is checked here, so the visibility has to follow from the handler that runs.
TEST_F(CalcWindowTest, SelectionSetsTheFifteenBoxesInOrder) {
  const Strings rectOrder = {"Editbs", "ediths", "editbx", "edithx", "editb11", "editb2", "edithf"};
  const Strings slabOrder = {"editb", "edith", "editd", "edith1", "editb1", "editn"};
  const Strings ringOrder = {"editr1", "editr2"};
  auto calls = [&](const char* rect, const char* slab, const char* ring) {
    Strings out;
    for (const auto& n : rectOrder) out.push_back(std::string(rect) + " " + n);
    for (const auto& n : slabOrder) out.push_back(std::string(slab) + " " + n);
    for (const auto& n : ringOrder) out.push_back(std::string(ring) + " " + n);
    return out;
  };
  logic.rbtjClick();
  EXPECT_EQ(window.visibility, calls("hide", "show", "hide"));
  window.visibility.clear();
  logic.rbthClick();
  EXPECT_EQ(window.visibility, calls("hide", "hide", "show"));
  window.visibility.clear();
  logic.rbtxClick();
  EXPECT_EQ(window.visibility, calls("show", "hide", "hide"));
}

// Checking the button and calling its click handler are separate steps: the first decides what Run
// computes, the second which boxes are visible. The text typed before hiding still counts
// afterwards: 3.1415926 × (0.25 - 0.09) = 0.502654816.
TEST_F(CalcWindowTest, HiddenBoxesKeepTheirTextsAndResultsStay) {
  Type({{EditBox::editr1, "0.5"}, {EditBox::editr2, "0.3"}});
  window.Check(RadioButton::rbtx);
  logic.rbtxClick();
  EXPECT_TRUE(window.Hidden(EditBox::editr1));
  window.Check(RadioButton::rbth);
  logic.rbthClick();
  EXPECT_FALSE(window.Hidden(EditBox::editr1));
  Click(&CalcWindow::Button1Click);
  EXPECT_EQ(Results(), (Strings{"0.502654816", "0.04272565936", "0.08545131872"}));
  // Another member type leaves the results and every text alone.
  const auto texts = window.texts;
  window.Check(RadioButton::rbtj);
  logic.rbtjClick();
  EXPECT_EQ(window.texts, texts);
  EXPECT_FALSE(window.Hidden(EditBox::edita));
}

// Exit closes once and does not calculate, even with a complete input waiting.
TEST_F(CalcWindowTest, ExitClosesTheWindow) {
  TypeTSection();
  logic.Button2Click();
  EXPECT_EQ(window.closes, 1);
  EXPECT_TRUE(window.writes.empty());
}

}  // namespace
}  // namespace logic
