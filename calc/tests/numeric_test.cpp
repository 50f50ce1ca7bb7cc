// The numeric rules: the extended format, the faults of division and of
// storing, and the state the processor is left in.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "calc/numeric.h"
#include "calc/sections.h"

namespace calc {
namespace {

TEST(NumericRules, AreInForceAndComeBackAfterAReset) {
  PutNumericRulesInForce();
  EXPECT_TRUE(NumericRulesInForce());
  // Round to the 53-bit significand, as some platforms do by default...
  std::uint16_t control;
  asm volatile("fnstcw %0" : "=m"(control));
  const std::uint16_t doubles = static_cast<std::uint16_t>((control & ~0x0300) | 0x0200);
  asm volatile("fldcw %0" : : "m"(doubles));
  EXPECT_FALSE(NumericRulesInForce());
  // ...and the reset brings the 64-bit significand back.
  PutNumericRulesInForce();
  EXPECT_TRUE(NumericRulesInForce());
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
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
  // The decimal constants are the extended values nearest the decimals,
  // not the nearest doubles.
  EXPECT_NE(0.63L, static_cast<Ext>(0.63));
  EXPECT_EQ(0.63L, 0xA.147AE147AE147AEp-4L);
}

TEST(Divide, ZeroDivisorsFaultByTheirDividend) {
  EXPECT_EQ(Divide(1, 4), 0.25L);
  EXPECT_THROW(Divide(1, 0), DivisionByZero);
  EXPECT_THROW(Divide(-1, -0.0L), DivisionByZero);
  EXPECT_THROW(Divide(0, 0), InvalidOperation);
  EXPECT_THROW(Divide(-0.0L, 0), InvalidOperation);
  // Underflow and denormals pass.
  EXPECT_EQ(Store(Divide(std::numeric_limits<double>::denorm_min(), 4)), 0);
}

TEST(Store, RoundsToDoubleAndOverflowsOnlyBeyondTheLargest) {
  const Ext largest = std::numeric_limits<double>::max();
  EXPECT_EQ(Store(largest), std::numeric_limits<double>::max());
  // Just above the largest double, but nearer it than the next binade.
  EXPECT_EQ(Store(largest + 0x1p969L), std::numeric_limits<double>::max());
  EXPECT_THROW(Store(largest + 0x1p970L), Overflow);
  EXPECT_THROW(Store(-1e400L), Overflow);
  EXPECT_EQ(Store(1e-400L), 0);
  EXPECT_EQ(Store(0.1L), 0.1);
}

TEST(Faults, CarryTheirFixedMessages) {
  EXPECT_STREQ(DivisionByZero().what(), "Floating point division by zero");
  EXPECT_STREQ(InvalidOperation().what(), "Invalid floating point operation");
  EXPECT_STREQ(Overflow().what(), "Floating point overflow");
}

}  // namespace
}  // namespace calc
