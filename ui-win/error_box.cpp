#include "ui-win/error_box.h"

#include <vector>

#include "ui-win/message_box.h"
#include "ui-win/text.h"

namespace uiwin {

namespace {

constexpr std::wstring_view kNumberTextTail = L"' is not a valid floating point value.";

// A character of a right-to-left script: Hebrew, Arabic, Syriac, Thaana,
// N'Ko, Samaritan, Mandaic and their presentation forms, and the
// right-to-left blocks beyond the first plane (as UTF-16 surrogate pairs,
// U+10800 to U+10FFF and U+1E800 to U+1EFFF).
bool HoldsRightToLeft(std::wstring_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    char32_t c = unit;
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      c = 0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00);
      ++i;
    }
    if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
        (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
        (c >= 0x1E800 && c <= 0x1EFFF))
      return true;
  }
  return false;
}

}  // namespace

std::wstring DisplayText(std::string_view message) {
  std::wstring text = Widen(message);
  const std::wstring_view view = text;
  if (view.size() < 1 + kNumberTextTail.size() || view.front() != L'\'' ||
      !view.ends_with(kNumberTextTail))
    return text;
  const std::size_t end = view.size() - kNumberTextTail.size();
  if (!HoldsRightToLeft(view.substr(1, end - 1))) return text;
  text.insert(end, 1, L'\u2069');
  text.insert(1, 1, L'\u2066');
  return text;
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

void MessageErrorBox::Show(const std::string& caption, const std::string& text, Buttons, Icon) {
  // One OK button and the stop icon are the only buttons and icon the logic
  // asks for. A pressed mouse button or a drag ends before the box opens.
  ReleaseCapture();
  const HWND active = GetActiveWindow();
  const HWND focus = GetFocus();
  {
    StopBox box{owner_, active != nullptr ? active : owner_, Widen(caption), DisplayText(text),
                Widen(text)};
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
