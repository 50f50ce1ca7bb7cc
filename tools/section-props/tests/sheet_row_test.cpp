// The property sheet of one row: under foreign floating-point modes, and the
// reason it is missing.

#include "tools/section-props/sheet_row.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/numeric.h"
#include "calc/tests/foreign_modes.h"
#include "section/draw.h"
#include "section/sheet.h"

namespace {

using logic::MemberType;
using section_props::ComputeSheetRow;
using section_props::SheetRow;

struct SubnormalCase {
  const char* name;
  MemberType family;
  std::vector<std::string_view> texts;
};

// Sections that a subnormal dimension changes: read as 0 under
// denormals-are-zero, the box's bottom slab vanishes (A_exact 1.25 instead
// of 1.25 + 1e-320 · 0.1, drawn as a T) and the ring becomes a solid circle.
const SubnormalCase kSubnormalCases[] = {
    {"BoxWithSubnormalBottomSlab", MemberType::RectTBox, {"1", "0.25", "1e-320", "0.1", "0.5", "0.5", "1"}},
    {"RingWithSubnormalHole", MemberType::Annular, {"1", "1e-320"}},
};

class SheetRowUnderForeignModes : public ::testing::TestWithParam<calc::testing::ForeignModes> {};

TEST_P(SheetRowUnderForeignModes, DrawsAndComputesTheSameSection) {
  for (const SubnormalCase& c : kSubnormalCases) {
    calc::PutNumericRulesInForce();
    const SheetRow expected = ComputeSheetRow(c.family, c.texts, std::nullopt, std::nullopt, 0.2, U'.', std::nullopt);
    calc::testing::LoadFloatingPointModes(GetParam().modes);
    const SheetRow got = ComputeSheetRow(c.family, c.texts, std::nullopt, std::nullopt, 0.2, U'.', std::nullopt);
    const calc::FloatingPointModes after = calc::ReadFloatingPointModes();
    calc::PutNumericRulesInForce();
    EXPECT_EQ(got.texts, expected.texts) << c.name;
    EXPECT_EQ(got.error, expected.error) << c.name;
    EXPECT_TRUE(calc::testing::SameModes(after, GetParam().modes)) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, SheetRowUnderForeignModes,
                         ::testing::ValuesIn(calc::testing::ForeignModeTable()),
                         [](const auto& row) { return calc::testing::ForeignModesName(row.param); });

TEST(SheetRow, TheSubnormalIsPartOfTheSection) {
  // In order, the subnormal bottom slab is narrower than the webs, and the
  // ring's hole of radius 1e-320 lies below the drawing's resolution: both
  // say so, unlike the sections drawn without them.
  const SheetRow box = ComputeSheetRow(MemberType::RectTBox, kSubnormalCases[0].texts, std::nullopt, std::nullopt, 0.2, U'.',
                                       std::nullopt);
  EXPECT_EQ(box.error, "the webs do not fit in the narrower slab: B11 + B2 = 1 m > min(BS, BX) = 1e-320 m");
  const SheetRow ring = ComputeSheetRow(MemberType::Annular, kSubnormalCases[1].texts, std::nullopt, std::nullopt, 0.2, U'.',
                                        std::nullopt);
  const SheetRow disc = ComputeSheetRow(MemberType::Annular, {{"1", "0"}}, std::nullopt, std::nullopt, 0.2, U'.', std::nullopt);
  EXPECT_EQ(ring.error, "an arc of the section has a radius of 1e-320 m near (1e-320, 1) m: below the drawing's "
                        "resolution, 1e-9 of its extent 2 m");
  EXPECT_EQ(disc.error, "");
}

// The radii of gyration are square roots, correctly rounded on every
// edition: a C library's sqrt that is not (mingw-w64's) gives
// 1.6313892093856697 for this ring, one unit in the last place above.
TEST(SheetRow, RadiusOfGyrationIsTheCorrectlyRoundedRoot) {
  const SheetRow ring = ComputeSheetRow(MemberType::Annular, {{"2.7299", "1.787"}}, std::nullopt, std::nullopt, 0.2, U'.',
                                        std::nullopt);
  const auto column = [&ring](std::string_view name) {
    for (std::size_t k = 0; k < section::kSheetColumns.size(); ++k)
      if (section::kSheetColumns[k].name == name) return ring.texts[k];
    return std::string("(no column)");
  };
  EXPECT_EQ(column("iy"), "1.63138920938567");
  EXPECT_EQ(column("iz"), "1.63138920938567");
}

struct ReasonCase {
  const char* name;
  MemberType family;
  std::vector<std::string_view> texts;
  std::string error;
};

// A box that is no number leaves the sheet empty and says which box and why,
// whatever the legacy calculation stopped at first.
const ReasonCase kReasonCases[] = {
    {"OverflowBeforeTheBadBox", MemberType::RectTBox, {"1", "1e400", "1", "1", "1", "0", "abc"},
     "HF: 'abc' is not a valid floating point value"},
    {"EmptyBoxOfRectTBox", MemberType::RectTBox, {"1", "0.25", "0", "0", "0.5", "0", ""},
     "HF: '' is not a valid floating point value"},
    {"FirstBadBoxIsNamed", MemberType::HollowSlab, {"1", "x", "0.1", "0", "0.1", "y"},
     "H: 'x' is not a valid floating point value"},
    {"BadRadius", MemberType::Annular, {"0,5", "0.3"}, "R1: '0,5' is not a valid floating point value"},
};

TEST(SheetRow, ABoxThatIsNoNumberIsNamed) {
  for (const ReasonCase& c : kReasonCases) {
    const SheetRow row = ComputeSheetRow(c.family, c.texts, std::nullopt, std::nullopt, 0.2, U'.', std::nullopt);
    EXPECT_EQ(row.error, c.error) << c.name;
    for (const std::string& text : row.texts) EXPECT_EQ(text, "") << c.name;
  }
}

// The solver's shear centre, warping constant and shear areas go out in
// their columns, after IT_over_J, as the shortest texts; a solver that gave
// none leaves those columns empty, J's standing.
TEST(SheetRow, WritesTheWarpingColumnsWhereTheSolverGaveThem) {
  const std::array<std::string_view, 8> names = {"ys", "zs", "SC_error", "Iw", "Iw_error", "Asy", "Asz", "As_error"};
  section::Torsion torsion;
  torsion.J = 0x1p-4;
  torsion.error = 1e-7;
  for (const bool solved : {false, true}) {
    SCOPED_TRACE(solved);
    if (solved) torsion.warping = section::WarpingProperties{0.25, -0.5, 1e-9, 0x1p-10, 2e-8, 0.75, 0.625, 3e-6};
    section::SheetOrProblem sheet = section::ExactSheet(section::DrawAnnular({0.5, 0.3}).drawing);
    section::TakeTorsion(torsion, 0.1, sheet);
    const SheetRow row = section_props::SheetRowOf(sheet, U',');
    const std::array<std::string_view, 8> texts = {"0,25", "-0,5", "1e-09", "0,0009765625", "2e-08", "0,75", "0,625", "3e-06"};
    std::size_t at = 0;
    while (section::kSheetColumns[at].name != "IT_over_J") ++at;
    EXPECT_EQ(row.texts[at - 2], "0,0625");  // J
    for (std::size_t k = 0; k < names.size(); ++k) {
      EXPECT_EQ(section::kSheetColumns[at + 1 + k].name, names[k]);
      EXPECT_EQ(row.texts[at + 1 + k], solved ? texts[k] : "") << names[k];
    }
    EXPECT_EQ(row.error, "");
  }
}

}  // namespace
