#pragma once
// What the Win32 window's tests share.
//
// BoxWatcher waits for the next message box of this thread, notes what it
// shows and closes it with its OK button, as a user would. A message box runs
// its own event loop inside the handler that shows it, so the watcher is a
// thread timer, started before the action that opens the box.
//
// Pump delivers the queued messages as the program's event loop does (the
// window's keyboard handling first); Key sends one key press through it.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui-win/form1.h"

namespace uiwin::test {

struct SeenBox {
  bool seen = false;
  std::wstring caption;
  std::wstring text;                // the control with id 65535
  HWND owner = nullptr;
  bool ownerEnabled = true;         // while the box is open
  // The other top-level windows of the thread that were visible and enabled
  // while the box was open.
  std::vector<HWND> enabledWindows;
  std::vector<std::wstring> buttons;  // the captions of its buttons
  bool stopIcon = false;            // it shows the system's stop icon
  RECT rect{};                      // the box on the screen
  RECT button{};                    // its (last) button on the screen
  bool textScrolls = false;         // the text has a vertical scroll bar
  std::wstring clipboard;           // after Ctrl+C, when asked for
};

class BoxWatcher {
 public:
  // `whileOpen` runs once the box stands, before it is closed.
  explicit BoxWatcher(SeenBox& seen, std::function<void(HWND box)> whileOpen = {});
  ~BoxWatcher();
  BoxWatcher(const BoxWatcher&) = delete;
  BoxWatcher& operator=(const BoxWatcher&) = delete;

 private:
  UINT_PTR timer_ = 0;
};

// Delivers every queued message; a quit message is noted (and its code), not
// acted on.
struct Pumped {
  bool quit = false;
  WPARAM quitCode = 0;
};
Pumped Pump(TForm1* form);

// One press of a key on the control that has the focus: key down, the
// characters it makes, key up. `shift` holds Shift down meanwhile.
Pumped Key(TForm1* form, UINT key, bool shift = false);

// The window stands at its designed place, 186, 132, in its designed size,
// 555 x 378, frame included.
void ExpectAtTheDesignedPlace(HWND window);

std::wstring WindowText(HWND window);
std::wstring ClassName(HWND window);

}  // namespace uiwin::test
