#include "ui-win/message_box.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "ui-win/scrolling.h"

namespace uiwin {

namespace {

// The pane's control id: the one of the system's box's text, so that a
// reader of the box (WM_GETTEXT on item 65535) finds the text in either.
constexpr int kTextId = 0xFFFF;

// The caller owns the font and must delete it; nullptr means that the metrics or the font could
// not be had.
HFONT CreateMessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) == FALSE)
    return nullptr;
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

int ScreenDpi() {
  const HDC dc = GetDC(nullptr);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  return dpi > 0 ? dpi : 96;
}

// Puts the text on the clipboard, owned by `window`.
void CopyText(HWND window, const std::wstring& text) {
  if (OpenClipboard(window) == FALSE) return;
  // Emptying the clipboard makes `window` its owner, and has to come before the new data is set.
  EmptyClipboard();
  // CF_UNICODETEXT ends at a null character, so that is copied too: "abc" takes 4 characters, 8
  // bytes.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes); memory != nullptr) {
    if (void* target = GlobalLock(memory); target != nullptr) {
      std::memcpy(target, text.c_str(), bytes);
      GlobalUnlock(memory);
      // Once SetClipboardData succeeds the system owns the memory, so it is freed here only on
      // failure.
      if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

// Lays the copy out as the system's box does for Ctrl+C. It takes `message`, whereas the pane
// displays `shown`.
std::wstring WholeBox(const StopBox& box) {
  const std::wstring line = L"---------------------------\r\n";
  return line + box.caption + L"\r\n" + line + box.message + L"\r\n" + line + L"OK   \r\n" + line;
}

// The pane of a long text: the text wrapped at the pane's width, at a blank
// where the line has one, else anywhere (never inside a surrogate pair), at
// each line break of its own; drawn line by line, the visible lines only, on
// the window colour, with a vertical scroll bar when it is higher than the
// pane. The layout measures every character once (an edit control under
// wine measures the rest of the text again for each line: a text of 100,000
// characters took it many minutes). Its window text is the text.
class TextPane {
 public:
  static constexpr const wchar_t* kClassName = L"SectionCalcTextPane";

  static void Register(HINSTANCE instance) {
    WNDCLASSEXW paneClass{};
    paneClass.cbSize = sizeof paneClass;
    paneClass.lpfnWndProc = &Proc;
    paneClass.hInstance = instance;
    paneClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    paneClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    paneClass.lpszClassName = kClassName;
    // The result is ignored: when a later box registers the name again, the call fails and the
    // existing class stays in use.
    RegisterClassExW(&paneClass);
  }

  // Lays the text out for the pane's width; the height that shows it all.
  int Layout(HWND pane, HFONT font, const std::wstring& text, int width) {
    font_ = font;
    // Just the address is kept, so the string must outlive the pane. Until this is set, Proc
    // leaves all messages to the default procedure.
    text_ = &text;
    lines_.clear();
    const HDC dc = GetDC(pane);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // Paint divides by the line height, so it must never be 0.
    lineHeight_ = std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
    // Room for the scroll bar is taken off whether or not the bar is shown, so showing or hiding
    // it does not invalidate the line breaks.
    const int room = std::max(1, width - 2 * kPadding - GetSystemMetrics(SM_CXVSCROLL));
    std::size_t at = 0;
    // The `<=` lets an empty text, or one that ends in a line break, produce a last empty line:
    // "a\r\n" gives two lines.
    while (at <= text.size()) {
      std::size_t end = text.find_first_of(L"\r\n", at);
      if (end == std::wstring::npos) end = text.size();
      BreakParagraph(dc, at, end, room);
      if (end == text.size()) break;
      // A CR LF pair counts as one break, a lone CR or LF as one each.
      at = end + (text.compare(end, 2, L"\r\n") == 0 ? 2 : 1);
    }
    SelectObject(dc, old);
    ReleaseDC(pane, dc);
    return static_cast<int>(lines_.size()) * lineHeight_ + 2 * kPadding;
  }

  // Shows the scroll bar when the text is higher than the pane.
  void UpdateScrollBar(HWND pane) {
    RECT client{};
    GetClientRect(pane, &client);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    // The range is inclusive and starts at 0, hence the -1. With 40 lines of 16 pixels the text is
    // 644 high and nMax 643; in a pane 300 high the last position is 643 - 300 + 1 = 344. A text
    // exactly as high as the pane needs no bar.
    info.nMax = static_cast<int>(lines_.size()) * lineHeight_ + 2 * kPadding - 1;
    info.nPage = static_cast<UINT>(client.bottom);
    SetScrollInfo(pane, SB_VERT, &info, TRUE);
    ShowScrollBar(pane, SB_VERT, info.nMax >= client.bottom);
  }

 private:
  static constexpr int kPadding = 2;

  struct Line {
    std::size_t start;
    std::size_t length;
  };

  void BreakParagraph(HDC dc, std::size_t start, std::size_t end, int room) {
    const std::size_t length = end - start;
    if (length == 0) {
      lines_.push_back({start, 0});
      return;
    }
    // Where each character ends, from the paragraph's start, in one call.
    std::vector<int> ends(length);
    SIZE size{};
    // Without a pointer for the fitting count the width limit of 0 is ignored, and `ends` is
    // filled for the whole paragraph.
    GetTextExtentExPointW(dc, text_->data() + start, static_cast<int>(length), 0, nullptr,
                          ends.data(), &size);
    std::size_t first = 0;
    while (first < length) {
      // `ends` runs on from the paragraph's start, so the width used by earlier lines is
      // subtracted.
      const int origin = first == 0 ? 0 : ends[first - 1];
      std::size_t fit = first;
      while (fit < length && ends[fit] - origin <= room) ++fit;
      // With characters 7 pixels wide and room for 50, "one two three" has 7 characters fitting at
      // first. The last blank among them is at index 3, so the line is "one " and the next starts
      // at 4; "two " and "three" follow. The blank stays at the end of its line.
      std::size_t next = fit;
      if (fit < length) {
        // After the last blank of the line, where there is one.
        std::size_t blank = fit;
        while (blank > first && (*text_)[start + blank - 1] != L' ') --blank;
        if (blank > first) next = blank;
        // Never between the halves of a surrogate pair.
        if (next == fit && next > first + 1 && IS_LOW_SURROGATE((*text_)[start + next])) --next;
        // Each pass must consume at least one character, or the loop would not end.
        if (next == first) next = first + 1;  // one character wider than the pane
      }
      lines_.push_back({start + first, next - first});
      first = next;
    }
  }

  void Paint(HWND pane) {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(pane, &paint);
    const HGDIOBJ old = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    RECT client{};
    GetClientRect(pane, &client);
    const int scrolled = GetScrollPos(pane, SB_VERT);
    const int top = std::max(0, static_cast<int>(paint.rcPaint.top) + scrolled - kPadding);
    const int bottom = static_cast<int>(paint.rcPaint.bottom) + scrolled - kPadding;
    for (std::size_t line = static_cast<std::size_t>(top / lineHeight_);
         line < lines_.size() && static_cast<int>(line) * lineHeight_ < bottom; ++line) {
      RECT rect{kPadding, kPadding + static_cast<int>(line) * lineHeight_ - scrolled,
                client.right - kPadding, 0};
      rect.bottom = rect.top + lineHeight_;
      DrawTextW(dc, text_->data() + lines_[line].start, static_cast<int>(lines_[line].length), &rect,
                DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }
    if (GetFocus() == pane) DrawFocusRect(dc, &client);
    SelectObject(dc, old);
    EndPaint(pane, &paint);
  }

  void ScrollTo(HWND pane, int position) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = position;
    // Windows limits the position to the range set in UpdateScrollBar, so callers may pass one
    // below 0 or past the end. Paint reads the limited value back with GetScrollPos.
    SetScrollInfo(pane, SB_VERT, &info, TRUE);
    // The whole pane is redrawn, since the focus rectangle stays at the edges while the text
    // moves.
    InvalidateRect(pane, nullptr, TRUE);
  }

  void OnScroll(HWND pane, WORD request) {
    if (const std::optional<int> position = RequestedScrollPosition(pane, SB_VERT, request, lineHeight_))
      ScrollTo(pane, *position);
  }

  static LRESULT CALLBACK Proc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    // The creation parameter is the TextPane. Messages that arrive before this one find a null
    // pointer and get default handling.
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(pane, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TextPane*>(GetWindowLongPtrW(pane, GWLP_USERDATA));
    if (self == nullptr || self->text_ == nullptr)
      return DefWindowProcW(pane, message, wParam, lParam);
    switch (message) {
      case WM_PAINT:
        self->Paint(pane);
        return 0;
      case WM_VSCROLL:
        self->OnScroll(pane, LOWORD(wParam));
        return 0;
      case WM_MOUSEWHEEL:
        // One wheel notch (120) moves three lines, 48 pixels at 16 a line. Multiplying before
        // dividing keeps finer wheel steps: a delta of 40 still moves 16 pixels.
        self->ScrollTo(pane, GetScrollPos(pane, SB_VERT) -
                                 3 * self->lineHeight_ * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
        return 0;
      case WM_LBUTTONDOWN:
        SetFocus(pane);
        return 0;
      case WM_GETDLGCODE:
        // The arrow keys scroll; Tab, Enter and Esc stay the box's.
        return DLGC_WANTARROWS;
      case WM_KEYDOWN: {
        // The keys become scroll bar requests, so keyboard and bar share OnScroll.
        static constexpr std::pair<WPARAM, WORD> kKeys[] = {
            {VK_UP, SB_LINEUP},     {VK_DOWN, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP},
            {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM}};
        for (const auto& [key, request] : kKeys)
          if (wParam == key) self->OnScroll(pane, request);
        break;
      }
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        // Paint draws the focus rectangle according to the current focus, so a change has to
        // repaint.
        InvalidateRect(pane, nullptr, TRUE);
        break;
      default:
        break;
    }
    return DefWindowProcW(pane, message, wParam, lParam);
  }

  HFONT font_ = nullptr;
  const std::wstring* text_ = nullptr;
  std::vector<Line> lines_;
  int lineHeight_ = 1;
};

// The box of a text that does not fit the system's: built in pixels when it
// opens, from an empty dialog template.
class ScrollingBox {
 public:
  explicit ScrollingBox(const StopBox& box) : box_(box) {}

  void Show() {
    // A dialog template must be DWORD-aligned and followed by its menu, class and title. A zero
    // word for each means no menu, the standard dialog class and an empty title; Open sets the
    // caption later.
    struct alignas(DWORD) EmptyDialog {
      DLGTEMPLATE dialog;
      WORD menu;
      WORD windowClass;
      WORD title;
    } empty{};
    empty.dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    // The class has to exist before the dialog starts, because Open creates the pane from it.
    TextPane::Register(GetModuleHandleW(nullptr));
    // The system's box sounds its alarm; so does this one.
    MessageBeep(MB_ICONHAND);
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &empty.dialog, box_.owner, &Proc,
                            reinterpret_cast<LPARAM>(this));
  }

 private:
  static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      return reinterpret_cast<ScrollingBox*>(lParam)->Open(dialog);
    }
    auto* self = reinterpret_cast<ScrollingBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
    // Messages sent before WM_INITDIALOG arrive while no box is stored yet.
    if (self == nullptr) return FALSE;
    switch (message) {
      case WM_COMMAND:
        // OK, Enter, Esc and the close box.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
          EndDialog(dialog, IDOK);
          return TRUE;
        }
        return FALSE;
      case WM_DESTROY:
        // The font may be the stock one chosen in Open; DeleteObject does no harm to a stock
        // object.
        if (self->font_ != nullptr) DeleteObject(self->font_);
        self->font_ = nullptr;
        return FALSE;
      default:
        return FALSE;
    }
  }

  // Ctrl+C (the character it makes) on OK or on the pane.
  static LRESULT CALLBACK CopyKeys(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR boxPointer) {
    if (message == WM_CHAR && wParam == 0x03) {
      const auto* self = reinterpret_cast<const ScrollingBox*>(boxPointer);
      CopyText(GetParent(control), WholeBox(self->box_));
      return 0;
    }
    // The procedure and the id 0 must match those given to SetWindowSubclass, or the subclass is
    // not removed.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(control, &CopyKeys, 0);
    return DefSubclassProc(control, message, wParam, lParam);
  }

  BOOL Open(HWND dialog) {
    SetWindowTextW(dialog, box_.caption.c_str());
    font_ = CreateMessageFont();
    if (font_ == nullptr) font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const int dpi = ScreenDpi();
    // Scales design pixels at 96 DPI, rounding to the nearest: at 144 DPI, 11 becomes 17 and 88
    // becomes 132.
    const auto px = [dpi](int value) { return MulDiv(value, dpi, 96); };
    const RECT work = WorkArea(box_.over != nullptr ? box_.over : box_.owner);
    const int workWidth = static_cast<int>(work.right - work.left);
    const int workHeight = static_cast<int>(work.bottom - work.top);
    const HINSTANCE instance = GetModuleHandleW(nullptr);

    const int margin = px(11);
    const int icon = GetSystemMetrics(SM_CXICON);
    const SIZE button{px(88), px(26)};
    const int paneLeft = margin + icon + margin;
    // Half the work area but at most 500 scaled pixels: at 96 DPI a work area 1920 wide gives 500,
    // one 800 wide gives 400. The floor of 100 takes precedence.
    const int paneWidth = std::max(px(100), std::min(px(500), workWidth / 2));
    const int paneMostHeight = std::max(px(40), workHeight / 2);

    const HWND stop = CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_ICON,
                                      margin, margin, icon, icon, dialog, nullptr, instance,
                                      nullptr);
    SendMessageW(stop, STM_SETICON,
                 reinterpret_cast<WPARAM>(LoadIconW(nullptr, MAKEINTRESOURCEW(32513))), 0);
    // Created at its greatest height and shrunk once the text has been measured. The last argument
    // hands pane_ to the WM_NCCREATE handler.
    const HWND pane = CreateWindowExW(
        WS_EX_CLIENTEDGE, TextPane::kClassName, box_.shown.c_str(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL, paneLeft, margin, paneWidth,
        paneMostHeight, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTextId)), instance,
        &pane_);
    const HWND ok = CreateWindowExW(
        0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 0,
        0, button.cx, button.cy, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)),
        instance, nullptr);
    // Ending the dialog during WM_INITDIALOG closes it before it appears; WM_DESTROY then releases
    // the font.
    if (stop == nullptr || pane == nullptr || ok == nullptr) {
      EndDialog(dialog, 0);
      return FALSE;
    }
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    // Either control can hold the focus, so both need the copy key.
    for (const HWND control : {pane, ok})
      SetWindowSubclass(control, &CopyKeys, 0, reinterpret_cast<DWORD_PTR>(this));

    // The pane as high as its text, at most half the work area.
    RECT paneWindow{}, paneClient{};
    GetWindowRect(pane, &paneWindow);
    GetClientRect(pane, &paneClient);
    // The height of the sunken edges, which SetWindowPos counts but the text layout does not.
    const int border = static_cast<int>(paneWindow.bottom - paneWindow.top) - static_cast<int>(paneClient.bottom);
    const int textHeight = pane_.Layout(pane, font_, box_.shown, static_cast<int>(paneClient.right));
    // In a work area 1040 high the limit is 520: a text of 644 is cut to that and scrolls, while
    // one of 52 with a border of 4 gives a pane of 56.
    const int paneHeight = std::min(paneMostHeight, textHeight + border);
    SetWindowPos(pane, nullptr, 0, 0, paneWidth, paneHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pane_.UpdateScrollBar(pane);

    // A one-line pane can be lower than the icon, which then decides where the button goes.
    const int contentHeight = std::max(icon, paneHeight);
    const int buttonTop = margin + contentHeight + margin;
    RECT outer{0, 0, paneLeft + paneWidth + margin, buttonTop + static_cast<int>(button.cy) + margin};
    // `outer` still holds the client size here. The button must be placed before
    // AdjustWindowRectEx adds the caption and frame.
    SetWindowPos(ok, nullptr, outer.right - margin - button.cx, buttonTop, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const int width = static_cast<int>(outer.right - outer.left);
    const int height = static_cast<int>(outer.bottom - outer.top);

    // Centred over the window, within the work area.
    RECT around = work;
    // A hidden or minimised window gives no useful place, so the box is then centred in the work
    // area.
    if (box_.over != nullptr && IsWindowVisible(box_.over) && IsIconic(box_.over) == FALSE)
      GetWindowRect(box_.over, &around);
    int left = static_cast<int>(around.left + around.right) / 2 - width / 2;
    int top = static_cast<int>(around.top + around.bottom) / 2 - height / 2;
    // The upper limit is applied first, so a box larger than the work area keeps its left and top
    // edges in view. With a work area from 0 to 1920 and a width of 560, a left of 1500 becomes
    // 1360.
    left = std::max(static_cast<int>(work.left), std::min(left, static_cast<int>(work.right) - width));
    top = std::max(static_cast<int>(work.top), std::min(top, static_cast<int>(work.bottom) - height));
    SetWindowPos(dialog, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);

    SetFocus(ok);
    // TRUE would let the dialog manager move the focus to the first tab stop, the pane.
    return FALSE;  // the focus is set
  }

  const StopBox& box_;
  HFONT font_ = nullptr;
  TextPane pane_;
};

}  // namespace

