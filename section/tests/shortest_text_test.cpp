// The shortest texts of the property sheet: the header's worked examples,
// the digits of every double against std::to_chars where the C++ library
// has it, and every text read back to its double.

#include "section/shortest_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace section {
namespace {

std::uint64_t BitsOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double FromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

struct Example {
  const char* name;
  double value;
  const char* text;
};

TEST(ShortestText, WritesTheWorkedExamples) {
  const Example examples[] = {
      {"a tenth", 0.1, "0.1"},
      {"exponent form when shorter", 1e-7, "1e-07"},
      {"a large power of ten", 1e21, "1e+21"},
      {"fixed form", 1234.5, "1234.5"},
      {"negative zero", -0.0, "-0"},
      {"zero", 0.0, "0"},
      {"the smallest subnormal", 0x1p-1074, "5e-324"},
      {"0.1 + 0.2", 0.30000000000000004, "0.30000000000000004"},
      {"an integer in full", 0x1p64, "18446744073709551616"},
      {"the largest double", std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {"the smallest normal", 0x1p-1022, "2.2250738585072014e-308"},
      {"2^53", 0x1p53, "9007199254740992"},
      {"a tie of the last digit, to even", 784212190961657.25, "784212190961657.2"},
      {"negative", -2.5, "-2.5"},
      {"ties of length prefer the fixed form", 1e15, "1e+15"},
      {"a hundred", 100.0, "100"},
  };
  for (const Example& example : examples)
    EXPECT_EQ(ShortestText(example.value), example.text) << example.name;
}

TEST(ShortestText, WritesTheDecimalPointGiven) {
  EXPECT_EQ(ShortestText(0.25, U','), "0,25");
  EXPECT_EQ(ShortestText(1e-7, U','), "1e-07");
  EXPECT_EQ(ShortestText(2.5, U'·'), "2\u00b75");
}

TEST(RoundedText, WritesTheDecimalPointGiven) {
  EXPECT_EQ(RoundedText(0.8 + 0.3, 15, U','), "1,1");
  EXPECT_EQ(RoundedText(2.5e-7, 15, U','), "2,5e-07");
  EXPECT_EQ(RoundedText(-0.1, 15, U'·'), "-0\u00b71");
}

// The header's examples, and the forms on either side of each change of
// form: toPrecision's fixed form from 1e-6 up to 10^digits.
TEST(PrecisionText, WritesExactlyTheDigitsAsked) {
  struct Written {
    double value;
    int digits;
    char32_t point;
    const char* text;
  };
  const Written examples[] = {
      {0.785398163397448, 6, U'.', "0.785398"},
      {0.5, 6, U'.', "0.500000"},
      {1.23456789e-7, 6, U'.', "1.23457E-7"},
      {1234567, 6, U'.', "1.23457E6"},
      {-0.0, 6, U'.', "0.00000"},
      {0, 1, U'.', "0"},
      {1e-6, 6, U'.', "0.00000100000"},
      {9.999995e-7, 6, U'.', "0.00000100000"},
      {123456, 6, U'.', "123456"},
      {999999.5, 6, U'.', "1.00000E6"},
      {-2.5, 3, U',', "-2,50"},
      {0.1 + 0.2, 17, U'.', "0.30000000000000004"},
      // From the shortest digits, "5": not the exact value's 4.94066E-324.
      {5e-324, 6, U'.', "5.00000E-324"},
      {1.7976931348623157e308, 6, U'.', "1.79769E308"},
      {std::numeric_limits<double>::infinity(), 6, U'.', "inf"},
      {std::numeric_limits<double>::quiet_NaN(), 6, U'.', "nan"},
  };
  for (const Written& e : examples) EXPECT_EQ(PrecisionText(e.value, e.digits, e.point), e.text) << e.text;
}

TEST(ShortestText, NamesWhatIsNoNumber) {
  EXPECT_EQ(ShortestText(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(ShortestText(-std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_EQ(ShortestText(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(RoundedText, KeepsTheSignificantDigitsAsked) {
  EXPECT_EQ(RoundedText(0.8 + 0.3, 15), "1.1");
  EXPECT_EQ(RoundedText(0.99999999999999999, 15), "1");
  EXPECT_EQ(RoundedText(1.0 / 3, 15), "0.333333333333333");
  EXPECT_EQ(RoundedText(2.0 / 3, 15), "0.666666666666667");
  EXPECT_EQ(RoundedText(9.9999999999999995e22, 15), "1e+23");
}

// Doubles of every magnitude: random bit patterns, and quotients of small
// integers (short decimals, where ties and the fixed form are common).
std::vector<double> Samples() {
  std::mt19937_64 random(20261218);
  std::vector<double> samples;
  while (samples.size() < 40000) {
    const double value = samples.size() % 2 == 0
                             ? FromBits(random())
                             : static_cast<double>(random() % 100000000) / static_cast<double>(1 + random() % 100000);
    if (std::isfinite(value)) samples.push_back(value);
  }
  return samples;
}

TEST(ShortestText, ReadsBackToTheSameDouble) {
  for (const double value : Samples()) {
    const std::string text = ShortestText(value);
    EXPECT_EQ(BitsOf(std::strtod(text.c_str(), nullptr)), BitsOf(value))
        << text;
  }
}

#if defined(__cpp_lib_to_chars)
// The same bytes as the C++ library's shortest std::to_chars (GCC's and
// mingw's libstdc++; emscripten's libc++ has none).
TEST(ShortestText, IsWhatToCharsWrites) {
  for (const double value : Samples()) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    ASSERT_EQ(ShortestText(value), std::string(text, end));
  }
}
#endif

}  // namespace
}  // namespace section
