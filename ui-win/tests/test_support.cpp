/*
 * Observes a modal message box from within its own event loop, and feeds queued messages and key
 * presses to a form. A watcher puts its record and action in two file-level variables and starts a
 * 10 ms thread timer; the timer's callback looks for a visible dialog of the thread, fills the
 * record, runs the action and posts OK. The variables hold one watcher's data, so two watchers
 * must not overlap, and the record must outlive its watcher.
 */
#include "ui-win/tests/test_support.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <string>
#include <utility>
#include <vector>

namespace uiwin::test {

namespace {

SeenBox* watched = nullptr;
std::function<void(HWND)> whileOpen;

BOOL CALLBACK NoteButton(HWND child, LPARAM boxPointer) {
  auto& seen = *reinterpret_cast<SeenBox*>(boxPointer);
  const std::wstring name = ClassName(child);
  const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
  if (_wcsicmp(name.c_str(), L"Button") == 0 && (style & WS_VISIBLE) != 0) {
    seen.buttons.push_back(WindowText(child));
    GetWindowRect(child, &seen.button);
  }
  if (_wcsicmp(name.c_str(), L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    // The system's icons are shared: loading the stop icon again gives the same handle, so
    // comparing handles identifies it.
    if (icon != nullptr && icon == LoadIconW(nullptr, MAKEINTRESOURCEW(32513)))  // IDI_HAND
      seen.stopIcon = true;
  }
  return TRUE;
}

struct OtherWindows {
  HWND box;
  std::vector<HWND>* enabled;
};

BOOL CALLBACK NoteEnabled(HWND window, LPARAM others) {
  const auto& o = *reinterpret_cast<OtherWindows*>(others);
  if (window != o.box && IsWindowVisible(window) && IsWindowEnabled(window))
    o.enabled->push_back(window);
  return TRUE;
}

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
  if (IsWindowVisible(window) && ClassName(window) == L"#32770") {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

void CALLBACK CloseBox(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), &FindBox, reinterpret_cast<LPARAM>(&box));
  // With no box yet the timer stays alive, and the next tick looks again.
  if (box == nullptr || watched == nullptr) return;
  KillTimer(nullptr, timer);
  SeenBox& seen = *watched;
  seen.seen = true;
  seen.caption = WindowText(box);
  seen.text = WindowText(GetDlgItem(box, 0xFFFF));
  seen.textScrolls = (GetWindowLongPtrW(GetDlgItem(box, 0xFFFF), GWL_STYLE) & WS_VSCROLL) != 0;
  seen.owner = GetWindow(box, GW_OWNER);
  seen.ownerEnabled = seen.owner != nullptr && IsWindowEnabled(seen.owner);
  OtherWindows others{box, &seen.enabledWindows};
  EnumThreadWindows(GetCurrentThreadId(), &NoteEnabled, reinterpret_cast<LPARAM>(&others));
  GetWindowRect(box, &seen.rect);
  EnumChildWindows(box, &NoteButton, reinterpret_cast<LPARAM>(&seen));
  if (whileOpen) {
    // Once: what it does may run a message loop that comes back here.
    const auto action = std::move(whileOpen);
    whileOpen = nullptr;
    action(box);
  }
  // Posted, not sent: the callback returns first, and the box's own loop then handles the click.
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

}  // namespace

BoxWatcher::BoxWatcher(SeenBox& seen, std::function<void(HWND)> action) {
  watched = &seen;
  whileOpen = std::move(action);
  timer_ = SetTimer(nullptr, 0, 10, &CloseBox);
}

BoxWatcher::~BoxWatcher() {
  KillTimer(nullptr, timer_);
  watched = nullptr;
  whileOpen = nullptr;
}

Pumped Pump(TForm1* form) {
  Pumped pumped;
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // A quit message does not end the draining; what is still queued is delivered too.
      pumped.quit = true;
      pumped.quitCode = message.wParam;
      continue;
    }
    if (form != nullptr && form->TranslateKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return pumped;
}

Pumped Key(TForm1* form, UINT key, bool shift) {
  BYTE state[256];
  GetKeyboardState(state);
  // Posted key messages leave the thread's key state as it is, so Shift is set by hand; 0x80 marks
  // a key as down.
  state[VK_SHIFT] = shift ? 0x80 : 0;
  state[VK_LSHIFT] = state[VK_SHIFT];
  SetKeyboardState(state);
  const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
  PostMessageW(GetFocus(), WM_KEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16)));
  Pumped pumped = Pump(form);
  // The focus is asked for again because the key down may have moved it, as Tab does. 0xC0000000
  // sets bits 30 and 31: the key was down and is being released.
  PostMessageW(GetFocus(), WM_KEYUP, key, static_cast<LPARAM>(1 | (scan << 16) | 0xC0000000u));
  const Pumped up = Pump(form);
  pumped.quit = pumped.quit || up.quit;
  state[VK_SHIFT] = state[VK_LSHIFT] = 0;
  SetKeyboardState(state);
  return pumped;
}

void ExpectAtTheDesignedPlace(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 186);
  EXPECT_EQ(rect.top, 132);
  EXPECT_EQ(rect.right - rect.left, 555);
  EXPECT_EQ(rect.bottom - rect.top, 378);
}

std::wstring WindowText(HWND window) {
  if (window == nullptr) return L"<no window>";
  // One more than the length, for the terminating null; the resize then cuts the string to the
  // characters copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring ClassName(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

}  // namespace uiwin::test

