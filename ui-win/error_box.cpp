#include "ui-win/error_box.h"

#include <algorithm>
#include <vector>

#include "ui-win/message_box.h"
#include "ui-win/text.h"

namespace uiwin {

std::wstring DisplayText(const logic::ErrorText& text) {
  // ASCII holds no right-to-left letter and no directional control: such a
  // text cannot move the words around it, and is shown as it is.
  const bool ascii = std::all_of(text.user.begin(), text.user.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!text.hasUserText || ascii) return Widen(text.before + text.user + text.after);
  return Widen(text.before) + L'\u202A' + Widen(text.user) + L'\u202C' + Widen(text.after);
}

namespace {

BOOL CALLBACK DisableWindow(HWND window, LPARAM disabled) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) {
    reinterpret_cast<std::vector<HWND>*>(disabled)->push_back(window);
    EnableWindow(window, FALSE);
  }
  return TRUE;
}

// The program's visible, enabled top-level windows are disabled while it
// lives, and enabled again afterwards, also when showing the box fails.
class ProgramDisabled {
 public:
  ProgramDisabled() {
    EnumThreadWindows(GetCurrentThreadId(), &DisableWindow, reinterpret_cast<LPARAM>(&disabled_));
  }
  ~ProgramDisabled() {
    for (const HWND window : disabled_)
      if (IsWindow(window)) EnableWindow(window, TRUE);
  }
  ProgramDisabled(const ProgramDisabled&) = delete;
  ProgramDisabled& operator=(const ProgramDisabled&) = delete;

 private:
  std::vector<HWND> disabled_;
};

}  // namespace

void MessageErrorBox::Show(const std::string& caption, const logic::ErrorText& text, Buttons, Icon) {
  // One OK button and the stop icon are the only buttons and icon the logic
  // asks for. A pressed mouse button or a drag ends before the box opens.
  ReleaseCapture();
  const HWND active = GetActiveWindow();
  const HWND focus = GetFocus();
  {
    StopBox box{owner_, active != nullptr ? active : owner_, Widen(caption), DisplayText(text),
                Widen(text.message)};
    const ProgramDisabled disabled;
    open_ = true;
    ShowStopBox(box);
    open_ = false;
  }
  if (active != nullptr && IsWindow(active)) {
    SetActiveWindow(active);
    if (focus != nullptr && IsWindow(focus) && IsChild(active, focus) && GetFocus() != focus)
      SetFocus(focus);
  }
}

}  // namespace uiwin
