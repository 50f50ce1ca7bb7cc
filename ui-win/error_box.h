#pragma once
// The error box: a failure's message in the system's message box, one OK
// button and the stop icon (MB_OK | MB_ICONSTOP), under the caption it is
// given; a message too long for it in a box of the same parts that stays on
// the screen (ui-win/message_box.h).
//
// The box is modal to the whole program: its owner (the application window)
// and every other visible, enabled top-level window of the program, the main
// window among them, are disabled while it is open; afterwards they are
// enabled again, and the window that was active is active again with the
// focus where it was.
//
// A rejected text is shown between quotes inside the English message, as the
// logic gives it in parts (logic::ErrorText): the fixed text before, the
// user's text balanced for display (every directional control of its own
// closed inside it), the fixed text after. Right-to-left letters in it
// (Hebrew, Arabic, ...) would pull the quotes and the English words around
// it out of order; for display only, a text beyond ASCII is set apart as a
// left-to-right embedding (LEFT-TO-RIGHT EMBEDDING U+202A ... POP
// DIRECTIONAL FORMATTING U+202C). The isolates (U+2066 ... U+2069) would do
// the same on Windows, but wine 8's text renderer knows them not and draws
// them as boxes; the embedding both honour, and neither draws its marks
// (wine leaves a narrow blank where a directional control stood in a text
// that it reorders). The message itself stays exact: it is what Ctrl+C
// copies from the long text's box.

#include <windows.h>

#include <string>
#include <string_view>

#include "logic/error_report.h"

namespace uiwin {

// The text that the box shows, UTF-16.
//   "'1,5' is not a valid floating point value."  -> unchanged
//   "'שלום' is not a valid floating point value." -> "'\u202Aשלום\u202C' is not ..."
//   "'\u202E12' is not ..." (logic: user "\u202E12\u202C") -> "'\u202A\u202E12\u202C\u202C' is not ..."
std::wstring DisplayText(const logic::ErrorText& text);

class MessageErrorBox final : public logic::ErrorBox {
 public:
  // The window that owns the box. None (nullptr) makes the box stand alone.
  void SetOwner(HWND owner) { owner_ = owner; }
  // Whether the box is open now: nothing closes the program under it.
  bool IsOpen() const { return open_; }

  void Show(const std::string& caption, const logic::ErrorText& text, Buttons buttons,
            Icon icon) override;

 private:
  HWND owner_ = nullptr;
  bool open_ = false;
};

}  // namespace uiwin
