#pragma once
// The calculator window, Form1 of class TForm1, in Win32.
//
// How the window fits together:
// - form1_design.h declares every control: class, parent frame, place,
//   caption, tab order. TForm1 creates them from that table with
//   CreateWindowExW, the system's own BUTTON, EDIT and STATIC controls, and is
//   the window model of the logic (logic/window_model.h) over them.
// - A click on Run or Exit, a member-type radio button becoming checked, or
//   a change of the settings is forwarded as its event to the one
//   logic::Calculator (logic/calculator.h); every message the window
//   procedure takes runs inside the calculator's event guard, so a failure
//   is shown in the error box (ui-win/error_box.h) and never leaves the
//   procedure.
// - The keyboard goes through the dialog manager (IsDialogMessage, called
//   from TranslateKey): Tab and Shift+Tab walk the controls depth first in
//   the table's order, over the frames (WS_EX_CONTROLPARENT); a radio button
//   is a tab stop only while it is checked; the arrow keys step through the
//   radio buttons as logic::RadioButtonAfter says and check them; neither push button is a
//   default or cancel button, so Enter and Esc in a box start nothing.
// - The frames pass the notices of their controls (WM_COMMAND) on to the
//   window.
// - An edit box that takes or loses the focus switches the input method as
//   ui-win/input_method.h says.
// - ui-win/application.h is the frame around it: start-up, event loop, exit.
//
// Scaling: the font's height is -11 x DPI / 96. When the digit "0" in that
// font is not 13 pixels high, every control (not the window) is scaled by
// its height over 13 within its parent. The window's outer place and size
// stay 186, 132, 555 x 378; when the client area is smaller than the
// controls need (545 x 345 at design size), scroll bars give access to them.

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "logic/calculator.h"
#include "logic/window_model.h"
#include "ui-win/error_box.h"
#include "ui-win/form1_design.h"
#include "ui-win/input_method.h"

namespace uiwin {

class TForm1 final : public logic::WindowModel {
 public:
  // Builds the window hidden, every box visible and empty, no member type
  // chosen, the focus waiting in Editbs. `owner` (the application window, or
  // none) owns it; `applicationTitle` is the caption of its error boxes.
  TForm1(HINSTANCE instance, HWND owner, const std::string& applicationTitle);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND Handle() const { return window_; }
  // The control of that name in the table, or nullptr.
  HWND Control(std::string_view name) const;
  // The control the keyboard focus goes to first, and back to when the
  // window is activated again.
  HWND FocusOnActivation() const;

  // Hands a message of the event loop to the window's keyboard handling:
  // the arrow keys on the radio buttons, then the dialog manager. True when
  // the message is taken and must not be dispatched.
  bool TranslateKey(MSG& message);

  // The window model.
  std::string Text(logic::EditBox box) const override;
  void SetText(logic::EditBox box, std::string_view text) override;
  void SetVisible(logic::EditBox box, bool visible) override;
  bool IsChecked(logic::RadioButton button) const override;
  void Close() override;

  // The separator that the next Run reads and writes numbers with.
  char32_t DecimalPoint() const { return calculator_.DecimalPoint(); }
  // For the sheet window (ui-win/sheet_window.h): how many Runs have
  // succeeded, and the last one's IT as the store holds it.
  std::uint64_t RunsSucceeded() const { return calculator_.RunsSucceeded(); }
  double StoreIT() const { return calculator_.Store().IT; }
  // The window font in use, and the height of "0" in it.
  HFONT Font() const { return font_; }
  int DigitHeight() const { return digitHeight_; }
  // The pixels per inch the layout was made for.
  UINT Dpi() const { return dpi_; }

  // The window class's name.
  static constexpr const wchar_t* kClassName = L"TForm1";

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR form);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void CreateControls(HINSTANCE instance);
  void Layout(UINT dpi);
  void OnCommand(int id, int code, HWND control);
  void OnRadioClicked(std::size_t index);
  bool StepRadioButton(HWND from, logic::ArrowKey key);
  void OnActivate(bool active);

  // The automatic scroll bars, and scrolling a focused control into view.
  void UpdateScrollBars();
  void ScrollTo(int x, int y);
  void OnScroll(int bar, WORD request);
  void ScrollIntoView(HWND control);

  HWND Edit(logic::EditBox box) const { return edits_[static_cast<std::size_t>(box)]; }
  HWND Radio(logic::RadioButton button) const { return radios_[static_cast<std::size_t>(button)]; }
  std::size_t Row(HWND control) const;

  HWND window_ = nullptr;
  std::array<HWND, kForm1.size()> controls_{};
  std::array<HWND, logic::kAllEditBoxes.size()> edits_{};
  std::array<HWND, 3> radios_{};
  HWND button1_ = nullptr;
  HWND button2_ = nullptr;
  HFONT font_ = nullptr;
  int digitHeight_ = kDesignDigitHeight;
  UINT dpi_ = 96;
  // The extent of the window's children, and how far they are scrolled.
  SIZE extent_{};
  POINT scroll_{};
  // The radio button last checked (none before the first choice), and the
  // control that had the focus when the window was last deactivated.
  std::size_t checkedRadio_ = 3;
  HWND savedFocus_ = nullptr;
  bool activatedOnce_ = false;
  // The boxes' input method, decided at start.
  InputMethodRule inputMethod_;

  MessageErrorBox errorBox_;
  logic::Calculator calculator_;
};

}  // namespace uiwin
