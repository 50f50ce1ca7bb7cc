// Error reports: the period rule, and the guard that catches every failure.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "calc/numeric.h"
#include "logic/error_report.h"
#include "logic/number_text.h"
#include "logic/tests/fake_window.h"

namespace logic {
namespace {

// Sets the x87 unit to round to doubles, as a careless calculation might;
// the software format has no such setting.
void RoundToDoubles() {
#if SECTION_EXTENDED_X87
  // The setting lives in the x87 control word, so it outlasts this function and the exception
  // thrown afterwards, until other code loads the word again. The asm is volatile so that the
  // load, which has no output the compiler can see, is not dropped.
  std::uint16_t control;
  asm volatile("fnstcw %0" : "=m"(control));
  // Bits 8 and 9 select the precision: 11 is the 64-bit significand, 10 the 53-bit one of a
  // double. Only these two bits change, so 0x037F becomes 0x027F and the exception masks and the
  // rounding direction stay as they were.
  const std::uint16_t doubles = static_cast<std::uint16_t>((control & ~0x0300) | 0x0200);
  asm volatile("fldcw %0" : : "m"(doubles));
#endif
}

using testing::FakeErrorBox;

// The rule looks at the last byte and adds a period when it is greater than 0x2E. Space (0x20),
// quote (0x27) and minus (0x2D) lie below and stay as they are. The Chinese row ends in byte 0xA1,
// which counts as above only when bytes are compared unsigned.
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

TEST(FailureTextOf, GivesTheErrorBoxTextOfTheFailuresOfARun) {
  struct Row {
    const char* name;
    std::function<void()> calculation;
    std::optional<std::string> text;
  };
  // The literal is split because "\02" would be read as one octal escape. The explicit length 3
  // keeps the NUL, at which construction from a plain C string would stop.
  const std::string withNul("1\0" "2", 3);
  for (const Row& row : {
           Row{"completes", [] {}, std::nullopt},
           Row{"overflow", [] { throw calc::Overflow(); }, "Floating point overflow."},
           Row{"division by zero", [] { throw calc::DivisionByZero(); }, "Floating point division by zero."},
           Row{"invalid operation", [] { throw calc::InvalidOperation(); }, "Invalid floating point operation."},
           Row{"not a number", [] { throw NumberTextError("1,5"); },
               "'1,5' is not a valid floating point value."},
           // what() would end at the NUL; the text keeps every byte.
           Row{"a NUL in the text", [&] { throw NumberTextError(withNul); },
               "'" + withNul + "' is not a valid floating point value."},
       }) {
    EXPECT_EQ(FailureTextOf(row.calculation), row.text) << row.name;
  }
}

TEST(FailureTextOf, PutsTheArithmeticBackAndLetsOtherFailuresThrough) {
  // The fault is thrown after the precision change, so the calculation itself has no chance to
  // undo it; the repair has to come from FailureTextOf.
  const auto faulting = [] {
    // A calculation that left the arithmetic out of order, then faulted.
    RoundToDoubles();
    throw calc::InvalidOperation();
  };
  EXPECT_EQ(FailureTextOf(faulting), "Invalid floating point operation.");
  EXPECT_TRUE(calc::NumericRulesInForce());
  // Running out of memory is no failure of the calculation, so it passes through here.
  // EventGuard::Run, by contrast, reports it in a box.
  EXPECT_THROW(FailureTextOf([] { throw std::bad_alloc(); }), std::bad_alloc);
}

TEST(FailureOf, GivesTheBoxTextInPartsForDisplay) {
  // The message exactly as the user's text made it; for display the fixed
  // parts around the user's text, which is balanced (logic/bidi.h).
  struct Row {
    const char* name;
    std::function<void()> calculation;
    ErrorText text;
  };
  // It starts with the closing quote and already holds the final period, so a message is "'" +
  // text + rest.
  const std::string rest = "' is not a valid floating point value.";
  // These are the UTF-8 forms of U+202E (right-to-left override), U+202C (which closes an
  // override) and U+2069 (which closes an isolate).
  const std::string rlo = "\xE2\x80\xAE", pdf = "\xE2\x80\xAC", pdi = "\xE2\x81\xA9";
  // The message and the user's part are passed separately because balancing changes only the
  // latter. An unclosed override gets a closing U+202C, and a U+2069 with no isolate open is
  // dropped, while the message keeps the original bytes.
  const auto notANumber = [&](std::string message, std::string user) {
    return ErrorText{std::move(message), "'", std::move(user), rest, true};
  };
  // In the row whose text contains the rest, searching the message for the first closing phrase
  // would give "a" as the user's part. The expected split therefore has to come from the text the
  // error carries.
  for (const Row& row : {
           Row{"a number text", [] { throw NumberTextError("1,5"); }, notANumber("'1,5" + rest, "1,5")},
           Row{"empty", [] { throw NumberTextError(""); }, notANumber("'" + rest, "")},
           Row{"the rest inside the text", [&] { throw NumberTextError("a" + rest); },
               notANumber("'a" + rest + rest, "a" + rest)},
           Row{"an unclosed override", [&] { throw NumberTextError(rlo + "12"); },
               notANumber("'" + rlo + "12" + rest, rlo + "12" + pdf)},
           Row{"a stray isolate end", [&] { throw NumberTextError("x" + pdi + rlo + "abc"); },
               notANumber("'x" + pdi + rlo + "abc" + rest, "x" + rlo + "abc" + pdf)},
           Row{"an arithmetic fault", [] { throw calc::Overflow(); },
               ErrorText{"Floating point overflow.", "Floating point overflow.", "", "", false}},
       }) {
    const std::optional<ErrorText> text = FailureOf(row.calculation);
    // A fatal check, since the next line dereferences the optional.
    ASSERT_TRUE(text.has_value()) << row.name;
    EXPECT_EQ(*text, row.text) << row.name;
    // Without controls to balance, the parts make up the message.
    if (row.text.user.find('\xE2') == std::string::npos) {
      // For "1,5" the parts are "'", "1,5" and the rest. For an overflow the first part is the
      // whole message and the others are empty, so the sum holds there too.
      EXPECT_EQ(text->before + text->user + text->after, text->message) << row.name;
    }
  }
}

// The second exception text has no period but the expected one does, so the period rule applies on
// this path as well.
TEST(ErrorTextOf, SetsTheUserTextApartOnlyInANumberTextError) {
  EXPECT_EQ(ErrorTextOf(NumberTextError("7x")), ErrorText::NotANumber("7x"));
  EXPECT_EQ(ErrorTextOf(std::runtime_error("Disk full")), ErrorText::Plain("Disk full."));
}

// Each call after a throwing one is reached only if the guard let nothing out. The thrown int has
// no what(), hence the fixed text for it, and the last call completes and must add no box, which
// leaves four from five runs.
TEST(EventGuard, ReportsEveryFailureAndGoesOn) {
  FakeErrorBox box;
  EventGuard guard(box, "calc");
  guard.Run([] { throw calc::Overflow(); });
  guard.Run([] { throw std::bad_alloc(); });
  // The percent sign has to reach the box unchanged, which would fail if the message were used as
  // a format string.
  guard.Run([] { throw std::runtime_error("Disk 100% full"); });
  guard.Run([] { throw 42; });
  guard.Run([] {});
  // Fatal, because the lines below index the vector up to 3.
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
  // The text holds no direction controls, so balancing leaves the user's part equal to it, NUL
  // included.
  EXPECT_EQ(box.shown[0].parts.user, text);
}

TEST(EventGuard, PutsTheArithmeticBackAfterAFault) {
  FakeErrorBox box;
  EventGuard guard(box, "calc");
  guard.Run([] {
    // A handler that left the arithmetic out of order, then faulted.
    RoundToDoubles();
    throw calc::DivisionByZero();
  });
  // The handler's change would otherwise stay in force for the events that follow, whose extended
  // results would then be rounded to 53 bits.
  EXPECT_TRUE(calc::NumericRulesInForce());
}

// A box whose display itself fails, which puts a second exception inside the guard's handling of
// the first.
class ThrowingBox : public ErrorBox {
 public:
  void Show(const std::string&, const ErrorText&, Buttons, Icon) override {
    throw std::runtime_error("no display");
  }
};

TEST(EventGuard, SurvivesABoxThatCannotBeShown) {
  ThrowingBox box;
  EventGuard guard(box, "calc");
  // The overflow makes the guard call Show, which throws in turn. Run has to swallow that one too,
  // or it would reach the caller.
  EXPECT_NO_THROW(guard.Run([] { throw calc::Overflow(); }));
}

}  // namespace
}  // namespace logic
