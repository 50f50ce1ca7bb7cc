/*
 * Computes a scroll target from the bar's current state; it neither scrolls nor clamps, so a line
 * up from 0 gives a negative position.
 */
#include "ui-win/scrolling.h"

namespace uiwin {

std::optional<int> RequestedScrollPosition(HWND window, int bar, WORD request, int line) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window, bar, &info);
  switch (request) {
    case SB_LINEUP: return info.nPos - line;
    case SB_LINEDOWN: return info.nPos + line;
    case SB_PAGEUP: return info.nPos - static_cast<int>(info.nPage);
    case SB_PAGEDOWN: return info.nPos + static_cast<int>(info.nPage);
    // nTrackPos holds the thumb in 32 bits, the message itself in 16.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return info.nTrackPos;
    case SB_TOP: return info.nMin;
    case SB_BOTTOM: return info.nMax;
    default: return std::nullopt;
  }
}

}  // namespace uiwin
