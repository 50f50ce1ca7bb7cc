// Number texts: what TextToNumber accepts and the double a caller stores,
// what NumberToText shows, and the separator in both directions.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "calc/numeric.h"
#include "calc/tests/foreign_modes.h"
#include "logic/number_text.h"

namespace logic {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The bit pattern of an extended value: sign and biased exponent, significand.
std::string Hex(calc::Ext x) {
  std::uint16_t se;
  std::uint64_t m;
#if SECTION_EXTENDED_X87
  std::memcpy(&m, &x, sizeof m);
  std::memcpy(&se, reinterpret_cast<const unsigned char*>(&x) + sizeof m, sizeof se);
#else
  se = x.SignAndExponent();
  m = x.Significand();
#endif
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", se, static_cast<unsigned long long>(m));
  return text;
}

// The double a caller stores for the text, or +-inf when storing overflows.
double Stored(std::string_view text, char32_t decimalPoint = U'.') {
  try {
    return calc::Store(TextToNumber(text, decimalPoint));
  } catch (const calc::Overflow&) {
    return kInf;
  }
}

struct ReadCase {
  const char* text;
  double value;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class TextToNumberAccepts : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextToNumberAccepts, TheText) {
  const ReadCase& c = GetParam();
  const double value = Stored(c.text);
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(std::signbit(value), std::signbit(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, TextToNumberAccepts,
    ::testing::Values(ReadCase{"12.5", 12.5}, ReadCase{" 12.5 ", 12.5}, ReadCase{"+12.5", 12.5},
                      ReadCase{"007", 7}, ReadCase{".5", 0.5}, ReadCase{"5.", 5},
                      ReadCase{".", 0}, ReadCase{".e5", 0}, ReadCase{"-0", -0.0},
                      ReadCase{"-.", -0.0}, ReadCase{"1e3", 1000}, ReadCase{"1E+3", 1000},
                      ReadCase{"1e0003", 1000}, ReadCase{"2.5e-3", 0.0025}, ReadCase{"1e", 1},
                      ReadCase{"1E+", 1}, ReadCase{"1e-", 1}, ReadCase{"1e308", 1e308},
                      ReadCase{"1e400", kInf}, ReadCase{"1e0500", kInf}, ReadCase{"1e4932", kInf},
                      ReadCase{"1e-400", 0}, ReadCase{"1e-4999", 0},
                      ReadCase{"   -1.5e+2   ", -150},
                      // More than 19 digits: m is rounded in the extended format.
                      ReadCase{"12345678901234567890123", 1.2345678901234568e22},
                      ReadCase{"0.000000000000000000000000000001", 1e-30},
                      ReadCase{"4.9406564584124654e-324", 0x0.0000000000001p-1022},
                      ReadCase{"1.7976931348623157e308", 0x1.fffffffffffffp+1023}));

// The fault flags that an overflow, an invalid operation or a division by
// zero would leave set; WebAssembly has no floating-point flags at all.
int FaultFlags() {
#if defined(FE_OVERFLOW) && defined(FE_INVALID) && defined(FE_DIVBYZERO)
  return std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
#else
  return 0;
#endif
}

class TextToNumberRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(TextToNumberRejects, TheText) {
  const std::string text = GetParam();
  try {
    TextToNumber(text, U'.');
    FAIL() << "accepted";
  } catch (const NumberTextError& failure) {
    EXPECT_EQ(failure.what(), "'" + text + "' is not a valid floating point value");
    EXPECT_EQ(failure.Text(), text);
  }
  // The conversion's own overflow leaves no flag behind.
  EXPECT_EQ(FaultFlags(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, TextToNumberRejects,
    ::testing::Values("", " ", "+", "-", "e5", "- 5", "1 000", "1,5", "1.5.2", "0x10", "INF", "NAN",
                      "1e5000", "1e4999", "2e4932", "\t1", "1\t", "\xEF\xBC\x91" /* full-width 1 */,
                      "1\xE3\x80\x80" /* full-width space */, "1e+-3", "++1", "1e 3", "%s%d",
                      " 1,5"));

TEST(TextToNumber, ExponentDigitsStopAt500) {
  // The exponent is read while it is below 500: up to 4999 is read, and the
  // next digit is left over.
  EXPECT_NO_THROW(TextToNumber("0e4999", U'.'));
  EXPECT_THROW(TextToNumber("0e5000", U'.'), NumberTextError);
  EXPECT_NO_THROW(TextToNumber("1e-4999", U'.'));
  EXPECT_THROW(TextToNumber("1e-49990", U'.'), NumberTextError);
  EXPECT_EQ(Stored("1e00000000000000000003"), 1000);
}

TEST(TextToNumber, DigitsBeyondTheExtendedRangeAreInvalid) {
  // m itself overflows, whatever the exponent would bring afterwards.
  const std::string manyDigits(4940, '9');
  EXPECT_THROW(TextToNumber(manyDigits + "e-4999", U'.'), NumberTextError);
  EXPECT_THROW(TextToNumber("1." + std::string(4940, '0'), U'.'), NumberTextError);
  // Rejected for its syntax after its digits overflowed: no flag is left.
  for (const std::string& text : {std::string(4933, '9') + "x", std::string(4933, '9') + "e5000"}) {
    EXPECT_THROW(TextToNumber(text, U'.'), NumberTextError);
    EXPECT_EQ(FaultFlags(), 0);
  }
  // Leading zeros do not count, and far below the range there is 0.
  EXPECT_EQ(Stored(std::string(6000, '0') + "1"), 1);
  EXPECT_EQ(Stored("0." + std::string(6000, '0') + "1"), 0);
}

TEST(TextToNumber, ValuesNearTheExtendedLimit) {
  EXPECT_EQ(Hex(TextToNumber("1e4932", U'.')), "7FFE:D72CB2A95C7EF6CD");  // 1e4932L
  const calc::Ext nearLimit = TextToNumber("-1.18e4932", U'.');
  EXPECT_FALSE(calc::IsInf(nearLimit) || calc::IsNaN(nearLimit));
  EXPECT_THROW(TextToNumber("-1.19e4932", U'.'), NumberTextError);
  EXPECT_EQ(Hex(TextToNumber("1e-4950", U'.')), "0000:0000000000000003");  // 1e-4950L, subnormal
}

TEST(TextToNumber, ScalesInThreeRoundedSteps) {
  // 10^-340 is reached as /10^20, /10^320: two roundings, as the x87 unit
  // gives 123456789.0L / 1e20L / 1e320L.
  EXPECT_EQ(Hex(TextToNumber("123456789e-340", U'.')), "3BB0:ABB73C401742FDDB");
  // 123456789.0L * 1e8L * 1e480L * 1e512L.
  EXPECT_EQ(Hex(TextToNumber("123456789e1000", U'.')), "4D13:E006CB116060893A");
}

// The decimal constants of the formulas are held as bit patterns. A decimal
// of a few digits is read as one correctly rounded division (63 / 10^2), so
// these are the extended values nearest them, on every backend.
TEST(TextToNumber, GivesTheBitsOfTheFormulaConstants) {
  EXPECT_EQ(Hex(TextToNumber("0.63", U'.')), "3FFE:A147AE147AE147AE");
  EXPECT_EQ(Hex(TextToNumber("0.052", U'.')), "3FFA:D4FDF3B645A1CAC1");
  EXPECT_EQ(Hex(TextToNumber("3.1415926", U'.')), "4000:C90FDA6896C24EC5");
  EXPECT_EQ(Hex(TextToNumber("0.00686", U'.')), "3FF7:E0C9D9D3458CD20B");
  EXPECT_EQ(Hex(TextToNumber("0.2122", U'.')), "3FFC:D94AF4F0D844D014");
}

TEST(NumberTextError, ShortMessageQuotesTheFirstCharactersOfALongText) {
  const std::string after = "' is not a valid floating point value";
  struct Case {
    const char* name;
    std::string text;
    std::string shortMessage;
  };
  const Case cases[] = {
      {"short", "1,5", "'1,5" + after},
      {"empty", "", "'" + after},
      {"40 characters", std::string(40, 'x'), "'" + std::string(40, 'x') + after},
      {"10,000 characters", std::string(10000, 'x'), "'" + std::string(40, 'x') + "…" + after},
      // Characters, not bytes: 41 of two bytes each, cut after the 40th.
      {"beyond ASCII", [] {
         std::string text;
         for (int k = 0; k < 41; ++k) text += "é";
         return text;
       }(),
       [&after] {
         std::string text = "'";
         for (int k = 0; k < 40; ++k) text += "é";
         return text + "…" + after;
       }()},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberTextError(c.text).ShortMessage(), c.shortMessage) << c.name;
}

TEST(TextToNumberOrZero, EmptyIsZeroAndBlanksAreNot) {
  EXPECT_EQ(calc::Store(TextToNumberOrZero("", U'.')), 0);
  EXPECT_FALSE(std::signbit(calc::ToDouble(TextToNumberOrZero("", U'.'))));
  EXPECT_THROW(TextToNumberOrZero(" ", U'.'), NumberTextError);
  EXPECT_EQ(calc::Store(TextToNumberOrZero("2.5", U'.')), 2.5);
  EXPECT_THROW(TextToNumberOrZero("x", U'.'), NumberTextError);
}

struct ShowCase {
  const char* name;
  double value;
  const char* text;
};

void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

class NumberToTextShows : public ::testing::TestWithParam<ShowCase> {};

TEST_P(NumberToTextShows, TheValue) {
  EXPECT_EQ(NumberToText(GetParam().value, U'.'), GetParam().text);
  // The same text without allocating.
  EXPECT_EQ(WriteNumberText(GetParam().value, U'.').View(), GetParam().text);
}

const ShowCase kShowCases[] = {
        ShowCase{"Zero", 0, "0"}, ShowCase{"NegativeZero", -0.0, "0"}, ShowCase{"One", 1, "1"},
        ShowCase{"Negative", -2.5, "-2.5"}, ShowCase{"Integer", 250, "250"},
        ShowCase{"Tenth", 0.1, "0.1"}, ShowCase{"SumInDoubles", 0.30000000000000004, "0.3"},
        ShowCase{"Third", 1.0 / 3, "0.333333333333333"},
        ShowCase{"TwoThirds", 2.0 / 3, "0.666666666666667"},
        ShowCase{"JustBelowPoint15", 0.15, "0.15"},
        ShowCase{"Rounded", 123456.78901234567, "123456.789012346"},
        ShowCase{"FifteenDigits", 123456789012345, "123456789012345"},
        ShowCase{"CarryIntoNewDigit", 99999999999999.984375, "100000000000000"},
        ShowCase{"CarryInto1E15", 999999999999999.875, "1E15"}, ShowCase{"1E15", 1e15, "1E15"},
        ShowCase{"SixteenDigits", 1234567890123456, "1.23456789012346E15"},
        ShowCase{"TwoTo53", 9007199254740992, "9.00719925474099E15"},
        ShowCase{"1E21", 1e21, "1E21"}, ShowCase{"1E100", 1e100, "1E100"},
        ShowCase{"Thousandth", 0.001, "0.001"}, ShowCase{"TenThousandth", 0.0001, "0.0001"},
        ShowCase{"SmallFixed", 0.00012345, "0.00012345"},
        ShowCase{"NegativeSmallFixed", -0.000123, "-0.000123"},
        ShowCase{"RoundsUpTo0001", 9.999999999999999e-5, "0.0001"},
        ShowCase{"SmallScientific", 9.5e-5, "9.5E-5"}, ShowCase{"1E-5", 1e-5, "1E-5"},
        ShowCase{"1.5E-7", 1.5e-7, "1.5E-7"},
        ShowCase{"LargestDouble", 0x1.fffffffffffffp+1023, "1.79769313486232E308"},
        ShowCase{"SmallestSubnormal", 0x0.0000000000001p-1022, "4.94065645841247E-324"},
        ShowCase{"LargestSubnormal", 0x0.fffffffffffffp-1022, "2.2250738585072E-308"},
        ShowCase{"Subnormal", 0x1p-1050, "8.28904605845809E-317"},
        ShowCase{"SubnormalTwoBits", 0x1.8p-1070, "1.18575755001899E-322"},
        ShowCase{"SmallestNormal", 0x1p-1022, "2.2250738585072E-308"},
        ShowCase{"HalfUpNotToEven", 207408288164816.5, "207408288164817"},
        // The scaled value ...499.49 rounds to ...499.5 in the extended
        // format, then to ...500, and the 16th digit 5 rounds up.
        ShowCase{"HalfJudgedOn18Digits", 40341792.30792965, "40341792.3079297"},
        ShowCase{"ResultOfASlab", 0.0083180792713958, "0.0083180792713958"},
        ShowCase{"NegativeTiny", -4.8572257327350599e-18, "-4.85722573273506E-18"},
};

INSTANTIATE_TEST_SUITE_P(Format, NumberToTextShows, ::testing::ValuesIn(kShowCases));

// Both conversions give the same texts and values under the floating-point
// modes that other code may leave behind, and give those modes back. Under
// denormals-are-zero a subnormal compares equal to 0, and would be shown as
// "0".
class NumberTextsUnderForeignModes : public ::testing::TestWithParam<calc::testing::ForeignModes> {};

TEST_P(NumberTextsUnderForeignModes, AreTheSameAndRestoreThem) {
  const calc::testing::ForeignModes& foreign = GetParam();
  for (const ShowCase& c : kShowCases) {
    calc::testing::LoadFloatingPointModes(foreign.modes);
    const NumberText text = WriteNumberText(c.value, U'.');
    const calc::FloatingPointModes after = calc::ReadFloatingPointModes();
    calc::PutNumericRulesInForce();
    EXPECT_EQ(text.View(), c.text) << c.name;
    EXPECT_TRUE(calc::testing::SameModes(after, foreign.modes)) << c.name;
  }
  for (const char* text : {"1e-320", "4.9406564584124654e-324", "2.2250738585072011e-308", "0.1",
                           "2.5e-3", "1e-4950", "123456789012345678901234567890", "1e4932"}) {
    const std::string inOrder = Hex(TextToNumber(text, U'.'));
    calc::testing::LoadFloatingPointModes(foreign.modes);
    const calc::Ext value = TextToNumber(text, U'.');
    const calc::FloatingPointModes after = calc::ReadFloatingPointModes();
    calc::PutNumericRulesInForce();
    EXPECT_EQ(Hex(value), inOrder) << text;
    EXPECT_TRUE(calc::testing::SameModes(after, foreign.modes)) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, NumberTextsUnderForeignModes,
                         ::testing::ValuesIn(calc::testing::ForeignModeTable()),
                         [](const auto& row) { return calc::testing::ForeignModesName(row.param); });

TEST(DecimalPoint, IsUsedForReadingAndShowing) {
  EXPECT_EQ(Stored("1,5", U','), 1.5);
  EXPECT_THROW(TextToNumber("1.5", U','), NumberTextError);
  EXPECT_EQ(NumberToText(0.5, U','), "0,5");
  EXPECT_EQ(NumberToText(1.5e-7, U','), "1,5E-7");
  // Any single character, ASCII or not.
  EXPECT_EQ(Stored("2\xD9\xAB" "25", U'\u066B'), 2.25);  // Arabic decimal separator
  EXPECT_EQ(NumberToText(2.25, U'\u066B'), "2\xD9\xAB" "25");
  EXPECT_EQ(NumberToText(-3.5, U'\U0001F4A1'), "-3\xF0\x9F\x92\xA1" "5");
  EXPECT_EQ(Stored("3\xF0\x9F\x92\xA1" "5", U'\U0001F4A1'), 3.5);
}

TEST(WriteNumberText, TheLongestTextsFitTheBound) {
  // A four-byte separator: the longest scientific and the longest fixed form.
  struct Longest {
    double value;
    const char* text;
  };
  for (const Longest& c : {Longest{-0x0.0000000000001p-1022, "-4\xF0\x9F\x92\xA1" "94065645841247E-324"},
                           Longest{-0.000123456789012345, "-0\xF0\x9F\x92\xA1" "000123456789012345"}}) {
    const NumberText text = WriteNumberText(c.value, U'\U0001F4A1');
    EXPECT_EQ(text.View(), c.text);
    EXPECT_LE(text.size(), NumberText::kMaxSize);
    // The writer behind it, with guard bytes after its room: nothing may be
    // written there.
    char buffer[NumberText::kRoom + 8];
    std::memset(buffer, '#', sizeof buffer);
    char* end = detail::WriteNumberTextInto(buffer, c.value, U'\U0001F4A1');
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(end - buffer)), c.text);
    EXPECT_EQ(std::string(buffer + NumberText::kRoom, 8), "########");
  }
}

TEST(DecimalPoint, FromTheLocalesTextIsOneCharacterOrAPoint) {
  EXPECT_EQ(DecimalPointFromText("."), U'.');
  EXPECT_EQ(DecimalPointFromText(","), U',');
  EXPECT_EQ(DecimalPointFromText("\xD9\xAB"), U'\u066B');
  EXPECT_EQ(DecimalPointFromText("\xE3\x80\x82"), U'\u3002');
  EXPECT_EQ(DecimalPointFromText(""), U'.');
  EXPECT_EQ(DecimalPointFromText(",,"), U'.');
  EXPECT_EQ(DecimalPointFromText("\xD9"), U'.');          // cut short
  EXPECT_EQ(DecimalPointFromText("\xC0\xAC"), U'.');      // overlong ","
  EXPECT_EQ(DecimalPointFromText("\xED\xA0\x80"), U'.');  // a surrogate
  EXPECT_EQ(DecimalPointText(U'\u066B'), "\xD9\xAB");
}

}  // namespace
}  // namespace logic
