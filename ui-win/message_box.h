#pragma once
// The box that the error box shows on the screen: the stop icon, a text,
// one OK button, under a caption, modal to its owner.
//
// A text that fits is shown in the system's message box (MessageBoxW,
// MB_OK | MB_ICONSTOP). The system's box grows with its text and breaks no
// word: a rejected text of 5,000 characters made it 6,218 pixels wide, one of
// 100,000 covered the screen with OK out of reach. A text that does not fit
// is shown in a box of the same parts whose text stands in a read-only pane,
// wrapped (anywhere, where a word is longer than a line) and scrolling, at
// most half the work area wide (and 500 pixels at 96 pixels per inch) and
// half high, so that the whole box stays within the work area. Enter, Esc,
// the close box and OK close it; Tab reaches the pane, whose text can be
// selected; Ctrl+C copies the whole box as the system's box does on Windows:
//   ---------------------------
//   caption
//   ---------------------------
//   message
//   ---------------------------
//   OK
//   ---------------------------
// (each line ended by CR LF, three blanks after OK), or the pane's
// selection where there is one.

#include <windows.h>

#include <string>
#include <string_view>

namespace uiwin {

struct StopBox {
  HWND owner = nullptr;     // disabled while the box is open; may be none
  HWND over = nullptr;      // the window the box is centred over, or none
  std::wstring caption;
  std::wstring shown;       // the text as shown
  std::wstring message;     // the text as copied
};

// Whether the system's message box keeps `text` within `workArea` and shows
// all of it: the text, its lines unwrapped, is at most half the work area
// wide and half high in the message font (the system's box wraps lines more
// narrowly than that), and drawn, it stays within what DrawText measures for
// it, the size the system's box gives its text. (Wine draws the directional
// controls of a text that holds right-to-left letters, U+202A to U+202E
// and U+200F among them, a few pixels wide, where it measures them as none:
// its box cut the last letters off, "... floating point valu". Such a text
// goes to the box whose pane is wider than its text.)
bool FitsTheSystemBox(std::wstring_view text, const RECT& workArea);

// The work area of the monitor that shows `window` (the primary one for
// none).
RECT WorkArea(HWND window);

// Shows the box and returns when it is closed.
void ShowStopBox(const StopBox& box);

}  // namespace uiwin
