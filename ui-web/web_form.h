#pragma once
// The calculator window of the browser edition: Form1 as a page.
//
// How the page fits together:
// - page.html declares every control as an element whose id is the
//   control's name, at its place, with its caption; page.css draws them;
//   page.js keeps the keyboard rules (Tab order, the radio buttons, the
//   selection of a box's text), the error box and the end of the program.
// - WebForm is the window model of the logic layer (logic/window_model.h)
//   over those elements: its five operations reach the page through the
//   small set of functions that page.js offers as SectionCalcPage.
// - A click on Run or Exit, or a member-type radio button becoming checked,
//   reaches the commands (logic/calc_window.h) through an EventGuard, as in
//   the desktop window: a failure is shown in the error box, a modal
//   <dialog>, and the page goes on.
// - main.cpp holds the one window and the functions that page.js calls.

#include <string>
#include <string_view>

#include "calc/section_store.h"
#include "logic/calc_window.h"
#include "logic/error_report.h"
#include "logic/window_model.h"

namespace web {

// The error box: the page's modal dialog. It opens and returns at once; the
// page takes no input until the user closes it, so nothing runs meanwhile.
class DialogErrorBox final : public logic::ErrorBox {
 public:
  void Show(const std::string& caption, const std::string& text, Buttons buttons,
            Icon icon) override;
};

class WebForm final : public logic::WindowModel {
 public:
  // `applicationTitle` is the caption of the error boxes.
  explicit WebForm(std::string applicationTitle);

  // The window model.
  std::string Text(logic::EditBox box) const override;
  void SetText(logic::EditBox box, std::string_view text) override;
  void SetVisible(logic::EditBox box, bool visible) override;
  bool IsChecked(logic::RadioButton button) const override;
  void Close() override;

  // The five events, each run inside the event guard.
  void Button1Click();
  void Button2Click();
  void rbtxClick();
  void rbtjClick();
  void rbthClick();
  // The browser's language changed: the next Run uses its separator.
  void LanguageChange();

  char32_t DecimalPoint() const { return calc_.DecimalPoint; }

 private:
  DialogErrorBox errorBox_;
  logic::EventGuard guard_;
  calc::SectionStore store_;
  logic::CalcWindow calc_;
};

}  // namespace web
