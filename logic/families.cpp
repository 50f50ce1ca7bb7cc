/*
 * Runs one family's calculation on the texts of its boxes. RunFamily first checks the member type
 * and the number of texts against the table in families.h, then hands the texts, still unparsed,
 * to the matching calculation, together with a BoxReader that carries the decimal separator and
 * the family's rule for an empty box.
 */
#include "logic/families.h"

#include <stdexcept>

#include "calc/sections.h"
#include "logic/number_text.h"

namespace logic {

namespace {

// How a family reads its boxes: TextToNumber with the decimal separator, an
// empty box either not a number or 0.
class BoxReader final : public calc::NumberReader {
 public:
  BoxReader(char32_t decimalPoint, EmptyBox emptyBox) : decimalPoint_(decimalPoint), emptyBox_(emptyBox) {}

  calc::Ext Read(std::string_view text) const override {
    if (emptyBox_ == EmptyBox::Zero) return TextToNumberOrZero(text, decimalPoint_);
    return TextToNumber(text, decimalPoint_);
  }

 private:
  char32_t decimalPoint_;
  EmptyBox emptyBox_;
};

}  // namespace

void RunFamily(MemberType type, calc::SectionStore& store, std::span<const std::string_view> texts,
               char32_t decimalPoint) {
  if (type == MemberType::None) throw std::logic_error("RunFamily: no family for the member type None");
  const Family& family = FamilyOf(type);
  // The cases below index t without a bounds check, so the count must match first: 2 texts for an
  // annular section.
  if (texts.size() != family.size)
    throw std::logic_error("RunFamily: " + std::to_string(texts.size()) + " texts for the " +
                           std::string(family.name) + ", which has " + std::to_string(family.size) +
                           " boxes");
  const BoxReader reader(decimalPoint, family.emptyBox);
  const auto& t = texts;
  switch (type) {
    case MemberType::RectTBox:
      calc::CalcRectTBox(store, {t[0], t[1], t[2], t[3], t[4], t[5], t[6]}, reader);
      return;
    case MemberType::HollowSlab:
      calc::CalcHollowSlab(store, {t[0], t[1], t[2], t[3], t[4], t[5]}, reader);
      return;
    case MemberType::Annular:
      calc::CalcAnnular(store, {t[0], t[1]}, reader);
      return;
    // Already refused at the top; listed so that the switch names every enumerator.
    case MemberType::None:
      break;
  }
}

}  // namespace logic
