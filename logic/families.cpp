#include "logic/families.h"

namespace logic {

void RunFamily(MemberType type, calc::SectionStore& store, std::span<const std::string_view> texts,
               char32_t decimalPoint) {
  if (type == MemberType::None || texts.size() != FamilyOf(type).size) return;
  switch (type) {
    case MemberType::RectTBox:
      RunRectTBox(store, {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]},
                  decimalPoint);
      break;
    case MemberType::HollowSlab:
      RunHollowSlab(store, {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]}, decimalPoint);
      break;
    case MemberType::Annular:
      RunAnnular(store, {texts[0], texts[1]}, decimalPoint);
      break;
    case MemberType::None:
      break;
  }
}

}  // namespace logic
