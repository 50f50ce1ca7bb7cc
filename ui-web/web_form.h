#pragma once
// The calculator window of the browser edition: Form1 as a page.
//
// How the page fits together:
// - page.html declares every control as an element whose id is the
//   control's name, at its place, with its caption; page.css draws them;
//   page.js keeps the keyboard and focus handling, the error box and the end
//   of the program.
// - WebForm is the window model of the logic layer (logic/window_model.h)
//   over those elements: its five operations reach the page through the
//   small set of functions that page.js offers as SectionCalcPage. It holds
//   the one logic::Calculator (logic/calculator.h), to which main.cpp
//   forwards every event of the page: a failure is shown in the error box, a
//   modal <dialog>, and the page goes on.
// - The panel beside the window (web_sheet.h): the section drawn from the
//   boxes as typed, and the sheet of each Run that succeeds, described to
//   page.js as JSON; the torsion part is solved by the same module in a
//   worker of the page (main.cpp, section_calc_torsion).
// - main.cpp holds the one window and the functions that page.js calls.

#include <span>
#include <string>
#include <string_view>

#include "logic/calculator.h"
#include "logic/error_report.h"
#include "logic/window_model.h"

namespace web {

// The error box: the page's modal dialog. It opens and returns at once; the
// page takes no input until the user closes it, so nothing runs meanwhile.
// The page gets the exact message (for copying) and its parts for display.
class DialogErrorBox final : public logic::ErrorBox {
 public:
  void Show(const std::string& caption, const logic::ErrorText& text, Buttons buttons,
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

  logic::Calculator& Calculator() { return calculator_; }

  // The panel (web_sheet.h): the section drawn from the boxes as typed,
  // reading them only; and, after a Run that succeeded, its sheet.
  void DrawSection() const;
  void ShowSheet() const;
  // The text of the panel's box of Poisson's ratio, #SheetNu.
  std::string PoissonRatioText() const;

 private:
  DialogErrorBox errorBox_;
  logic::Calculator calculator_;
};

// The torsion part of a sheet (web_sheet.h, SolveTorsionOf), shown by the
// page's showTorsion; in the page's worker, handed back to the page.
void ShowTorsion(std::span<const double> numbers, std::string_view cells, std::string_view legacyIT);

// The application title of the page's path (its file name's escapes already
// decoded), with the browser's lower-casing.
std::string PageApplicationTitle(std::string_view path);

}  // namespace web
