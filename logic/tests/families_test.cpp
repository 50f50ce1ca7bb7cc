// The table of boxes and families: the names and symbols that the window and
// the batch tool go by, and each family's rule for an empty box as its Run
// applies it. (That every family's boxes are at their places is checked at
// compile time, in logic/families.h.)

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "calc/numeric.h"
#include "logic/families.h"
#include "logic/number_text.h"
#include "logic/window_model.h"

namespace logic {
namespace {

TEST(Families, NameEveryBoxAndSymbolOnce) {
  std::vector<std::string_view> names, symbols;
  for (const Box& box : kBoxes) {
    EXPECT_EQ(Name(box.box), box.name);
    for (const std::string_view seen : names) EXPECT_NE(seen, box.name);
    for (const std::string_view seen : symbols) EXPECT_NE(seen, box.symbol);
    names.push_back(box.name);
    symbols.push_back(box.symbol);
  }
  EXPECT_EQ(Name(RadioButton::rbtx), "rbtx");
  EXPECT_EQ(Name(RadioButton::rbtj), "rbtj");
  EXPECT_EQ(Name(RadioButton::rbth), "rbth");
}

TEST(Families, ReadAnEmptyBoxByTheirRule) {
  // An empty box is not a number in a rectangular/T/box section, and 0 in a
  // hollow-core slab or an annular section.
  EXPECT_EQ(FamilyOf(MemberType::RectTBox).emptyBox, EmptyBox::NotANumber);
  EXPECT_EQ(FamilyOf(MemberType::HollowSlab).emptyBox, EmptyBox::Zero);
  EXPECT_EQ(FamilyOf(MemberType::Annular).emptyBox, EmptyBox::Zero);
  for (const Family& family : kFamilies) {
    for (std::size_t empty = 0; empty < family.size; ++empty) {
      // Sound texts of 1, one box left empty.
      std::vector<std::string_view> texts(family.size, "1");
      texts[empty] = "";
      calc::SectionStore store;
      bool rejected = false;
      try {
        RunFamily(family.type, store, texts, U'.');
      } catch (const NumberTextError& failure) {
        rejected = failure.Text().empty();
      } catch (const calc::ArithmeticFault&) {
        calc::PutNumericRulesInForce();
      }
      EXPECT_EQ(rejected, family.emptyBox == EmptyBox::NotANumber)
          << family.name << ", " << BoxOf(family.boxes[empty]).name << " empty";
    }
  }
}

TEST(Families, RunFamilyRefusesMisuseBeforeReadingAnything) {
  calc::SectionStore store;
  const std::vector<std::string_view> seven(7, "x"), six(6, "x"), two(2, "1");
  EXPECT_THROW(RunFamily(MemberType::None, store, two, U'.'), std::logic_error);
  EXPECT_THROW(RunFamily(MemberType::RectTBox, store, six, U'.'), std::logic_error);
  EXPECT_THROW(RunFamily(MemberType::HollowSlab, store, seven, U'.'), std::logic_error);
  EXPECT_THROW(RunFamily(MemberType::Annular, store, six, U'.'), std::logic_error);
  EXPECT_THROW(FamilyOf(MemberType::None), std::logic_error);
  // The right number of texts runs: the annular section of radii 1 and 1.
  EXPECT_NO_THROW(RunFamily(MemberType::Annular, store, two, U'.'));
  EXPECT_EQ(store.R1, 1.0);
}

}  // namespace
}  // namespace logic
