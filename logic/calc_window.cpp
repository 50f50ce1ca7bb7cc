/*
 * Reads the checked family's boxes as text, lets its calculation fill the shared store, and writes
 * the store's results back with the same decimal separator; the other commands only switch box
 * visibility, close the window or refresh that separator.
 */
#include "logic/calc_window.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "logic/number_text.h"

namespace logic {

void CalcWindow::Button1Click() {
  // The tests are independent and come in this order, not the screen's.
  for (const MemberType type : {MemberType::RectTBox, MemberType::Annular, MemberType::HollowSlab}) {
    const Family& family = FamilyOf(type);
    if (!window_.IsChecked(family.button)) continue;
    // The views point into texts, so these strings have to stay alive until RunFamily returns.
    std::array<std::string, kMostBoxes> texts;
    std::array<std::string_view, kMostBoxes> views;
    for (std::size_t k = 0; k < family.size; ++k) views[k] = texts[k] = window_.Text(family.boxes[k]);
    RunFamily(type, store_, std::span(views).first(family.size), DecimalPoint);
  }
  window_.SetText(EditBox::edita, NumberToText(store_.A, DecimalPoint));
  window_.SetText(EditBox::editii, NumberToText(store_.II, DecimalPoint));
  window_.SetText(EditBox::editit, NumberToText(store_.IT, DecimalPoint));
}

void CalcWindow::Button2Click() { window_.Close(); }

void CalcWindow::rbtxClick() { ShowFamily(MemberType::RectTBox); }
void CalcWindow::rbtjClick() { ShowFamily(MemberType::HollowSlab); }
void CalcWindow::rbthClick() { ShowFamily(MemberType::Annular); }

void CalcWindow::ShowFamily(MemberType shown) {
  for (const Family& family : kFamilies)
    for (const EditBox box : family.Boxes()) window_.SetVisible(box, family.type == shown);
}

// The qualifier is needed: unqualified, the name would find this member instead of the free
// function.
void CalcWindow::ReadDecimalPoint() { DecimalPoint = logic::ReadDecimalPoint(); }

}  // namespace logic
