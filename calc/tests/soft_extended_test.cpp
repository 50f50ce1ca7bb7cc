// The extended format in software (soft_extended.h): worked cases of the
// roundings that are easy to get wrong, the results of every operation on
// 10^5 operands of each distribution of extended_cases.h against the x87
// unit (x86-64 builds), and the hashes of those results as the x87 unit
// gave them, checked on every build with the software format alone (so
// also where there is no x87 unit: aarch64, WebAssembly).

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "calc/numeric.h"
#include "calc/soft_extended.h"
#include "calc/tests/extended_cases.h"
#include "calc/tests/x87_backend.h"

namespace calc::testing {

// An operation by its name, in the tests' names and messages (found by
// argument-dependent lookup in the operation's own namespace).
void PrintTo(Operation operation, std::ostream* os) {
  *os << kOperationNames[static_cast<std::size_t>(operation)];
}

namespace {

constexpr std::uint64_t kOperandsPerRow = 100000;

// The hash of the outcomes of each row (operation x distribution), 10^5
// operands from RowSeed, as the x87 unit gave them.
constexpr std::uint64_t kX87Hashes[kOperations.size()][kDistributions.size()] = {
#include "calc/tests/extended_hashes.inc"
};

std::string RowName(std::size_t operation, std::size_t distribution) {
  return std::string(kOperationNames[operation]) + "/" + std::string(kDistributionNames[distribution]);
}

std::string Hex(const ExtBits& b) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", b.se, static_cast<unsigned long long>(b.m));
  return text;
}

// ---- Worked cases ---------------------------------------------------------

SoftExtended S(std::uint16_t se, std::uint64_t m) { return SoftExtended::FromBits(se, m); }

struct ArithmeticCase {
  const char* name;
  char operation;
  ExtBits a, b, expected;
};

void PrintTo(const ArithmeticCase& c, std::ostream* os) { *os << c.name; }

ExtBits Bits(const SoftExtended& x) { return {x.SignAndExponent(), x.Significand()}; }

// a OPERATION b in either format. (Divisions by zero are among the cases:
// the sanitizer's check is off for the x87 unit's.)
template <class T>
__attribute__((no_sanitize("float-divide-by-zero"))) T Compute(char operation, T a, T b) {
  switch (operation) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    default:
      return a / b;
  }
}

constexpr std::uint64_t kOne = 0x8000000000000000;
constexpr std::uint64_t kOnes = 0xFFFFFFFFFFFFFFFF;

class SoftArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(SoftArithmetic, GivesTheRoundedResult) {
  const ArithmeticCase& c = GetParam();
  const SoftExtended result = Compute(c.operation, S(c.a.se, c.a.m), S(c.b.se, c.b.m));
  EXPECT_EQ(Hex(Bits(result)), Hex(c.expected));
#if SECTION_X87_AVAILABLE
  // The expectation is the x87 unit's.
  const long double x = Compute(c.operation, X87FromBits(c.a.se, c.a.m), X87FromBits(c.b.se, c.b.m));
  EXPECT_EQ(Hex(BitsOf<long double>(x)), Hex(c.expected));
  std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftArithmetic,
    ::testing::Values(
        // Zeros: (-0) + (-0) = -0, x - x = +0, (-0) - (+0) = -0.
        ArithmeticCase{"MinusZeroPlusMinusZero", '+', {0x8000, 0}, {0x8000, 0}, {0x8000, 0}},
        ArithmeticCase{"MinusZeroPlusZero", '+', {0x8000, 0}, {0x0000, 0}, {0x0000, 0}},
        ArithmeticCase{"MinusZeroMinusZero", '-', {0x8000, 0}, {0x0000, 0}, {0x8000, 0}},
        ArithmeticCase{"XMinusX", '-', {0xC005, 0xC90FDA6896C24EC5}, {0xC005, 0xC90FDA6896C24EC5}, {0x0000, 0}},
        ArithmeticCase{"MinusZeroTimesOne", '*', {0x8000, 0}, {0x3FFF, kOne}, {0x8000, 0}},
        // One third: 0xAAAA...AB, rounded up.
        ArithmeticCase{"OneThird", '/', {0x3FFF, kOne}, {0x4000, 0xC000000000000000}, {0x3FFD, 0xAAAAAAAAAAAAAAAB}},
        // 1.11...1 + 1 unit of the last place carries into the exponent.
        ArithmeticCase{"CarryIntoTheExponent", '+', {0x3FFF, kOnes}, {0x3FC0, kOne}, {0x4000, kOne}},
        // 1.11...1 + half a unit: a tie, to the even 2.
        ArithmeticCase{"TieCarriesToEven", '+', {0x3FFF, kOnes}, {0x3FBF, kOne}, {0x4000, kOne}},
        // 1 + half a unit: a tie, to the even 1; a little more rounds up.
        ArithmeticCase{"TieStaysEven", '+', {0x3FFF, kOne}, {0x3FBF, kOne}, {0x3FFF, kOne}},
        ArithmeticCase{"AboveTheTie", '+', {0x3FFF, kOne}, {0x3FBF, kOne | 1}, {0x3FFF, kOne | 1}},
        // 2 - (half a unit of 1 and a little): the sticky bit far below
        // decides; without it, a tie to the even 2.
        ArithmeticCase{"StickyBitFarBelow", '-', {0x4000, kOne}, {0x3FBF, kOne | 1}, {0x3FFF, kOnes}},
        // The largest subnormal and the smallest add to the smallest normal.
        ArithmeticCase{"LargestSubnormalUp", '+', {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x0000, 1}, {0x0001, kOne}},
        // Half the smallest subnormal rounds to 0 (even), three halves to 2.
        ArithmeticCase{"HalfTheSmallestSubnormal", '*', {0x0000, 1}, {0x3FFE, kOne}, {0x0000, 0}},
        ArithmeticCase{"ThreeHalvesOfTheSmallest", '*', {0x0000, 3}, {0x3FFE, kOne}, {0x0000, 2}},
        // 7 units of the smallest subnormal times 0.5 * (1 - 2^-64): 3.5
        // units less a little, which rounds to 3.
        ArithmeticCase{"SubnormalProductBelowATie", '*', {0x0000, 7}, {0x3FFD, kOnes}, {0x0000, 3}},
        // A product among the subnormals, rounded once at its own precision;
        // rounded to 64 significant bits first and then denormalized, it
        // would end one unit higher.
        ArithmeticCase{"SubnormalProductRoundedOnce", '*', {0x800F, 0xA49D6341A58ADB48}, {0x3FEF, 0xF975999B26F0B3EF},
                       {0x8000, 0x50345A1F85D61835}},
        // Beyond the largest finite value: infinity.
        ArithmeticCase{"OverflowToInfinity", '*', {0x7FFE, kOnes}, {0x4000, kOne}, {0x7FFF, kOne}},
        ArithmeticCase{"LargestStaysFinite", '+', {0x7FFE, kOnes}, {0x7FBD, kOnes}, {0x7FFE, kOnes}},
        // Division needs the remainder: 1 / (1 + 2^-63) = 1 - 2^-63 + 2^-126 - ...,
        // a little above a value of the format; (1 - 2^-64) / (1 - 2^-63)
        // lies a little above the tie 1 + 2^-64 and rounds up.
        ArithmeticCase{"QuotientAboveAValue", '/', {0x3FFF, kOne}, {0x3FFF, kOne | 1}, {0x3FFE, 0xFFFFFFFFFFFFFFFE}},
        ArithmeticCase{"QuotientAboveATie", '/', {0x3FFE, kOnes}, {0x3FFE, 0xFFFFFFFFFFFFFFFE}, {0x3FFF, kOne | 1}},
        ArithmeticCase{"ZeroByZero", '/', {0x0000, 0}, {0x8000, 0}, {0xFFFF, 0xC000000000000000}},
        ArithmeticCase{"OneByMinusZero", '/', {0x3FFF, kOne}, {0x8000, 0}, {0xFFFF, kOne}},
        ArithmeticCase{"InfinityMinusInfinity", '-', {0x7FFF, kOne}, {0x7FFF, kOne}, {0xFFFF, 0xC000000000000000}}),
    [](const auto& row) { return std::string(row.param.name); });

