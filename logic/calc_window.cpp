#include "logic/calc_window.h"

#include <string>

#include "logic/number_text.h"

namespace logic {

namespace {

constexpr std::array<std::string_view, 18> kEditBoxNames = {
    "Editbs", "ediths", "editbx", "edithx", "editb11", "editb2", "edithf", "editb",  "edith",
    "editd",  "edith1", "editb1", "editn",  "editr1",  "editr2", "edita",  "editii", "editit",
};

// Each family's input boxes, in the order the selection handlers set them.
constexpr std::array<EditBox, 7> kRectTBoxBoxes = {EditBox::Editbs,  EditBox::ediths, EditBox::editbx,
                                                   EditBox::edithx,  EditBox::editb11, EditBox::editb2,
                                                   EditBox::edithf};
constexpr std::array<EditBox, 6> kHollowSlabBoxes = {EditBox::editb,  EditBox::edith,  EditBox::editd,
                                                     EditBox::edith1, EditBox::editb1, EditBox::editn};
constexpr std::array<EditBox, 2> kAnnularBoxes = {EditBox::editr1, EditBox::editr2};

}  // namespace

std::string_view Name(EditBox box) { return kEditBoxNames[static_cast<std::size_t>(box)]; }

std::string_view Name(RadioButton button) {
  switch (button) {
    case RadioButton::rbtx: return "rbtx";
    case RadioButton::rbtj: return "rbtj";
    case RadioButton::rbth: return "rbth";
  }
  return {};
}

void CalcWindow::Button1Click() {
  // The tests are independent and come in this order, not the screen's.
  if (window_.IsChecked(RadioButton::rbtx)) {
    const std::string BS = window_.Text(EditBox::Editbs), HS = window_.Text(EditBox::ediths),
                      BX = window_.Text(EditBox::editbx), HX = window_.Text(EditBox::edithx),
                      B11 = window_.Text(EditBox::editb11), B2 = window_.Text(EditBox::editb2),
                      HF = window_.Text(EditBox::edithf);
    RunRectTBox(store_, {BS, HS, BX, HX, B11, B2, HF}, DecimalPoint);
  }
  if (window_.IsChecked(RadioButton::rbth)) {
    const std::string R1 = window_.Text(EditBox::editr1), R2 = window_.Text(EditBox::editr2);
    RunAnnular(store_, {R1, R2}, DecimalPoint);
  }
  if (window_.IsChecked(RadioButton::rbtj)) {
    const std::string B = window_.Text(EditBox::editb), H = window_.Text(EditBox::edith),
                      D = window_.Text(EditBox::editd), H1 = window_.Text(EditBox::edith1),
                      B1 = window_.Text(EditBox::editb1), N = window_.Text(EditBox::editn);
    RunHollowSlab(store_, {B, H, D, H1, B1, N}, DecimalPoint);
  }
  window_.SetText(EditBox::edita, NumberToText(store_.A, DecimalPoint));
  window_.SetText(EditBox::editii, NumberToText(store_.II, DecimalPoint));
  window_.SetText(EditBox::editit, NumberToText(store_.IT, DecimalPoint));
}

void CalcWindow::Button2Click() { window_.Close(); }

void CalcWindow::rbtxClick() { ShowFamily(MemberType::RectTBox); }
void CalcWindow::rbtjClick() { ShowFamily(MemberType::HollowSlab); }
void CalcWindow::rbthClick() { ShowFamily(MemberType::Annular); }

void CalcWindow::ShowFamily(MemberType family) {
  for (const EditBox box : kRectTBoxBoxes) window_.SetVisible(box, family == MemberType::RectTBox);
  for (const EditBox box : kHollowSlabBoxes) window_.SetVisible(box, family == MemberType::HollowSlab);
  for (const EditBox box : kAnnularBoxes) window_.SetVisible(box, family == MemberType::Annular);
}

void CalcWindow::ReadDecimalPoint() { DecimalPoint = logic::ReadDecimalPoint(); }

}  // namespace logic
