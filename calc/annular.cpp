// Annular section: the ring between two concentric circles of radii R1
// (outer) and R2 (inner), with 3.1415926 for pi. A = pi*(R1^2 - R2^2),
// II = pi*(R1^4 - R2^4)/4 about a diameter, IT = 2*II, the polar moment.

#include "calc/sections.h"

namespace calc {

void CalcAnnular(SectionStore& s, const AnnularTexts& texts, const NumberReader& read) {
  const NumericRulesScope rules;
  const Ext R2 = Assign(s.R2, read.Read(texts.R2));
  const Ext R1 = Assign(s.R1, read.Read(texts.R1));

  Assign(s.A, (R1 + R2) * kPi * (R1 - R2));
  const Ext II = Assign(s.II, (R1 * R1 + R2 * R2) * kPi * (R1 * R1 - R2 * R2) / 4);
  Assign(s.IT, 2 * II);
}

}  // namespace calc
