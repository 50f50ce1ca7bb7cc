// Annular sections.

#include <gtest/gtest.h>

#include <string>

#include "calc/sections.h"
#include "calc/tests/test_reader.h"

namespace calc {
namespace {

using testing::Digits15;
constexpr const auto& ReadOrZero = testing::ReadTestNumberOrZero;

struct RingCase {
  const char* name;
  AnnularTexts texts;  // R1, R2
  const char *A, *II, *IT;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const RingCase& c, std::ostream* os) { *os << c.name; }

class Rings : public ::testing::TestWithParam<RingCase> {};

TEST_P(Rings, GiveTheirAreaAndInertias) {
  const RingCase& c = GetParam();
  SectionStore store;
  CalcAnnular(store, c.texts, ReadOrZero);
  EXPECT_EQ(Digits15(store.A), c.A);
  EXPECT_EQ(Digits15(store.II), c.II);
  EXPECT_EQ(Digits15(store.IT), c.IT);
}

// Ring, with pi as 3.1415926: A = pi*(0.25 - 0.09) = 0.502654816, II = pi*(0.0625 - 0.0081)/4 =
// 0.04272565936, IT = 2*II. Even powers hide a radius's sign; swapped radii negate all three
// results.
INSTANTIATE_TEST_SUITE_P(
    Worked, Rings,
    ::testing::Values(
        RingCase{"Ring", {"0.5", "0.3"}, "0.502654816", "0.04272565936", "0.08545131872"},
        RingCase{"SolidCircle", {"0.5", ""}, "0.78539815", "0.049087384375", "0.09817476875"},
        RingCase{"BothEmpty", {"", ""}, "0", "0", "0"},
        RingCase{"EqualRadii", {"0.4", "0.4"}, "0", "0", "0"},
        RingCase{"InnerLarger", {"0.3", "0.5"}, "-0.502654816", "-0.04272565936", "-0.08545131872"},
        RingCase{"NegativeRadius", {"-0.5", "0.3"}, "0.502654816", "0.04272565936", "0.08545131872"},
        RingCase{"NearTheTopOfTheRange", {"1E77", ""}, "3.1415926e+154", "7.8539815e+307",
                 "1.5707963e+308"}),
    [](const auto& row) { return std::string(row.param.name); });

// II = pi/4 * 1.4641E308 still fits a double (largest about 1.798E308) but twice that does not, so
// II is stored and IT keeps its earlier 42.
TEST(AnnularFaults, DoublingTheInertiaOverflows) {
  SectionStore store;
  store.IT = 42;
  EXPECT_THROW(CalcAnnular(store, {"1.1E77", ""}, ReadOrZero), Overflow);
  EXPECT_EQ(Digits15(store.II), "1.149901431415e+308");
  EXPECT_EQ(store.IT, 42);
}

// The radius fits a double, its area of about 3.14E400 does not; the throw leaves A unwritten.
TEST(AnnularFaults, AreaBeyondDoubleOverflows) {
  SectionStore store;
  EXPECT_THROW(CalcAnnular(store, {"1E200", ""}, ReadOrZero), Overflow);
  EXPECT_EQ(store.A, 0);
}

// Reading R1 first would fail on "bad" with R2 still zero.
TEST(AnnularInputs, InnerRadiusIsReadFirst) {
  SectionStore store;
  EXPECT_THROW(CalcAnnular(store, {"bad", "0.3"}, ReadOrZero), testing::NotANumber);
  EXPECT_EQ(store.R2, 0.3);
  EXPECT_EQ(store.R1, 0);
}

}  // namespace
}  // namespace calc
