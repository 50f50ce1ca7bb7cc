#include "ui-win/error_box.h"

#include "ui-win/text.h"

namespace uiwin {

namespace {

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

std::wstring DisplayText(const logic::ErrorText& text) {
  const std::wstring user = Widen(text.user);
  if (!text.hasUserText || !HoldsRightToLeft(user)) return Widen(text.before + text.user + text.after);
  return Widen(text.before) + L'\u2066' + user + L'\u2069' + Widen(text.after);
}

void MessageErrorBox::Show(const std::string& caption, const logic::ErrorText& text, Buttons, Icon) {
  // One OK button and the stop icon are the only buttons and icon the logic
  // asks for. A pressed mouse button or a drag ends before the box opens.
  ReleaseCapture();
  const HWND active = GetActiveWindow();
  // An empty caption stays empty (a null one would read "Error").
  const std::wstring title = Widen(caption);
  MessageBoxW(owner_, DisplayText(text).c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
  if (active != nullptr && IsWindow(active)) SetActiveWindow(active);
}

}  // namespace uiwin
