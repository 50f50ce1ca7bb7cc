#pragma once
// The error box: a failure's message in the system's message box, one OK
// button and the stop icon (MB_OK | MB_ICONSTOP), under the caption it is
// given, modal to the window that owns it.
//
// A rejected text is shown between quotes inside the English message, as the
// logic gives it in parts (logic::ErrorText): the fixed text before, the
// user's text balanced for display, the fixed text after. When the user's
// text holds right-to-left characters (Hebrew, Arabic, ...), the
// bidirectional algorithm would pull the quotes and the English words around
// it out of order; for display only, it is then isolated left-to-right
// (U+2066 ... U+2069). The message itself stays exact.

#include <windows.h>

#include <string>
#include <string_view>

#include "logic/error_report.h"

namespace uiwin {

// The text that the box shows, UTF-16.
//   "'1,5' is not a valid floating point value."  -> unchanged
//   "'שלום' is not a valid floating point value." -> "'\u2066שלום\u2069' is not ..."
std::wstring DisplayText(const logic::ErrorText& text);

class MessageErrorBox final : public logic::ErrorBox {
 public:
  // The window that owns the box: disabled while the box is open, active
  // again once it is closed. None (nullptr) makes the box stand alone.
  void SetOwner(HWND owner) { owner_ = owner; }

  void Show(const std::string& caption, const logic::ErrorText& text, Buttons buttons,
            Icon icon) override;

 private:
  HWND owner_ = nullptr;
};

}  // namespace uiwin
