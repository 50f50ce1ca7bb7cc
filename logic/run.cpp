#include "logic/run.h"

#include "logic/number_text.h"

namespace logic {

void RunRectTBox(calc::SectionStore& store, const calc::RectTBoxTexts& texts, char32_t decimalPoint) {
  calc::CalcRectTBox(store, texts,
                     [decimalPoint](std::string_view text) { return TextToNumber(text, decimalPoint); });
}

void RunHollowSlab(calc::SectionStore& store, const calc::HollowSlabTexts& texts,
                   char32_t decimalPoint) {
  calc::CalcHollowSlab(store, texts, [decimalPoint](std::string_view text) {
    return TextToNumberOrZero(text, decimalPoint);
  });
}

void RunAnnular(calc::SectionStore& store, const calc::AnnularTexts& texts, char32_t decimalPoint) {
  calc::CalcAnnular(store, texts, [decimalPoint](std::string_view text) {
    return TextToNumberOrZero(text, decimalPoint);
  });
}

}  // namespace logic
