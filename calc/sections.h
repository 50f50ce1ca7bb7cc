#pragma once
// The three section families. Each branch converts the texts of its input
// boxes one at a time, in its fixed order, storing each value before it
// converts the next, and then computes A, II and IT into the store. A failure
// (a text that is not a number, or an arithmetic fault) stops the branch at
// once; what was stored before it keeps its new value.
//
// The branches do not read numbers themselves: the caller hands them the
// reader to use (the window's decimal separator and its rule for empty
// boxes live in the logic layer).

#include <string_view>

#include "calc/numeric.h"
#include "calc/section_store.h"

namespace calc {

// Turns the text of one input box into a number, or throws. The logic layer
// implements it once, with the window's decimal separator and its rule for
// empty boxes; the tests with a reader of their own.
class NumberReader {
 public:
  virtual Ext Read(std::string_view text) const = 0;

 protected:
  ~NumberReader() = default;
};

// Rectangular, T or box section: top flange BS x HS, webs (B11 + B2) x HF,
// bottom flange BX x HX, stacked from the bottom face upward. Texts are
// converted in the order BS, HS, BX, HX, B11, B2, HF.
struct RectTBoxTexts {
  std::string_view BS, HS, BX, HX, B11, B2, HF;
};

// Hollow-core slab: a B x H rectangle with N voids, each a circle of
// diameter D split by a straight middle part H1, B1 apart. Texts are
// converted in the order B, H, D, H1, B1, N.
struct HollowSlabTexts {
  std::string_view B, H, D, H1, B1, N;
};

// Annular section between radii R1 (outer) and R2 (inner). Texts are
// converted inner radius first: R2, then R1.
struct AnnularTexts {
  std::string_view R1, R2;
};

// The coefficient K of a rectangle with short side t and long side b, such
// that its torsional moment of inertia is K*b*t^3:
// K = (1 - 0.63*t/b + 0.052*(t/b)^5)/3, rounded to double.
// TorsionK(0.5, 1) = 0.228875; TorsionK(0, b) = 1/3.
double TorsionK(double t, double b);

// The program's pi, 3.1415926 (not the true pi), in the extended format: the
// value nearest it, as a bit pattern (the hollow-core slab's voids and the
// annular section).
inline constexpr Ext kPi = ExtFromBits(0x4000, 0xC90FDA6896C24EC5);

void CalcRectTBox(SectionStore& store, const RectTBoxTexts& texts, const NumberReader& read);
void CalcHollowSlab(SectionStore& store, const HollowSlabTexts& texts, const NumberReader& read);
void CalcAnnular(SectionStore& store, const AnnularTexts& texts, const NumberReader& read);

}  // namespace calc
