#pragma once
// The one table of the window's edit boxes and of the three families of
// section. Every list of boxes or families in the program comes from here:
// the window model's names (window_model.h), the selection and the Run
// (calc_window.cpp), the Qt window's controls (ui/form1.cpp) and the batch
// tool's columns (tools/section-props).
//
// A box: its control's name, the engineering symbol of what it holds, its
// family (results for edita, editii, editit) and its place in the family's
// order. A family: its radio button, its name, its boxes in the order of its
// texts (calc/sections.h), which is the order the selection sets them in,
// and its rule for an empty box.

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/section_store.h"

namespace logic {

// Which member-type radio button is checked; None only before the first
// choice.
enum class MemberType { None, RectTBox, HollowSlab, Annular };

// What an empty box counts as, by the family's rule.
enum class EmptyBox {
  NotANumber,  // TextToNumber: the Run fails with "'' is not a valid floating point value."
  Zero,        // TextToNumberOrZero
};

// The most boxes of a family: the rectangular/T/box section's seven.
inline constexpr std::size_t kMostBoxes = 7;

// The eighteen edit boxes: fifteen inputs in their families' order, then the
// three result boxes.
enum class EditBox {
  // rectangular, T or box section
  Editbs, ediths, editbx, edithx, editb11, editb2, edithf,
  // hollow-core slab
  editb, edith, editd, edith1, editb1, editn,
  // annular section
  editr1, editr2,
  // results
  edita, editii, editit,
};

// The member-type radio buttons, in their order on the screen.
enum class RadioButton { rbtx, rbtj, rbth };

struct Box {
  EditBox box;
  std::string_view name;    // of the control, "Editbs"
  std::string_view symbol;  // of the quantity, "BS"
  MemberType family;        // None for the three result boxes
  std::size_t place;        // in the family's order
};

inline constexpr std::array<Box, 18> kBoxes = {{
    {EditBox::Editbs, "Editbs", "BS", MemberType::RectTBox, 0},
    {EditBox::ediths, "ediths", "HS", MemberType::RectTBox, 1},
    {EditBox::editbx, "editbx", "BX", MemberType::RectTBox, 2},
    {EditBox::edithx, "edithx", "HX", MemberType::RectTBox, 3},
    {EditBox::editb11, "editb11", "B11", MemberType::RectTBox, 4},
    {EditBox::editb2, "editb2", "B2", MemberType::RectTBox, 5},
    {EditBox::edithf, "edithf", "HF", MemberType::RectTBox, 6},
    {EditBox::editb, "editb", "B", MemberType::HollowSlab, 0},
    {EditBox::edith, "edith", "H", MemberType::HollowSlab, 1},
    {EditBox::editd, "editd", "D", MemberType::HollowSlab, 2},
    {EditBox::edith1, "edith1", "H1", MemberType::HollowSlab, 3},
    {EditBox::editb1, "editb1", "B1", MemberType::HollowSlab, 4},
    {EditBox::editn, "editn", "N", MemberType::HollowSlab, 5},
    {EditBox::editr1, "editr1", "R1", MemberType::Annular, 0},
    {EditBox::editr2, "editr2", "R2", MemberType::Annular, 1},
    {EditBox::edita, "edita", "A", MemberType::None, 0},
    {EditBox::editii, "editii", "II", MemberType::None, 1},
    {EditBox::editit, "editit", "IT", MemberType::None, 2},
}};

struct Family {
  MemberType type;
  RadioButton button;
  std::string_view buttonName;  // "rbtx"
  std::string_view name;        // in English, for the batch tool's messages
  std::size_t size;             // how many boxes
  std::array<EditBox, kMostBoxes> boxes;  // the first `size` hold its boxes, in order
  EmptyBox emptyBox;

  std::span<const EditBox> Boxes() const { return std::span(boxes).first(size); }
};

// In the order of the boxes, which is the order the selection sets them in.
inline constexpr std::array<Family, 3> kFamilies = {{
    {MemberType::RectTBox, RadioButton::rbtx, "rbtx", "rectangular/T/box section", 7,
     {EditBox::Editbs, EditBox::ediths, EditBox::editbx, EditBox::edithx, EditBox::editb11,
      EditBox::editb2, EditBox::edithf},
     EmptyBox::NotANumber},
    {MemberType::HollowSlab, RadioButton::rbtj, "rbtj", "hollow-core slab", 6,
     {EditBox::editb, EditBox::edith, EditBox::editd, EditBox::edith1, EditBox::editb1, EditBox::editn},
     EmptyBox::Zero},
    {MemberType::Annular, RadioButton::rbth, "rbth", "annular section", 2,
     {EditBox::editr1, EditBox::editr2},
     EmptyBox::Zero},
}};

// Every box, in the order of the table.
inline constexpr std::array<EditBox, kBoxes.size()> kAllEditBoxes = [] {
  std::array<EditBox, kBoxes.size()> all{};
  for (std::size_t k = 0; k < kBoxes.size(); ++k) all[k] = kBoxes[k].box;
  return all;
}();

constexpr const Box& BoxOf(EditBox box) { return kBoxes[static_cast<std::size_t>(box)]; }

// The family of a member type; None has none (std::logic_error).
constexpr const Family& FamilyOf(MemberType type) {
  for (const Family& family : kFamilies)
    if (family.type == type) return family;
  throw std::logic_error("no family for the member type None");
}

// The table holds together: each box at the index of its enumerator, each
// family's boxes those whose family it is, at their places, and the largest
// family has kMostBoxes.
constexpr bool TableHoldsTogether() {
  for (std::size_t k = 0; k < kBoxes.size(); ++k)
    if (static_cast<std::size_t>(kBoxes[k].box) != k) return false;
  std::size_t inputs = 0, most = 0;
  for (const Family& family : kFamilies) {
    if (family.size > family.boxes.size()) return false;
    most = family.size > most ? family.size : most;
    for (std::size_t place = 0; place < family.size; ++place) {
      const Box& box = BoxOf(family.boxes[place]);
      if (box.family != family.type || box.place != place) return false;
    }
    inputs += family.size;
  }
  std::size_t inTable = 0;
  for (const Box& box : kBoxes) inTable += box.family != MemberType::None ? 1 : 0;
  return inputs == inTable && most == kMostBoxes;
}
static_assert(TableHoldsTogether());

// Runs the family's calculation in calc/ on the texts of its boxes, given in
// the family's order, each read by the family's rule for an empty box with
// the decimal separator given. The window's Run and the batch tool both go
// through here. A text that is not a number throws NumberTextError, an
// arithmetic fault its calc:: fault. Misuse, None or a number of texts other
// than the family's, throws std::logic_error before anything is read.
void RunFamily(MemberType type, calc::SectionStore& store, std::span<const std::string_view> texts,
               char32_t decimalPoint);

}  // namespace logic
