// Hollow-core slabs: worked slabs (15 significant digits, as the window
// shows them), the wall-sum faults and what the store keeps after one.

#include <gtest/gtest.h>

#include <string>

#include "calc/sections.h"
#include "calc/tests/test_reader.h"

namespace calc {
namespace {

using testing::Digits15;
constexpr const auto& ReadOrZero = testing::ReadTestNumberOrZero;

struct SlabCase {
  const char* name;
  HollowSlabTexts texts;  // B, H, D, H1, B1, N
  const char *A, *II, *IT;
};

void PrintTo(const SlabCase& c, std::ostream* os) { *os << c.name; }

class HollowSlabs : public ::testing::TestWithParam<SlabCase> {};

TEST_P(HollowSlabs, GiveTheirAreaAndInertias) {
  const SlabCase& c = GetParam();
  SectionStore store;
  CalcHollowSlab(store, c.texts, ReadOrZero);
  EXPECT_EQ(Digits15(store.A), c.A);
  EXPECT_EQ(Digits15(store.II), c.II);
  EXPECT_EQ(Digits15(store.IT), c.IT);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, HollowSlabs,
    ::testing::Values(
        SlabCase{"TwoVoids", {"1", "0.5", "0.3", "0.1", "0.1", "2"},
                 "0.298628333", "0.0083180792713958", "0.014630625"},
        SlabCase{"TypicalSlab", {"0.99", "0.6", "0.38", "0.08", "0.12", "2"},
                 "0.30637701428", "0.0139144470110346", "0.0213599263400169"},
        // With one void the spacing has no effect.
        SlabCase{"OneVoid", {"1", "0.5", "0.3", "0.1", "0.1", "1"},
                 "0.3993141665", "0.00936737296903123", "0.011977875"},
        SlabCase{"OneVoidWideSpacing", {"1", "0.5", "0.3", "0.1", "5", "1"},
                 "0.3993141665", "0.00936737296903123", "0.011977875"},
        SlabCase{"NoVoids", {"1", "1", "", "", "", "0"}, "1", "0.0833333333333333", "0.0625"},
        SlabCase{"FractionalCount", {"1", "0.5", "0.3", "0.1", "0.1", "2.5"},
                 "0.24828541625", "0.00779343242257808", "0.0130540178571429"},
        // A zero on paper need not be zero: T1 is about -1.4e-17 here.
        SlabCase{"VoidsTouchingTheFaces", {"1", "0.5", "0.4", "0.1", "0.1", "1"},
                 "0.334336296", "0.00774595002238559", "-4.85722573273506e-18"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HollowSlab, StoresTheWallThicknesses) {
  SectionStore store;
  CalcHollowSlab(store, {"1", "0.5", "0.3", "0.1", "0.1", "2"}, ReadOrZero);
  EXPECT_EQ(store.T1, 0.050000000000000003);
  EXPECT_EQ(store.T2, 0.15000000000000002);
  EXPECT_EQ(store.N, 2);
}

TEST(HollowSlabFaults, AllBoxesEmptyIsZeroOverZero) {
  SectionStore store;
  store.IT = 42;
  EXPECT_THROW(CalcHollowSlab(store, {"", "", "", "", "", ""}, ReadOrZero), InvalidOperation);
  EXPECT_EQ(store.A, 0);
  EXPECT_EQ(store.T1, 0);
  EXPECT_EQ(store.IT, 42);
}

TEST(HollowSlabFaults, NoSolidPlateAboveTheVoids) {
  SectionStore store;
  store.IT = 42;
  EXPECT_THROW(CalcHollowSlab(store, {"1", "0.75", "0.5", "0.25", "0.1", "1"}, ReadOrZero),
               DivisionByZero);
  EXPECT_EQ(Digits15(store.A), "0.4286504625");
  EXPECT_EQ(store.T1, 0);
  EXPECT_EQ(store.IT, 42);
}

TEST(HollowSlabFaults, NoSolidStripAtTheEdges) {
  SectionStore store;
  EXPECT_THROW(CalcHollowSlab(store, {"1", "0.5", "0.375", "0.0625", "0.25", "2"}, ReadOrZero),
               DivisionByZero);
  EXPECT_EQ(store.T1, 0.03125);
  EXPECT_EQ(store.T2, 0);
}

TEST(HollowSlabFaults, TheFirstDivisionOfTheWallSumFaultsFirst) {
  // T1 = 0 with B - T2 != 0 (division by zero) and T2 = 0 with H - T1 = 0
  // (invalid): the first division in writing decides.
  SectionStore store;
  EXPECT_THROW(CalcHollowSlab(store, {"1", "0", "1", "-1", "0", "1"}, ReadOrZero), DivisionByZero);
  EXPECT_EQ(store.T1, 0);
  EXPECT_EQ(store.T2, 0);
  // With B = T2 as well, the first division is 0/0.
  EXPECT_THROW(CalcHollowSlab(store, {"0", "0", "0", "0", "0", "0"}, ReadOrZero), InvalidOperation);
}

TEST(HollowSlabFaults, AreaBeyondDoubleOverflows) {
  SectionStore store;
  EXPECT_THROW(CalcHollowSlab(store, {"1E200", "1E200", "", "", "", "1"}, ReadOrZero), Overflow);
  EXPECT_EQ(store.B, 1e200);
  EXPECT_EQ(store.A, 0);
}

TEST(HollowSlabFaults, InputBeyondDoubleOverflowsAtItsBox) {
  SectionStore store;
  store.H = 3;
  EXPECT_THROW(CalcHollowSlab(store, {"1", "1E309", "", "", "", ""}, ReadOrZero), Overflow);
  EXPECT_EQ(store.B, 1);
  EXPECT_EQ(store.H, 3);
}

}  // namespace
}  // namespace calc