struct ToDoubleCase {
  const char* name;
  ExtBits value;
  std::uint64_t expected;  // the double's bits
  bool overflow;
};

void PrintTo(const ToDoubleCase& c, std::ostream* os) { *os << c.name; }

class SoftToDouble : public ::testing::TestWithParam<ToDoubleCase> {};

TEST_P(SoftToDouble, RoundsToNearestEven) {
  const ToDoubleCase& c = GetParam();
  bool overflow = false;
  const double d = ToDouble(S(c.value.se, c.value.m), overflow);
  EXPECT_EQ(BitCast<std::uint64_t>(d), c.expected);
  EXPECT_EQ(overflow, c.overflow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftToDouble,
    ::testing::Values(
        ToDoubleCase{"Largest", {0x43FE, 0xFFFFFFFFFFFFF800}, 0x7FEFFFFFFFFFFFFF, false},
        ToDoubleCase{"JustBelowTheFirstOverflow", {0x43FE, 0xFFFFFFFFFFFFFBFF}, 0x7FEFFFFFFFFFFFFF, false},
        // 2^1024 - 2^970, the midpoint: the tie goes to the even 2^1024.
        ToDoubleCase{"FirstOverflow", {0x43FE, 0xFFFFFFFFFFFFFC00}, 0x7FF0000000000000, true},
        ToDoubleCase{"MinusFirstOverflow", {0xC3FE, 0xFFFFFFFFFFFFFC00}, 0xFFF0000000000000, true},
        ToDoubleCase{"InfinityIsNoOverflow", {0x7FFF, kOne}, 0x7FF0000000000000, false},
        // 2^-1075 exactly: half the smallest subnormal, to the even 0.
        ToDoubleCase{"HalfTheSmallestSubnormal", {0x3BCC, kOne}, 0x0000000000000000, false},
        ToDoubleCase{"AboveHalfTheSmallest", {0x3BCC, kOne | 1}, 0x0000000000000001, false},
        ToDoubleCase{"MinusHalfTheSmallest", {0xBBCC, kOne}, 0x8000000000000000, false},
        // 3 * 2^-1075: a tie between 1 and 2 units, to the even 2.
        ToDoubleCase{"SubnormalTieToEven", {0x3BCD, 0xC000000000000000}, 0x0000000000000002, false},
        // Just below 2^-1022, rounded up into the smallest normal double.
        ToDoubleCase{"IntoTheSmallestNormal", {0x3C00, kOnes}, 0x0010000000000000, false},
        ToDoubleCase{"TieAtTheLastBit", {0x3FFF, 0x8000000000000400}, 0x3FF0000000000000, false},
        ToDoubleCase{"TieAtTheLastBitOdd", {0x3FFF, 0x8000000000000C00}, 0x3FF0000000000002, false},
        ToDoubleCase{"CarryIntoTheExponent", {0x3FFF, kOnes}, 0x4000000000000000, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SoftConversions, AreExact) {
  EXPECT_EQ(Hex(Bits(SoftExtended(0.1))), "3FFB:CCCCCCCCCCCCD000");
  EXPECT_EQ(Hex(Bits(SoftExtended(-0.0))), "8000:0000000000000000");
  EXPECT_EQ(Hex(Bits(SoftExtended(0x1p-1074))), "3BCD:8000000000000000");
  EXPECT_EQ(Hex(Bits(SoftExtended(INT64_MIN))), "C03E:8000000000000000");
  EXPECT_EQ(Hex(Bits(SoftExtended(UINT64_MAX))), "403E:FFFFFFFFFFFFFFFF");
  EXPECT_EQ(Hex(Bits(SoftExtended(12))), "4002:C000000000000000");
  EXPECT_EQ(RoundToInteger(SoftExtended(2.5)), 2);
  EXPECT_EQ(RoundToInteger(SoftExtended(-3.5)), -4);
  EXPECT_EQ(RoundToInteger(SoftExtended(0.5)), 0);
  EXPECT_EQ(RoundToInteger(S(0x3FFE, kOne | 1)), 1);
  EXPECT_EQ(RoundToInteger(SoftExtended(0x1p63)), INT64_MIN);
  EXPECT_EQ(RoundToInteger(SoftExtended(-0x1p63)), INT64_MIN);
  EXPECT_TRUE(SoftExtended(-0.0) == SoftExtended(0.0));
  EXPECT_FALSE(S(0x7FFF, 0xC000000000000000) == S(0x7FFF, 0xC000000000000000));
}

// ---- Against the x87 unit, and the hashes ------------------------------

// Each row's outcomes hashed with the software format alone: the same
// operands from the same seed on every processor, so the same hashes.
TEST(SoftExtendedHashes, AreThoseOfTheX87Unit) {
  std::string table;
  int differing = 0;
  for (std::size_t o = 0; o < kOperations.size(); ++o) {
    table += "    {";
    for (std::size_t d = 0; d < kDistributions.size(); ++d) {
      SplitMix64 rng(RowSeed(o, d));
      OutcomeHash hash;
      for (std::uint64_t k = 0; k < kOperandsPerRow; ++k) {
        const Operands operands = Draw(kDistributions[d], rng);
        hash.Add(ApplySoft(kOperations[o], operands));
      }
      char entry[32];
      std::snprintf(entry, sizeof entry, "0x%016llX,", static_cast<unsigned long long>(hash.Value()));
      table += entry;
      if (hash.Value() != kX87Hashes[o][d]) {
        ++differing;
        ADD_FAILURE() << RowName(o, d) << ": hash " << entry;
      }
    }
    table += "},\n";
  }
  if (differing != 0) std::printf("The hashes of this run:\n%s", table.c_str());
}

#if SECTION_X87_AVAILABLE
class SoftAgainstX87 : public ::testing::TestWithParam<Operation> {
 protected:
  void TearDown() override { PutNumericRulesInForce(); }
};

// Every operation on 10^5 operands of every distribution: the software
// format gives the x87 unit's bits (NaNs included) and overflow reports.
TEST_P(SoftAgainstX87, GivesTheSameBits) {
  PutNumericRulesInForce();
  const auto o = static_cast<std::size_t>(GetParam());
  std::string table;
  for (std::size_t d = 0; d < kDistributions.size(); ++d) {
    SplitMix64 rng(RowSeed(o, d));
    OutcomeHash hash;
    int shown = 0;
    for (std::uint64_t k = 0; k < kOperandsPerRow; ++k) {
      const Operands operands = Draw(kDistributions[d], rng);
      const Outcome soft = ApplySoft(kOperations[o], operands);
      const Outcome x87 = ApplyX87(kOperations[o], operands);
      hash.Add(x87);
      if (!(soft == x87) && shown++ < 5)
        ADD_FAILURE() << RowName(o, d) << " operand " << k << ": a = " << Hex(operands.a)
                      << ", b = " << Hex(operands.b) << ", word = " << Hex({0, operands.word})
                      << ": software " << Hex(soft) << ", x87 " << Hex(x87);
    }
    EXPECT_EQ(hash.Value(), kX87Hashes[o][d]) << RowName(o, d) << ": the recorded hash is not the x87 unit's";
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftAgainstX87, ::testing::ValuesIn(kOperations),
                         [](const auto& row) {
                           return std::string(kOperationNames[static_cast<std::size_t>(row.param)]);
                         });
#endif

}  // namespace
}  // namespace calc::testing
