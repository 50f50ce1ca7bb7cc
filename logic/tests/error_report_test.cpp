// Error reports: the period rule, and the guard that catches every failure.

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "calc/numeric.h"
#include "logic/error_report.h"
#include "logic/number_text.h"
#include "logic/tests/fake_window.h"

namespace logic {
namespace {

using testing::FakeErrorBox;

TEST(FailureText, AppendsAPeriodAfterCharactersAboveIt) {
  struct Row {
    const char* message;
    const char* shown;
  };
  for (const Row& row : {
           Row{"Floating point overflow", "Floating point overflow."},
           Row{"ends in a digit 7", "ends in a digit 7."},
           Row{"ends in a slash /", "ends in a slash /."},  // "/" is 0x2F, above "."
           Row{"ends in a space ", "ends in a space "},
           Row{"ends in a period.", "ends in a period."},
           Row{"ends in a quote'", "ends in a quote'"},
           Row{"ends in a minus -", "ends in a minus -"},
           Row{"ends in a tab\t", "ends in a tab\t"},
           Row{"'1 ' is not a valid floating point value", "'1 ' is not a valid floating point value."},
           Row{"ends in Chinese \xE8\xAE\xA1", "ends in Chinese \xE8\xAE\xA1."},
           Row{"", ""},
       }) {
    EXPECT_EQ(FailureText(row.message), row.shown) << row.message;
  }
}

TEST(EventGuard, ReportsEveryFailureAndGoesOn) {
  FakeErrorBox box;
  EventGuard guard(box, "calc");
  guard.Run([] { throw calc::Overflow(); });
  guard.Run([] { throw std::bad_alloc(); });
  guard.Run([] { throw std::runtime_error("Disk 100% full"); });
  guard.Run([] { throw 42; });
  guard.Run([] {});
  ASSERT_EQ(box.shown.size(), 4u);
  EXPECT_EQ(box.shown[0].text, "Floating point overflow.");
  EXPECT_EQ(box.shown[1].text, "std::bad_alloc.");
  EXPECT_EQ(box.shown[2].text, "Disk 100% full.");
  EXPECT_EQ(box.shown[3].text, "Unknown failure.");
  for (const auto& shown : box.shown) EXPECT_EQ(shown.caption, "calc");
}

TEST(EventGuard, ReportsTheWholeTextOfANumberTextError) {
  // A NUL inside the text would end what(); the message keeps every byte.
  FakeErrorBox box;
  EventGuard guard(box, "calc");
  const std::string text("1\0" "2", 3);
  guard.Run([&] { throw NumberTextError(text); });
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].text, "'" + text + "' is not a valid floating point value.");
}

TEST(EventGuard, PutsTheArithmeticBackAfterAFault) {
  FakeErrorBox box;
  EventGuard guard(box, "calc");
  guard.Run([] {
#if SECTION_EXTENDED_X87
    // A handler that left the x87 unit rounding to doubles, then faulted.
    std::uint16_t control;
    asm volatile("fnstcw %0" : "=m"(control));
    const std::uint16_t doubles = static_cast<std::uint16_t>((control & ~0x0300) | 0x0200);
    asm volatile("fldcw %0" : : "m"(doubles));
#endif
    throw calc::DivisionByZero();
  });
  EXPECT_TRUE(calc::NumericRulesInForce());
}

class ThrowingBox : public ErrorBox {
 public:
  void Show(const std::string&, const std::string&, Buttons, Icon) override {
    throw std::runtime_error("no display");
  }
};

TEST(EventGuard, SurvivesABoxThatCannotBeShown) {
  ThrowingBox box;
  EventGuard guard(box, "calc");
  EXPECT_NO_THROW(guard.Run([] { throw calc::Overflow(); }));
}

}  // namespace
}  // namespace logic
