// The numeric rules: the extended format, the faults of division and of
// storing, and the state the processor is left in.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

#include "calc/numeric.h"
#include "calc/sections.h"
#include "calc/tests/foreign_modes.h"

namespace calc {
namespace {

#if SECTION_EXTENDED_X87
std::uint16_t X87ControlWord() {
  std::uint16_t control;
  asm volatile("fnstcw %0" : "=m"(control));
  return control;
}
void LoadX87ControlWord(std::uint16_t control) { asm volatile("fldcw %0" : : "m"(control)); }

TEST(NumericRules, AreInForceAndComeBackAfterAReset) {
  PutNumericRulesInForce();
  EXPECT_TRUE(NumericRulesInForce());
  // Round to the 53-bit significand, as some platforms do by default...
  LoadX87ControlWord(static_cast<std::uint16_t>((X87ControlWord() & ~0x0300) | 0x0200));
  EXPECT_FALSE(NumericRulesInForce());
  // ...and the reset brings the 64-bit significand back.
  PutNumericRulesInForce();
  EXPECT_TRUE(NumericRulesInForce());
  EXPECT_EQ(X87ControlWord(), 0x037F);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
  // SSE flushing subnormals to zero is out of order too.
  const unsigned mxcsr = _mm_getcsr();
  _mm_setcsr(mxcsr | 0x8040);
  EXPECT_FALSE(NumericRulesInForce());
  PutNumericRulesInForce();
  EXPECT_EQ(_mm_getcsr(), 0x1F80u);
}

#endif

// Out of order under every foreign row but the first, in order again after
// the reset; on every build, the software format's included, since the
// double code around it runs on the processor's own unit.
TEST(NumericRules, AreOutOfOrderUnderForeignModesUntilAReset) {
  for (const testing::ForeignModes& row : testing::ForeignModeTable()) {
    testing::LoadFloatingPointModes(row.modes);
    const bool inForce = NumericRulesInForce();
    PutNumericRulesInForce();
    EXPECT_EQ(inForce, std::string(row.name) == "InForce") << row.name;
    EXPECT_TRUE(NumericRulesInForce()) << row.name;
  }
}

// A family's calculation puts the modes it needs in force for its own length
// when something outside changed them, and gives the outside setting back.
class FamilyUnderForeignModes : public ::testing::TestWithParam<testing::ForeignModes> {};

TEST_P(FamilyUnderForeignModes, ComputesTheSameBitsAndRestoresThem) {
  // The texts of the cases below, as doubles.
  class Reader final : public NumberReader {
   public:
    Ext Read(std::string_view text) const override {
      if (text == "0.5") return 0.5;
      if (text == "0.25") return 0.25;
      if (text == "1e-320") return 0x0.00000000007e8p-1022;  // a subnormal, 1e-320 to 17 digits
      return text == "1" ? 1 : 0;
    }
  } reader;
  const testing::ForeignModes& foreign = GetParam();

  // A rectangle of webs alone: IT = 0.028609374999999999 in the extended
  // format, 0.028609375000000003 with a 53-bit significand.
  SectionStore rectangle;
  testing::LoadFloatingPointModes(foreign.modes);
  CalcRectTBox(rectangle, {"0", "0", "0", "0", "0.5", "0", "1"}, reader);
  const FloatingPointModes afterRectangle = ReadFloatingPointModes();

  // A box whose bottom slab is a subnormal 1e-320 wide: nonzero, so the
  // closed formula, which divides by HX = 0. Read as zero, BX would take the
  // open formula and give numbers.
  SectionStore box;
  testing::LoadFloatingPointModes(foreign.modes);
  bool divisionByZero = false;
  try {
    CalcRectTBox(box, {"1", "0.25", "1e-320", "0", "0.5", "0.5", "1"}, reader);
  } catch (const DivisionByZero&) {
    divisionByZero = true;
  }
  const FloatingPointModes afterBox = ReadFloatingPointModes();
  PutNumericRulesInForce();

  EXPECT_EQ(rectangle.IT, 0x1.d4bc6a7ef9db2p-6);  // 0.028609374999999999
  EXPECT_TRUE(divisionByZero);
  EXPECT_EQ(box.BX, 0x0.00000000007e8p-1022);
  EXPECT_TRUE(testing::SameModes(afterRectangle, foreign.modes));
  EXPECT_TRUE(testing::SameModes(afterBox, foreign.modes));
}

INSTANTIATE_TEST_SUITE_P(Modes, FamilyUnderForeignModes, ::testing::ValuesIn(testing::ForeignModeTable()),
                         [](const auto& row) { return testing::ForeignModesName(row.param); });

// A scope inside another neither reads nor changes the modes: the outer
// one puts them in order for its whole length and alone gives the foreign
// ones back, at its end; the next scope (left by an exception too) checks
// them again.
TEST(NumericRulesScope, OnlyTheOutermostGivesTheForeignModesBack) {
  for (const testing::ForeignModes& row : testing::ForeignModeTable()) {
    testing::LoadFloatingPointModes(row.modes);
    bool inOrderAfterInner = false;
    try {
      const NumericRulesScope outer;
      { const NumericRulesScope inner; }
      inOrderAfterInner = NumericRulesInForce();
      const NumericRulesScope again;
      throw Overflow();
    } catch (const Overflow&) {
    }
    const FloatingPointModes after = ReadFloatingPointModes();
    bool inOrderInNext = false;
    {
      const NumericRulesScope next;
      inOrderInNext = NumericRulesInForce();
    }
    PutNumericRulesInForce();
    EXPECT_TRUE(inOrderAfterInner) << row.name;
    EXPECT_TRUE(testing::SameModes(after, row.modes)) << row.name;
    EXPECT_TRUE(inOrderInNext) << row.name;
  }
}

TEST(NumericRules, ExtendedPrecisionChangesTheLastBit) {
  // The torsion coefficient of a 0.5 x 1 rectangle, (1 - 0.63*t/b +
  // 0.052*q^5)/3: in the extended format with the extended constants it
  // rounds to 0.228875, in plain doubles one bit higher, and the section's
  // IT = K*b*t^3 with it.
  EXPECT_EQ(TorsionK(0.5, 1), 0x1.d4bc6a7ef9db2p-3);  // 0.228875
  volatile double t = 0.5, b = 1;
  const double q = t / b;
  const double inDoubles = (1 - 0.63 * t / b + 0.052 * q * q * q * q * q) / 3;
  EXPECT_EQ(inDoubles, 0x1.d4bc6a7ef9db3p-3);  // 0.22887500000000002
}

#if SECTION_X87_AVAILABLE
// The constants of the formulas, as bit patterns, are the extended values
// nearest their decimals (the compiler's long double literals), not the
// nearest doubles.
TEST(NumericRules, ConstantBitsAreTheNearestExtendedValues) {
  EXPECT_EQ(X87FromBits(0x3FFE, 0xA147AE147AE147AE), 0.63L);
  EXPECT_EQ(X87FromBits(0x3FFA, 0xD4FDF3B645A1CAC1), 0.052L);
  EXPECT_EQ(X87FromBits(0x4000, 0xC90FDA6896C24EC5), 3.1415926L);
  EXPECT_EQ(X87FromBits(0x3FF7, 0xE0C9D9D3458CD20B), 0.00686L);
  EXPECT_EQ(X87FromBits(0x3FFC, 0xD94AF4F0D844D014), 0.2122L);
  EXPECT_NE(X87FromBits(0x3FFE, 0xA147AE147AE147AE), static_cast<long double>(0.63));
  EXPECT_EQ(X87FromBits(0x43FE, 0xFFFFFFFFFFFFFC00), 0x1.fffffffffffff8p+1023L);
}
#endif

TEST(Divide, ZeroDivisorsFaultByTheirDividend) {
  EXPECT_TRUE(Divide(1, 4) == 0.25);
  EXPECT_THROW(Divide(1, 0), DivisionByZero);
  EXPECT_THROW(Divide(-1, -0.0), DivisionByZero);
  EXPECT_THROW(Divide(0, 0), InvalidOperation);
  EXPECT_THROW(Divide(-0.0, 0), InvalidOperation);
  // Underflow and denormals pass.
  EXPECT_EQ(Store(Divide(std::numeric_limits<double>::denorm_min(), 4)), 0);
}

TEST(Store, RoundsToDoubleAndOverflowsOnlyBeyondTheLargest) {
  const Ext largest = std::numeric_limits<double>::max();
  EXPECT_EQ(Store(largest), std::numeric_limits<double>::max());
  // Just above the largest double, but nearer it than the next binade; from
  // the midpoint 2^1024 - 2^970 on it overflows.
  EXPECT_EQ(Store(largest + 0x1p969), std::numeric_limits<double>::max());
  EXPECT_EQ(Store(ExtFromBits(0x43FE, 0xFFFFFFFFFFFFFBFF)), std::numeric_limits<double>::max());
  EXPECT_THROW(Store(largest + 0x1p970), Overflow);
  EXPECT_THROW(Store(ExtFromBits(0x43FE, 0xFFFFFFFFFFFFFC00)), Overflow);
  const Ext e400 = ExtFromBits(0x452F, 0xDA763FC8CB9FF9E6);  // 1e400, nearest
  EXPECT_THROW(Store(-e400), Overflow);
  EXPECT_EQ(Store(Divide(1, e400)), 0);
  EXPECT_EQ(Store(ExtFromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD)), 0.1);  // the extended 0.1
  // A NaN is an invalid operation.
  EXPECT_THROW(Store(ExtFromBits(0xFFFF, 0xC000000000000000)), InvalidOperation);
}

TEST(Faults, CarryTheirFixedMessages) {
  EXPECT_STREQ(DivisionByZero().what(), "Floating point division by zero");
  EXPECT_STREQ(InvalidOperation().what(), "Invalid floating point operation");
  EXPECT_STREQ(Overflow().what(), "Floating point overflow");
}

}  // namespace
}  // namespace calc
