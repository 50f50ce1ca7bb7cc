#pragma once
// One family's calculation on the texts of its boxes, with the family's rule
// for empty boxes: the rectangular/T/box section reads every box with
// TextToNumber (an empty box is not a number), the hollow-core slab and the
// annular section with TextToNumberOrZero (an empty box is 0). The window's
// Run command and the batch tool both go through here.

#include <string_view>

#include "calc/sections.h"

namespace logic {

enum class MemberType { None, RectTBox, HollowSlab, Annular };

// How a family reads its boxes: TextToNumber with the window's decimal
// separator, an empty box either not a number or 0.
class BoxReader final : public calc::NumberReader {
 public:
  enum class EmptyBox { NotANumber, Zero };
  BoxReader(char32_t decimalPoint, EmptyBox emptyBox) : decimalPoint_(decimalPoint), emptyBox_(emptyBox) {}
  calc::Ext Read(std::string_view text) const override;

 private:
  char32_t decimalPoint_;
  EmptyBox emptyBox_;
};

void RunRectTBox(calc::SectionStore& store, const calc::RectTBoxTexts& texts, char32_t decimalPoint);
void RunHollowSlab(calc::SectionStore& store, const calc::HollowSlabTexts& texts,
                   char32_t decimalPoint);
void RunAnnular(calc::SectionStore& store, const calc::AnnularTexts& texts, char32_t decimalPoint);

}  // namespace logic
