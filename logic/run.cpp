#include "logic/run.h"

#include "logic/families.h"
#include "logic/number_text.h"

namespace logic {

namespace {

// A box's text by its family's rule for an empty box (logic/families.h).
long double ReadBox(MemberType type, std::string_view text, char32_t decimalPoint) {
  return FamilyOf(type).emptyBox == EmptyBox::Zero ? TextToNumberOrZero(text, decimalPoint)
                                                   : TextToNumber(text, decimalPoint);
}

}  // namespace

void RunRectTBox(calc::SectionStore& store, const calc::RectTBoxTexts& texts, char32_t decimalPoint) {
  calc::CalcRectTBox(store, texts, [decimalPoint](std::string_view text) {
    return ReadBox(MemberType::RectTBox, text, decimalPoint);
  });
}

void RunHollowSlab(calc::SectionStore& store, const calc::HollowSlabTexts& texts,
                   char32_t decimalPoint) {
  calc::CalcHollowSlab(store, texts, [decimalPoint](std::string_view text) {
    return ReadBox(MemberType::HollowSlab, text, decimalPoint);
  });
}

void RunAnnular(calc::SectionStore& store, const calc::AnnularTexts& texts, char32_t decimalPoint) {
  calc::CalcAnnular(store, texts, [decimalPoint](std::string_view text) {
    return ReadBox(MemberType::Annular, text, decimalPoint);
  });
}

}  // namespace logic