RECT WorkArea(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  const HMONITOR handle = window != nullptr ? MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY)
                                            : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  if (handle != nullptr && GetMonitorInfoW(handle, &monitor) != FALSE) return monitor.rcWork;
  // The full screen size remains as the answer if the next call fails too.
  RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

namespace {

// Whether DrawText puts all the ink of `text` inside `extent`, the rectangle
// its DT_CALCRECT measured: the text drawn with DT_NOCLIP into a white bitmap
// twice as large, and no pixel outside `extent` touched.
bool DrawnWithinItsMeasure(HDC dc, std::wstring_view text, const RECT& extent, UINT format) {
  const int width = 2 * static_cast<int>(extent.right) + 32;
  const int height = 2 * static_cast<int>(extent.bottom) + 32;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) return true;  // nothing to tell: as measured
  const HDC memory = CreateCompatibleDC(dc);
  const HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  const HGDIOBJ oldFont = SelectObject(memory, GetCurrentObject(dc, OBJ_FONT));
  auto* pixels = static_cast<std::uint32_t*>(bits);
  std::fill(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFFu);
  SetBkMode(memory, TRANSPARENT);
  SetTextColor(memory, RGB(0, 0, 0));
  RECT rect = extent;
  DrawTextW(memory, text.data(), static_cast<int>(text.size()), &rect, format | DT_NOCLIP);
  GdiFlush();
  bool within = true;
  for (int y = 0; y < height && within; ++y)
    for (int x = 0; x < width; ++x)
      if ((x >= extent.right || y >= extent.bottom) &&
          (pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] &
           0xFFFFFFu) != 0xFFFFFFu) {
        within = false;
        break;
      }
  SelectObject(memory, oldFont);
  SelectObject(memory, oldBitmap);
  DeleteDC(memory);
  DeleteObject(bitmap);
  return within;
}

}  // namespace

bool FitsTheSystemBox(std::wstring_view text, const RECT& workArea) {
  const HFONT font = CreateMessageFont();
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
  constexpr UINT kFormat = DT_EXPANDTABS | DT_NOPREFIX | DT_LEFT;
  RECT extent{0, 0, 0, 0};
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &extent, DT_CALCRECT | kFormat);
  const bool fits = extent.right - extent.left <= (workArea.right - workArea.left) / 2 &&
                    extent.bottom - extent.top <= (workArea.bottom - workArea.top) / 2 &&
                    DrawnWithinItsMeasure(dc, text, extent, kFormat);
  if (old != nullptr) SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  if (font != nullptr) DeleteObject(font);
  return fits;
}

void ShowStopBox(const StopBox& box) {
  const RECT work = WorkArea(box.over != nullptr ? box.over : box.owner);
  if (FitsTheSystemBox(box.shown, work)) {
    // An empty caption stays empty (a null one would read "Error").
    MessageBoxW(box.owner, box.shown.c_str(), box.caption.c_str(), MB_OK | MB_ICONSTOP);
    return;
  }
  ScrollingBox(box).Show();
}

}  // namespace uiwin
