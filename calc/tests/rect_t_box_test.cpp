// Rectangular, T and box sections: the worked sections, the choice between
// the closed and the open torsion formula, the faults and what the store
// holds after one.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <typeinfo>

#include "calc/sections.h"
#include "calc/tests/test_reader.h"

namespace calc {
namespace {

using testing::NotANumber;
using testing::ReadTestNumber;

enum class Fault { None, DivisionByZero, InvalidOperation, Overflow };

Fault RunSection(SectionStore& store, const RectTBoxTexts& texts) {
  try {
    CalcRectTBox(store, texts, ReadTestNumber);
  } catch (const DivisionByZero&) {
    return Fault::DivisionByZero;
  } catch (const InvalidOperation&) {
    return Fault::InvalidOperation;
  } catch (const Overflow&) {
    return Fault::Overflow;
  }
  return Fault::None;
}

// Inputs in the order BS, HS, BX, HX, B11, B2, HF; expected values are the
// stored doubles to 17 significant digits.
struct SectionCase {
  const char* name;
  RectTBoxTexts texts;
  double A, YC, II, IT;
};

void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }

class RectTBoxSections : public ::testing::TestWithParam<SectionCase> {};

TEST_P(RectTBoxSections, GiveTheirAreaCentroidAndInertias) {
  const SectionCase& c = GetParam();
  SectionStore store;
  ASSERT_EQ(RunSection(store, c.texts), Fault::None);
  EXPECT_EQ(store.A, c.A);
  EXPECT_EQ(store.YC, c.YC);
  EXPECT_EQ(store.II, c.II);
  EXPECT_EQ(store.IT, c.IT);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, RectTBoxSections,
    ::testing::Values(
        SectionCase{"TSection", {"2", "0.25", "0", "0", "0.5", "0", "1"},
                    1, 0.8125, 0.14192708333333334, 0.038205745697021481},
        SectionCase{"InvertedT", {"0", "0", "2", "0.25", "0.5", "0", "1"},
                    1, 0.4375, 0.14192708333333334, 0.038205745697021481},
        // Extended precision matters here: in doubles IT is 0.028609375000000003.
        SectionCase{"RectangleAsWebs", {"0", "0", "0", "0", "0.5", "0", "1"},
                    0.5, 0.5, 0.041666666666666664, 0.028609374999999999},
        SectionCase{"BoxWiderTopSlab", {"3", "0.25", "2", "0.125", "0.5", "0.25", "1.5"},
                    2.125, 1.088235294117647, 0.85780484068627449, 1.0188797715585443},
        SectionCase{"BoxWiderBottomSlab", {"2", "0.25", "3", "0.125", "0.5", "0.25", "1.5"},
                    2, 0.94140625, 0.83558146158854174, 1.0158521353484204},
        // No webs between cells: an I-section takes the open formula.
        SectionCase{"ISection", {"1", "0.25", "1", "0.25", "0.25", "0", "1.5"},
                    0.875, 1, 0.45572916666666669, 0.015768810382105196},
        // Equal slab widths: no overhangs; the overhang term is 0, no fault.
        SectionCase{"BoxEqualSlabs", {"2", "0.25", "2", "0.25", "0.5", "0.25", "1.5"},
                    2.125, 1, 0.98177083333333337, 1.376496010638298},
        // Webs of zero height add nothing to the torsion and do not fault.
        SectionCase{"WebsWithoutHeight", {"1", "0.25", "0", "0", "0.5", "0", "0"},
                    0.25, 0.125, 0.0013020833333333333, 0.0043882853190104166},
        // A wide rectangle gets the same torsion as webs or as a flange.
        SectionCase{"WideRectangleAsWebs", {"0", "0", "0", "0", "2", "0", "0.3"},
                    0.59999999999999998, 0.14999999999999999, 0.0044999999999999997,
                    0.016299071077499998},
        SectionCase{"WideRectangleAsFlange", {"2", "0.3", "0", "0", "0", "0", "0"},
                    0.59999999999999998, 0.14999999999999999, 0.0044999999999999997,
                    0.016299071077499998},
        // A zero entered with a minus sign counts as zero in every test.
        SectionCase{"NegativeZeros", {"2", "0.25", "-0", "-0", "0.5", "-0", "1"},
                    1, 0.8125, 0.14192708333333334, 0.038205745697021481}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RectTBoxClosedFormula, StoresTheWallCentreline) {
  SectionStore store;
  ASSERT_EQ(RunSection(store, {"3", "0.25", "2", "0.125", "0.5", "0.25", "1.5"}), Fault::None);
  EXPECT_EQ(store.BW, 0.75);
  EXPECT_EQ(store.B0, 1.625);
  EXPECT_EQ(store.H0, 1.6875);
  EXPECT_EQ(store.S0, 29.625);
}

TEST(RectTBoxClosedFormula, DependsOnNoOtherFamily) {
  // The box test reads only this family's inputs: a hollow-core slab with
  // voids apart (B1 != 0) computed before changes nothing.
  SectionStore fresh;
  ASSERT_EQ(RunSection(fresh, {"1", "0.25", "1", "0.25", "0.25", "0", "1.5"}), Fault::None);
  SectionStore afterSlab;
  afterSlab.B1 = 0.1;
  ASSERT_EQ(RunSection(afterSlab, {"1", "0.25", "1", "0.25", "0.25", "0", "1.5"}), Fault::None);
  EXPECT_EQ(afterSlab.IT, fresh.IT);
  EXPECT_EQ(afterSlab.IT, 0.015768810382105196);
}

TEST(TorsionK, IsTheRectangleCoefficient) {
  EXPECT_EQ(TorsionK(0.25, 2), 0.30708386230468748);
  EXPECT_EQ(TorsionK(0.5, 1), 0.228875);
  EXPECT_EQ(TorsionK(0.125, 0.5), 0.28085026041666666);
  EXPECT_EQ(TorsionK(0, 0.5), 1.0 / 3);
  EXPECT_THROW(TorsionK(1, 0), DivisionByZero);
  EXPECT_THROW(TorsionK(0, 0), InvalidOperation);
}

struct FaultCase {
  const char* name;
  RectTBoxTexts texts;
  Fault fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class RectTBoxFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(RectTBoxFaults, StopWithTheirKind) {
  SectionStore store;
  EXPECT_EQ(RunSection(store, GetParam().texts), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, RectTBoxFaults,
    ::testing::Values(
        FaultCase{"AllZero", {"0", "0", "0", "0", "0", "0", "0"}, Fault::InvalidOperation},
        FaultCase{"AreasCancel", {"1", "1", "0", "0", "-1", "0", "1"}, Fault::DivisionByZero},
        FaultCase{"BoxWithoutTopSlabThickness", {"3", "0", "2", "0.125", "0.5", "0.25", "1.5"},
                  Fault::DivisionByZero},
        FaultCase{"BoxWithoutOuterWebs", {"3", "0.25", "2", "0.125", "0", "0.25", "1.5"},
                  Fault::DivisionByZero},
        FaultCase{"InputBeyondDouble", {"1e400", "1", "1", "1", "1", "1", "1"}, Fault::Overflow},
        FaultCase{"AreaBeyondDouble", {"1e200", "1e200", "0", "0", "0", "0", "0"},
                  Fault::Overflow}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RectTBoxFailure, KeepsWhatWasStoredBeforeIt) {
  SectionStore store;
  store.IT = 42;
  store.S0 = 7;
  // The closed formula divides by HS = 0 at the wall sum, after A, II, B0
  // and H0 are stored; S0 and IT keep their old values.
  ASSERT_EQ(RunSection(store, {"3", "0", "2", "0.125", "0.5", "0.25", "1.5"}), Fault::DivisionByZero);
  EXPECT_EQ(store.A, 1.375);
  EXPECT_EQ(store.B0, 1.625);
  EXPECT_EQ(store.H0, 1.5625);
  EXPECT_EQ(store.S0, 7);
  EXPECT_EQ(store.IT, 42);
}

TEST(RectTBoxFailure, StopsAtTheFirstTextThatIsNotANumber) {
  SectionStore store;
  store.HF = 9;
  EXPECT_THROW(CalcRectTBox(store, {"2", "0.25", "3", "0.125", "0.5", "0.25", ""}, ReadTestNumber),
               NotANumber);
  EXPECT_EQ(store.BS, 2);
  EXPECT_EQ(store.B2, 0.25);
  EXPECT_EQ(store.HF, 9);
  EXPECT_EQ(store.A, 0);

  try {
    CalcRectTBox(store, {"x", "0.25", "3", "0.125", "0.5", "0.25", "y"}, ReadTestNumber);
    FAIL() << "no failure";
  } catch (const NotANumber& failure) {
    EXPECT_STREQ(failure.what(), "x");
  }
}

TEST(RectTBoxFailure, OverflowingInputKeepsTheOldValue) {
  SectionStore store;
  store.BS = 5;
  EXPECT_THROW(CalcRectTBox(store, {"-1e400", "1", "1", "1", "1", "1", "1"}, ReadTestNumber),
               Overflow);
  EXPECT_EQ(store.BS, 5);
}

TEST(RectTBoxInputs, NegativeValuesAreUsedUnchanged) {
  SectionStore store;
  ASSERT_EQ(RunSection(store, {"-2", "0.25", "0", "0", "1", "0", "1"}), Fault::None);
  EXPECT_EQ(store.BS, -2);
  EXPECT_EQ(store.A1, -0.5);
  EXPECT_EQ(store.A, 0.5);
}

}  // namespace
}  // namespace calc
