/*
 * Hands each family's box texts to its calculation together with a BoxReader that carries the
 * decimal separator and the empty-box rule. The reader is a temporary that ends with the call, so
 * a calculation must not keep a reference to it.
 */
#include "logic/run.h"

#include "logic/number_text.h"

namespace logic {

calc::Ext BoxReader::Read(std::string_view text) const {
  if (emptyBox_ == EmptyBox::Zero) return TextToNumberOrZero(text, decimalPoint_);
  return TextToNumber(text, decimalPoint_);
}

void RunRectTBox(calc::SectionStore& store, const calc::RectTBoxTexts& texts, char32_t decimalPoint) {
  calc::CalcRectTBox(store, texts, BoxReader(decimalPoint, BoxReader::EmptyBox::NotANumber));
}

void RunHollowSlab(calc::SectionStore& store, const calc::HollowSlabTexts& texts,
                   char32_t decimalPoint) {
  calc::CalcHollowSlab(store, texts, BoxReader(decimalPoint, BoxReader::EmptyBox::Zero));
}

void RunAnnular(calc::SectionStore& store, const calc::AnnularTexts& texts, char32_t decimalPoint) {
  calc::CalcAnnular(store, texts, BoxReader(decimalPoint, BoxReader::EmptyBox::Zero));
}

}  // namespace logic
