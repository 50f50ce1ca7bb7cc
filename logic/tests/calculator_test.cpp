// The calculator behind the front ends: each event reaches its command
// inside the guard, the events' names for the page, and the arrow keys on
// the radio buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/calculator.h"
#include "logic/number_text.h"
#include "logic/tests/fake_window.h"

namespace logic {
namespace {

using testing::FakeErrorBox;
using testing::FakeWindow;

// One calculator and one window live through the whole sequence, so each expectation rests on the
// visibility, the texts and the success count that the events before it left behind.
TEST(Calculator, RunsEachEventsCommand) {
  FakeWindow window;
  FakeErrorBox box;
  Calculator calculator(window, box, "section-calc");
  EXPECT_EQ(calculator.DecimalPoint(), ReadDecimalPoint());

  // Check moves the fake's selection, while Handle only delivers the event. The clicks on rbtj and
  // rbtx below therefore change which boxes show but leave rbth checked, and that is what Run goes
  // by later.
  window.Check(RadioButton::rbth);
  calculator.Handle(Event::rbthClick);
  EXPECT_TRUE(window.Hidden(EditBox::Editbs));
  EXPECT_FALSE(window.Hidden(EditBox::editr1));
  calculator.Handle(Event::rbtjClick);
  EXPECT_FALSE(window.Hidden(EditBox::editb));
  EXPECT_TRUE(window.Hidden(EditBox::editr1));
  calculator.Handle(Event::rbtxClick);
  EXPECT_FALSE(window.Hidden(EditBox::Editbs));
  EXPECT_TRUE(window.Hidden(EditBox::editb));

  // The annular section of radii 1 and 0 (rbth is the checked one).
  window.texts[EditBox::editr1] = "1";
  window.texts[EditBox::editr2] = "0";
  EXPECT_EQ(calculator.RunsSucceeded(), 0u);
  calculator.Handle(Event::Run);
  // The expected text is built from the stored A with the calculator's own separator, so the check
  // holds under any user locale. The next line rules out a match on a plain 0.
  EXPECT_EQ(window.Text(EditBox::edita), NumberToText(calculator.Store().A, calculator.DecimalPoint()));
  EXPECT_NE(window.Text(EditBox::edita), "0");
  EXPECT_EQ(calculator.RunsSucceeded(), 1u);

  calculator.Handle(Event::SettingsChanged);
  EXPECT_EQ(calculator.DecimalPoint(), ReadDecimalPoint());
  EXPECT_EQ(window.closes, 0);
  calculator.Handle(Event::Exit);
  EXPECT_EQ(window.closes, 1);
  // The guard turns a failure into a box instead of letting it out of Handle, so an event above
  // that failed would be noticed here.
  EXPECT_TRUE(box.shown.empty());
}

TEST(Calculator, ReportsAFailureUnderTheTitleAndGoesOn) {
  FakeWindow window;
  FakeErrorBox box;
  Calculator calculator(window, box, "Section");
  window.Check(RadioButton::rbtx);
  // The text is refused only while the user's separator is not a comma; with a comma it would read
  // as 1.5.
  window.texts[EditBox::Editbs] = "1,5";
  calculator.Handle(Event::Run);
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].caption, "Section");
  EXPECT_EQ(box.shown[0].text, "'1,5' is not a valid floating point value.");
  EXPECT_EQ(box.shown[0].parts.user, "1,5");
  // A failed Run leaves the result box unwritten and does not count as a success.
  EXPECT_EQ(window.Text(EditBox::edita), "");
  EXPECT_EQ(calculator.RunsSucceeded(), 0u);
  // Other handlers of the front end run inside the same guard.
  calculator.Guarded([] { throw std::runtime_error("Error creating window"); });
  ASSERT_EQ(box.shown.size(), 2u);
  EXPECT_EQ(box.shown[1].text, "Error creating window.");
}

TEST(Calculator, NamesEveryEventForThePageOnce) {
  // The first check ties each entry's place to its enum value. With the events thus distinct, two
  // entries sharing a name would fail the second check, since EventNamed can give only one event
  // for it.
  for (std::size_t k = 0; k < kEvents.size(); ++k) {
    EXPECT_EQ(static_cast<std::size_t>(kEvents[k].event), k) << kEvents[k].name;
    EXPECT_EQ(EventNamed(kEvents[k].name), kEvents[k].event) << kEvents[k].name;
  }
  EXPECT_EQ(EventNamed("Button1"), std::nullopt);
  EXPECT_EQ(ClickOf(RadioButton::rbtx), Event::rbtxClick);
  EXPECT_EQ(ClickOf(RadioButton::rbtj), Event::rbtjClick);
  EXPECT_EQ(ClickOf(RadioButton::rbth), Event::rbthClick);
}

TEST(RadioButtonAfter, StepsInTheOrderOnTheScreenAndWrapsAround) {
  struct Row {
    RadioButton from;
    ArrowKey key;
    RadioButton to;
  };
  using enum RadioButton;
  // Right and Down step forward through rbtx, rbtj, rbth; Left and Up step back. Past either end
  // the step wraps, so Down from rbth gives rbtx and Left from rbtx gives rbth.
  for (const Row& row : {
           Row{rbtx, ArrowKey::Right, rbtj}, Row{rbtx, ArrowKey::Down, rbtj},
           Row{rbtj, ArrowKey::Right, rbth}, Row{rbth, ArrowKey::Down, rbtx},
           Row{rbtx, ArrowKey::Left, rbth}, Row{rbtx, ArrowKey::Up, rbth},
           Row{rbth, ArrowKey::Left, rbtj}, Row{rbtj, ArrowKey::Up, rbtx},
       }) {
    EXPECT_EQ(RadioButtonAfter(row.from, row.key), row.to)
        << Name(row.from) << " " << static_cast<int>(row.key);
  }
}

}  // namespace
}  // namespace logic
