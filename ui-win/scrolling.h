#pragma once
// A scroll bar's request (WM_HSCROLL, WM_VSCROLL) as the position it asks
// for: a line or a page up or down, the thumb, the top or the bottom.

#include <windows.h>

#include <optional>

namespace uiwin {

// The position that `request` asks of the scroll bar `bar` (SB_HORZ or
// SB_VERT) of `window`, `line` pixels a line; none for a request that moves
// nothing (SB_ENDSCROLL).
std::optional<int> RequestedScrollPosition(HWND window, int bar, WORD request, int line);

}  // namespace uiwin
