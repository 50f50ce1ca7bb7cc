// How the dimensions become a drawing: the webs of each count of cells, the
// voids of a slab, the ring, every loop closed and turning the right way,
// and every message of a drawing that cannot be made.

#include "section/draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "section/integrals.h"

namespace section {
namespace {

// Fed in as a length and as a count of cells, so that the table of messages shows infinity stopped
// by the finite-number check, before it can reach a sum or a comparison of widths.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Gives the left and right edges in the order of `drawing.rectangles`, unsorted, so the expected
// lists below also fix that order: left to right.
std::vector<std::pair<double, double>> Webs(const Drawing& drawing) {
  // The rectangles between the slabs: those that neither start at y = 0 nor
  // end at the top, for a box; all of them but the slabs.
  std::vector<std::pair<double, double>> webs;
  // A web spans y = HX to HX + HF, strictly inside the height: with HX = HS = 0.25 and HF = 1 it
  // runs from 0.25 to 1.25 of 1.5 and passes. A slab touches y = 0 or the top and fails one test.
  // A web of a section lacking either slab would fail too, so the cases that use this have both
  // slabs.
  for (const Rectangle& r : drawing.rectangles)
    if (r.bottom > 0 && r.top < drawing.height) webs.push_back({r.left, r.right});
  return webs;
}

// The signed area a loop encloses (the shoelace sum, with each arc's
// circular segment): positive counter-clockwise.
double LoopArea(const Loop& loop) {
  // The loop goes alone into a fresh drawing because a moment of the whole section would add the
  // outline and its holes together, and the sign of this one loop could not be told from the sum.
  Drawing one;
  one.loops = {loop};
  return Moment(one, Line::Horizontal, 0, 0);
}

// Holds for a drawing whose first loop is the outline and whose other loops are holes; a second
// outline would be reported as turning the wrong way. The ASSERT leaves this helper alone, and the
// calling test goes on after it.
void ExpectClosedLoops(const Drawing& drawing, const char* name) {
  ASSERT_FALSE(drawing.loops.empty()) << name;
  for (std::size_t k = 0; k < drawing.loops.size(); ++k) {
    const Loop& loop = drawing.loops[k];
    for (std::size_t p = 0; p < loop.pieces.size(); ++p) {
      const Piece& piece = loop.pieces[p];
      // The modulo joins the last piece to the first: of four pieces, p = 3 gives (3 + 1) % 4 = 0,
      // so the closing joint is held to the same test as the others.
      const Piece& next = loop.pieces[(p + 1) % loop.pieces.size()];
      // Exact equality, without a tolerance: neighbouring pieces must carry the very same doubles
      // for their shared point. Two computations that differ in the last bit would fail here.
      EXPECT_TRUE(piece.end.x == next.start.x && piece.end.y == next.start.y) << name << " loop " << k;
      // A piece that ends where it starts is refused, whether a segment of no length or a whole
      // turn in one arc. A circle therefore has to come as at least two arcs to pass.
      EXPECT_FALSE(piece.start.x == piece.end.x && piece.start.y == piece.end.y) << name << " loop " << k;
    }
    // The outline counter-clockwise, every hole clockwise.
    EXPECT_EQ(LoopArea(loop) > 0, k == 0) << name << " loop " << k;
  }
}

// The default is 2 cells in the one row that has both slabs, B11 and B2 above 0. The last two rows
// take that box and remove the top slab, or B2, and fall back to 0. The -0.0 row is there because
// a sign-bit test would tell it from 0 while a comparison does not.
TEST(DrawRectTBox, TakesTheLegacyBoxTestForTheDefaultCells) {
  struct Case {
    const char* name;
    RectTBoxDimensions d;
    int cells;
  } cases[] = {
      {"T-section", {2, 0.25, 0, 0, 0.5, 0, 1}, 0},
      {"I-section", {1, 0.25, 1, 0.25, 0.25, 0, 1.5}, 0},
      {"box with webs between its cells", {3, 0.25, 2, 0.125, 0.5, 0.25, 1.5}, 2},
      {"no top slab", {0, 0, 2, 0.125, 0.5, 0.25, 1.5}, 0},
      {"negative zero counts as zero", {3, 0.25, 2, 0.125, 0.5, -0.0, 1.5}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultCells(c.d), c.cells) << c.name;
}

// The expected edges follow from the narrower slab. For cells = 3 it is 2 m wide: the outer webs
// take B11/2 = 0.25 each and the inner ones B2/2 = 0.25 each, leaving 1 m for three cells of
// 0.3333. The first inner web thus starts at -0.75 + 0.3333 = -0.4167.
TEST(DrawRectTBox, PlacesTheWebsByTheCells) {
  struct Case {
    const char* name;
    RectTBoxDimensions d;
    std::vector<std::pair<double, double>> webs;
    std::size_t holes;
  } cases[] = {
      {"cells 0: one central web", {2, 0.25, 1, 0.25, 0.5, 0.25, 1, 0.0}, {{-0.375, 0.375}}, 0},
      {"cells 1, B2 = 0: two halves of B11 flush with the narrower slab",
       {2, 0.25, 1, 0.25, 0.5, 0, 1, 1.0}, {{-0.5, -0.25}, {0.25, 0.5}}, 1},
      {"cells 1, B2 > 0: B11 on the left, B2 on the right",
       {2, 0.25, 1, 0.25, 0.25, 0.125, 1, 1.0}, {{-0.5, -0.25}, {0.375, 0.5}}, 1},
      {"default cells 2: outer webs B11/2, one inner web B2, equal cells",
       {3, 0.25, 2, 0.125, 0.5, 0.25, 1.5}, {{-1, -0.75}, {-0.125, 0.125}, {0.75, 1}}, 2},
      {"cells 3: two inner webs of B2/2",
       {3, 0.25, 2, 0.125, 0.5, 0.5, 1.5, 3.0}, {{-1, -0.75}, {-0.41666666666666669, -0.16666666666666669},
                                                  {0.16666666666666663, 0.41666666666666663}, {0.75, 1}}, 3},
  };
  for (const Case& c : cases) {
    const Drawn drawn = DrawRectTBox(c.d);
    ASSERT_TRUE(drawn.ok()) << c.name << ": " << drawn.problem;
    // The doubles are compared exactly, so the order of the arithmetic matters as well: in the
    // three-cell row the edges -0.16666666666666669 and 0.16666666666666663 are not mirror images
    // in their last digits. Rearranging the sum that places the webs can fail this row with no
    // visible change in the drawing.
    EXPECT_EQ(Webs(drawn.drawing), c.webs) << c.name;
    // One loop for the outline and one hole per cell; an open web adds none.
    EXPECT_EQ(drawn.drawing.loops.size(), 1 + c.holes) << c.name;
    EXPECT_EQ(drawn.drawing.height, c.d.HX + c.d.HF + c.d.HS) << c.name;
    ExpectClosedLoops(drawn.drawing, c.name);
  }
}

// The three rows all describe a rectangle 0.5 wide and 1 deep, the second as 0.25 + 0.5 + 0.25 of
// equal width. Where stacked rectangles have the same width, their joints must not leave vertices
// on the sides, or the loop would have more than four pieces.
TEST(DrawRectTBox, DrawsARectangleAsFourPiecesHoweverItIsEntered) {
  const RectTBoxDimensions ways[] = {
      {0, 0, 0, 0, 0.5, 0, 1},         // the webs alone
      {0.5, 0.25, 0.5, 0.25, 0.5, 0, 0.5},  // three rectangles of one width
      {0.5, 1, 0, 0, 0, 0, 0},         // a top slab alone
  };
  for (const RectTBoxDimensions& d : ways) {
    const Drawn drawn = DrawRectTBox(d);
    ASSERT_TRUE(drawn.ok()) << drawn.problem;
    ASSERT_EQ(drawn.drawing.loops.size(), 1u);
    const Loop& loop = drawn.drawing.loops[0];
    ASSERT_EQ(loop.pieces.size(), 4u);
    // The loop starts at the bottom right corner and goes up, then left, then down, which is
    // counter-clockwise. The test fixes the starting corner too, so a loop begun elsewhere fails
    // even if its shape is right.
    EXPECT_EQ(loop.pieces[0].start.x, 0.25);
    EXPECT_EQ(loop.pieces[0].start.y, 0);
    EXPECT_EQ(loop.pieces[1].start.x, 0.25);
    EXPECT_EQ(loop.pieces[1].start.y, 1);
    EXPECT_EQ(loop.pieces[2].start.x, -0.25);
    EXPECT_EQ(loop.pieces[3].start.y, 0);
  }
}

TEST(DrawHollowSlab, CentresTheVoidsOnMidDepth) {
  // The values are B, H, D, H1, B1 and N. The voids stand at a pitch of D + B1 = 0.4, so two of
  // them are centred at -0.2 and 0.2, and the mid-depth is H/2 = 0.25.
  const Drawn drawn = DrawHollowSlab({1, 0.5, 0.3, 0.1, 0.1, 2});
  ASSERT_TRUE(drawn.ok()) << drawn.problem;
  const Drawing& d = drawn.drawing;
  ASSERT_EQ(d.voids.size(), 2u);
  EXPECT_EQ(d.voids[0].centreX, -0.2);
  EXPECT_EQ(d.voids[1].centreX, 0.2);
  EXPECT_EQ(d.voids[0].centreY, 0.25);
  EXPECT_EQ(d.voids[0].diameter, 0.3);
  EXPECT_EQ(d.voids[0].straight, 0.1);
  ASSERT_EQ(d.loops.size(), 3u);
  // Two straight sides and two half circles each; round voids only the arcs.
  EXPECT_EQ(d.loops[1].pieces.size(), 4u);
  // With H1 = 0 the straight sides would have no length, so they must be left out and not drawn as
  // empty pieces, which the check of closed loops refuses.
  EXPECT_EQ(DrawHollowSlab({1, 0.5, 0.3, 0, 0.1, 2}).drawing.loops[1].pieces.size(), 2u);
  ExpectClosedLoops(d, "slab");
  // Three voids take 3·0.3 + 2·0.02 = 0.94 m of the 1 m width, a close fit that is still drawn.
  ExpectClosedLoops(DrawHollowSlab({1, 0.5, 0.3, 0, 0.02, 3}).drawing, "round voids");
  ExpectClosedLoops(DrawHollowSlab({1, 0.5, 0, 0, 0, 0}).drawing, "no voids");
}

// An inner radius of 0 means a disc: there must be no second loop of no size. The height is the
// outer diameter, 2·0.5 = 1.
TEST(DrawAnnular, DrawsTwoCirclesOrOne) {
  ExpectClosedLoops(DrawAnnular({0.5, 0.3}).drawing, "ring");
  EXPECT_EQ(DrawAnnular({0.5, 0.3}).drawing.loops.size(), 2u);
  EXPECT_EQ(DrawAnnular({0.5, 0}).drawing.loops.size(), 1u);
  EXPECT_EQ(DrawAnnular({0.5, 0}).drawing.height, 1);
}

// Every message, in the order the checks are made.
TEST(Draw, NamesTheDimensionsAndAmountsOfWhatCannotBeDrawn) {
  // The drawings are made while the table is built, and the loop below compares the whole message.
  // The rows that expect ≥ use values that are exact in binary, such as 2·0.375 + 0.25 = 1, so
  // that they meet the limit exactly and not by rounding. In contrast, 0.8 + 0.4 is
  // 1.2000000000000002 in doubles, yet its message must read 1.2 m.
  struct Case {
    const char* name;
    Drawn drawn;
    const char* problem;
  } cases[] = {
      {"negative length", DrawRectTBox({2, -0.25, 0, 0, 0.5, 0, 1}), "HS = -0.25 m is negative"},
      {"infinite length", DrawRectTBox({2, 0.25, 0, 0, kInf, 0, 1}), "B11 is not a finite number"},
      {"NaN", DrawHollowSlab({std::nan(""), 1, 0, 0, 0, 0}), "B is not a finite number"},
      {"fractional cells", DrawRectTBox({2, 0.25, 2, 0.25, 0.5, 0, 1, 1.5}), "cells = 1.5 is not a whole number"},
      {"negative cells", DrawRectTBox({2, 0.25, 2, 0.25, 0.5, 0, 1, -1.0}), "cells = -1 is negative"},
      {"too many cells", DrawRectTBox({2, 0.25, 2, 0.25, 0.5, 0.1, 1, 101.0}), "cells = 101 is more than 100"},
      {"infinite cells", DrawRectTBox({2, 0.25, 2, 0.25, 0.5, 0.1, 1, kInf}), "cells is not a finite number"},
      {"nothing", DrawRectTBox({0, 0, 0, 0, 0, 0, 0}),
       "the section has no material: BS·HS, (B11 + B2)·HF and BX·HX are all 0"},
      {"slabs apart", DrawRectTBox({2, 0.25, 2, 0.25, 0, 0, 1}),
       "the slabs are not joined: HF = 1 m with no webs, B11 + B2 = 0"},
      {"a cell without a top slab", DrawRectTBox({0, 0, 2, 0.25, 0.5, 0, 1, 1.0}),
       "cells = 1 needs a top slab: BS·HS = 0"},
      {"a cell without a bottom slab", DrawRectTBox({2, 0.25, 2, 0, 0.5, 0, 1, 1.0}),
       "cells = 1 needs a bottom slab: BX·HX = 0"},
      {"cells without height", DrawRectTBox({2, 0.25, 2, 0.25, 0.5, 0.25, 0}),
       "cells = 2 needs webs of some height: HF = 0"},
      {"no outer webs", DrawRectTBox({2, 0.25, 2, 0.25, 0, 0.25, 1}), "cells = 2 needs outer webs: B11 = 0"},
      {"no inner webs", DrawRectTBox({2, 0.25, 2, 0.25, 0.5, 0, 1, 2.0}), "cells = 2 needs inner webs: B2 = 0"},
      {"webs wider than the slab", DrawRectTBox({3, 0.25, 1, 0.25, 0.8, 0.4, 1, 1.0}),
       "the webs do not fit in the narrower slab: B11 + B2 = 1.2 m > min(BS, BX) = 1 m"},
      {"webs as wide as the slab", DrawRectTBox({1, 0.25, 1, 0.25, 0.5, 0.5, 1}),
       "the webs do not fit in the narrower slab: B11 + B2 = 1 m ≥ min(BS, BX) = 1 m"},
      {"fractional N", DrawHollowSlab({1, 0.5, 0.3, 0.1, 0.1, 2.5}), "N = 2.5 is not a whole number"},
      {"too many voids", DrawHollowSlab({100, 0.5, 0.3, 0.1, 0.1, 1000}), "N = 1000 is more than 100"},
      {"no slab", DrawHollowSlab({0, 0.5, 0, 0, 0, 0}), "the slab has no material: B·H = 0"},
      {"voids without diameter", DrawHollowSlab({1, 0.5, 0, 0.1, 0.1, 2}), "the voids have no diameter: D = 0"},
      {"voids through the faces", DrawHollowSlab({1, 0.5, 0.45, 0.15, 0.1, 2}),
       "the voids break through the faces: D + H1 = 0.6 m > H = 0.5 m"},
      {"voids up to the faces", DrawHollowSlab({1, 0.75, 0.5, 0.25, 0.1, 1}),
       "the voids break through the faces: D + H1 = 0.75 m ≥ H = 0.75 m"},
      {"voids touching", DrawHollowSlab({1, 0.5, 0.3, 0.1, 0, 2}), "neighbouring voids touch: B1 = 0"},
      {"voids wider than the slab", DrawHollowSlab({1, 0.5, 0.4, 0.05, 0.3, 2}),
       "the voids do not fit in the slab: N·D + (N − 1)·B1 = 1.1 m > B = 1 m"},
      {"voids up to the sides", DrawHollowSlab({1, 0.5, 0.375, 0.0625, 0.25, 2}),
       "the voids do not fit in the slab: N·D + (N − 1)·B1 = 1 m ≥ B = 1 m"},
      {"no ring", DrawAnnular({0, 0}), "the section has no material: R1 = 0"},
      {"radii swapped", DrawAnnular({0.3, 0.5}), "the inner radius is not less than the outer: R2 = 0.5 m > R1 = 0.3 m"},
      {"equal radii", DrawAnnular({0.4, 0.4}), "the inner radius is not less than the outer: R2 = 0.4 m ≥ R1 = 0.4 m"},
      {"negative radius", DrawAnnular({-0.5, 0.3}), "R1 = -0.5 m is negative"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.drawn.problem, c.problem) << c.name;
}

TEST(Draw, WritesTheAmountsWithTheDecimalPointGiven) {
  // The raised dot is not ASCII, so it also shows that a separator of several UTF-8 bytes is
  // written whole. The same character stands for a product in other messages, where it does not
  // depend on the separator.
  struct Case {
    const char* name;
    Drawn drawn;
    const char* problem;
  } cases[] = {
      {"voids wider than the slab", DrawHollowSlab({1, 0.5, 0.4, 0.05, 0.3, 2}, U','),
       "the voids do not fit in the slab: N·D + (N − 1)·B1 = 1,1 m > B = 1 m"},
      {"negative length", DrawRectTBox({2, -0.25, 0, 0, 0.5, 0, 1}, U','), "HS = -0,25 m is negative"},
      {"fractional cells", DrawRectTBox({2, 0.25, 2, 0.25, 0.5, 0, 1, 1.5}, U','), "cells = 1,5 is not a whole number"},
      {"radii swapped", DrawAnnular({0.3, 0.5}, U'·'),
       "the inner radius is not less than the outer: R2 = 0·5 m > R1 = 0·3 m"},
      // The words' own points and the counts stay as they are.
      {"nothing", DrawRectTBox({0, 0, 0, 0, 0, 0, 0}, U','),
       "the section has no material: BS·HS, (B11 + B2)·HF and BX·HX are all 0"},
      {"too many cells", DrawRectTBox({2, 0.25, 2, 0.25, 0.5, 0.1, 1, 101.0}, U','), "cells = 101 is more than 100"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.drawn.problem, c.problem) << c.name;
}

TEST(Draw, TakesEachFamilysValuesInTheOrderOfItsBoxes) {
  const double box[] = {3, 0.25, 2, 0.2, 0.5, 0.3, 1.2};
  const double slab[] = {0.99, 0.6, 0.38, 0.08, 0.12, 2};
  const double ring[] = {0.5, 0.3};
  // Compares the message, the height and the counts of loops and dimension lines, not the
  // coordinates: enough to show that the values reached their places, but not a full test of equal
  // drawings.
  const auto same = [](const Drawn& a, const Drawn& b) {
    return a.problem == b.problem && a.drawing.loops.size() == b.drawing.loops.size() &&
           a.drawing.height == b.drawing.height && a.dimensions.size() == b.dimensions.size();
  };
  EXPECT_TRUE(same(Draw(Shape::RectTBox, box, 3.0), DrawRectTBox({3, 0.25, 2, 0.2, 0.5, 0.3, 1.2, 3.0})));
  EXPECT_TRUE(same(Draw(Shape::HollowSlab, slab), DrawHollowSlab({0.99, 0.6, 0.38, 0.08, 0.12, 2})));
  EXPECT_TRUE(same(Draw(Shape::Annular, ring), DrawAnnular({0.5, 0.3})));
  // Two values are handed to the family that takes six. The count has to be checked before the
  // values are read, since the span ends after the second.
  EXPECT_EQ(Draw(Shape::HollowSlab, ring).problem, "the section needs 6 dimensions, 2 are given");
}

// Each family's dimension lines: one per symbol, in the order drawn.
TEST(Draw, GivesEachDimensionLineOnce) {
  // The symbols depend on how the webs are split. With 100 cells the two outer webs are B11/2 and
  // the 99 inner ones B2/99, and each size is labelled once. Dimensions without effect get no
  // line: B2 = 0 turns B11 + B2 into B11, and a single round void has neither H1 nor B1.
  struct Case {
    const char* name;
    Drawn drawn;
    std::vector<std::string> symbols;
  } cases[] = {
      {"an open box", DrawRectTBox({3, 0.25, 2, 0.2, 0.5, 0.3, 1.2, 0.0}), {"BS", "HS", "BX", "HX", "HF", "B11 + B2"}},
      {"one cell, B2 = 0", DrawRectTBox({3, 0.25, 2, 0.2, 0.5, 0, 1.2, 1.0}), {"BS", "HS", "BX", "HX", "HF", "B11/2"}},
      {"one cell", DrawRectTBox({3, 0.25, 2, 0.2, 0.5, 0.3, 1.2, 1.0}), {"BS", "HS", "BX", "HX", "HF", "B11", "B2"}},
      {"100 cells", DrawRectTBox({3, 0.25, 2, 0.2, 0.5, 0.3, 1.2, 100.0}),
       {"BS", "HS", "BX", "HX", "HF", "B11/2", "B2/99"}},
      {"a T", DrawRectTBox({1.2, 0.2, 0, 0, 0.3, 0, 1}), {"BS", "HS", "HF", "B11"}},
      {"a slab of 12 voids", DrawHollowSlab({1.24, 0.5, 0.08, 0.2, 0.02, 12}), {"B", "H", "D", "H1", "B1"}},
      {"a slab of one round void", DrawHollowSlab({1, 0.5, 0.3, 0, 0.1, 1}), {"B", "H", "D"}},
      {"a solid slab", DrawHollowSlab({1, 0.5, 0, 0, 0, 0}), {"B", "H"}},
      {"a ring", DrawAnnular({0.5, 0.3}), {"R1", "R2"}},
      {"a disc", DrawAnnular({0.5, 0}), {"R1"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> symbols;
    for (const DimensionLine& line : c.drawn.dimensions) symbols.push_back(line.symbol);
    EXPECT_EQ(symbols, c.symbols) << c.name;
  }
}

TEST(Draw, DrawsWhatTheLegacyFormulasLeaveAside) {
  // N = 1: B1 does not matter; N = 0: D, H1 and B1 do not.
  EXPECT_TRUE(DrawHollowSlab({1, 0.5, 0.3, 0.1, 5, 1}).ok());
  // A void 3 m across in a slab 0.5 m deep would break through the faces, so this passes only if N
  // = 0 skips the checks of the voids.
  EXPECT_TRUE(DrawHollowSlab({1, 0.5, 3, 3, 3, 0}).ok());
  // A flange of zero width is no flange, whatever its thickness.
  const Drawn drawn = DrawRectTBox({0, 0.25, 0, 0.5, 0.5, 0, 1});
  // BS and BX are 0 while HS = 0.25 and HX = 0.5. The height must be HF = 1 and not 1.75, so the
  // thickness of an absent slab may not be added.
  ASSERT_TRUE(drawn.ok());
  EXPECT_EQ(drawn.drawing.height, 1);
}

}  // namespace
}  // namespace section
