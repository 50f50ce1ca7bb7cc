#include "ui-win/form1.h"

#include <commctrl.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ui-win/resource.h"
#include "ui-win/scrolling.h"
#include "ui-win/text.h"

namespace uiwin {

namespace {

// Control ids: the row of the table plus this, clear of the dialog
// manager's IDOK (1) and IDCANCEL (2).
constexpr int kFirstId = 100;

// "MS Sans Serif" is the window's font. It has no Chinese glyphs; where the
// font that the system gives for it cannot show the captions either, the
// dialog font "MS Shell Dlg 2" takes its place (where the system substitutes
// a Chinese font for it), and where that cannot either, an installed Chinese
// face: Microsoft YaHei, SimSun, or else the first of the system's faces for
// the GB2312 character set that shows them, proportional ones before
// fixed-pitch ones; always at the same height. Where none can, the dialog
// font stays.
constexpr std::array<const wchar_t*, 2> kFontFaces = {L"MS Sans Serif", L"MS Shell Dlg 2"};
constexpr std::array<const wchar_t*, 2> kChineseFaces = {L"Microsoft YaHei", L"SimSun"};

HFONT CreateFace(const wchar_t* face, int height) {
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, face);
}

bool ShowsEveryCaption(HDC dc) {
  for (const ControlDesign& control : kForm1) {
    const std::wstring caption = Widen(control.caption);
    if (caption.empty()) continue;
    std::vector<WORD> glyphs(caption.size());
    if (GetGlyphIndicesW(dc, caption.c_str(), static_cast<int>(caption.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
      return false;
    if (std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) != glyphs.end()) return false;
  }
  return true;
}

// The faces installed for the GB2312 character set, proportional ones first,
// each once; vertical faces ("@SimSun") left out.
int CALLBACK NoteFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces) {
  auto& list = *reinterpret_cast<std::vector<std::pair<bool, std::wstring>>*>(faces);
  const std::wstring face = font->lfFaceName;
  if (face.empty() || face.front() == L'@') return 1;
  if (std::none_of(list.begin(), list.end(), [&face](const auto& f) { return f.second == face; }))
    list.emplace_back((font->lfPitchAndFamily & 0x3) == FIXED_PITCH, face);
  return 1;
}

std::vector<std::wstring> FontFaces(HDC dc) {
  std::vector<std::wstring> faces(kFontFaces.begin(), kFontFaces.end());
  faces.insert(faces.end(), kChineseFaces.begin(), kChineseFaces.end());
  std::vector<std::pair<bool, std::wstring>> installed;
  LOGFONTW query{};
  query.lfCharSet = GB2312_CHARSET;
  EnumFontFamiliesExW(dc, &query, &NoteFace, reinterpret_cast<LPARAM>(&installed), 0);
  std::stable_sort(installed.begin(), installed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [fixedPitch, face] : installed)
    if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
  return faces;
}

// The window font for `dpi` pixels per inch, and the height of "0" in it.
HFONT CreateWindowFont(UINT dpi, int& digitHeight) {
  const int height = MulDiv(kFontHeight, static_cast<int>(dpi), 96);
  const HDC dc = GetDC(nullptr);
  HFONT font = nullptr;
  const auto measure = [dc, &digitHeight](HFONT candidate) {
    const HGDIOBJ old = SelectObject(dc, candidate);
    const bool shows = ShowsEveryCaption(dc);
    SIZE digit{};
    GetTextExtentPoint32W(dc, L"0", 1, &digit);
    SelectObject(dc, old);
    digitHeight = digit.cy > 0 ? static_cast<int>(digit.cy) : kDesignDigitHeight;
    return shows;
  };
  for (const std::wstring& face : FontFaces(dc)) {
    font = CreateFace(face.c_str(), height);
    if (font == nullptr) continue;
    if (measure(font)) break;
    DeleteObject(font);
    font = nullptr;
  }
  if (font == nullptr) {
    font = CreateFace(kFontFaces.back(), height);
    if (font != nullptr) measure(font);
  }
  ReleaseDC(nullptr, dc);
  if (font == nullptr) throw std::runtime_error("The window font cannot be created");
  return font;
}

SIZE TextExtent(HFONT font, std::wstring_view text) {
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return size;
}

// The pixels per inch of the monitor that shows the window: its own where
// the system knows per-monitor settings (Windows 10 and later), else the
// screen's.
UINT WindowDpi(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpiForWindow != nullptr) {
    if (const UINT dpi = getDpiForWindow(window); dpi != 0) return dpi;
  }
  const HDC dc = GetDC(nullptr);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

struct ClassStyle {
  const wchar_t* className;
  DWORD style;
  DWORD extendedStyle;
};

ClassStyle StyleOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Frame:
      // A group of its own for the arrow keys, and a container that the
      // dialog manager tabs into.
      return {L"BUTTON", BS_GROUPBOX | WS_GROUP | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    case ControlKind::Label:
      return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
    case ControlKind::Edit:
      return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::RadioButton:
      // No tab stop until checked.
      return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
    case ControlKind::PushButton:
      return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 0};
  }
  return {L"STATIC", 0, 0};
}

void RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;  // replaced once the window exists
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  windowClass.lpszClassName = TForm1::kClassName;
  // The window's own icon, both images: the caption bar takes the small one.
  windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_WINDOW), IMAGE_ICON,
                                                    GetSystemMetrics(SM_CXICON),
                                                    GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
  windowClass.hIconSm = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(IDI_WINDOW), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                 GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw std::runtime_error("Error creating window class");
}

bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

TForm1::TForm1(HINSTANCE instance, HWND owner, const std::string& applicationTitle)
    : calculator_(*this, errorBox_, applicationTitle) {
  RegisterWindowClass(instance);
  // Created hidden at the designed place, frame included.
  window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kClassName, Widen(kCaption).c_str(),
                            WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, kOuterLeft, kOuterTop,
                            kOuterWidth, kOuterHeight, owner, nullptr, instance, nullptr);
  if (window_ == nullptr) throw std::runtime_error("Error creating window");
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TForm1::WindowProc));
  // The error box belongs to the application window, or where there is
  // none, to this one.
  errorBox_.SetOwner(owner != nullptr ? owner : window_);

  try {
    CreateControls(instance);
    Layout(WindowDpi(window_));
  } catch (...) {
    DestroyWindow(window_);
    if (font_ != nullptr) DeleteObject(font_);
    throw;
  }
  savedFocus_ = Edit(logic::EditBox::Editbs);
}

TForm1::~TForm1() {
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcW));
  DestroyWindow(window_);
  DeleteObject(font_);
}

void TForm1::CreateControls(HINSTANCE instance) {
  for (std::size_t row = 0; row < kForm1.size(); ++row) {
    const ControlDesign& design = kForm1[row];
    HWND parent = window_;
    if (!design.parent.empty()) parent = Control(design.parent);
    const ClassStyle style = StyleOf(design.kind);
    // Placed by Layout, once the font is known.
    const HWND control = CreateWindowExW(
        style.extendedStyle, style.className, Widen(design.caption).c_str(),
        WS_CHILD | WS_VISIBLE | style.style, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstId + static_cast<int>(row))), instance,
        nullptr);
    if (control == nullptr) throw std::runtime_error("Error creating window");
    controls_[row] = control;
    switch (design.kind) {
      case ControlKind::Frame:
        SetWindowSubclass(control, &TForm1::FrameProc, 0, reinterpret_cast<DWORD_PTR>(this));
        break;
      case ControlKind::Edit:
        // No length limit of the box's own: the default (32767 characters)
        // would cut a long paste short, and the cut text could be another
        // number.
        SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
        edits_[static_cast<std::size_t>(design.edit)] = control;
        break;
      case ControlKind::RadioButton:
        radios_[static_cast<std::size_t>(design.radio)] = control;
        break;
      case ControlKind::PushButton:
        (Name(design) == "Button1" ? button1_ : button2_) = control;
        break;
      case ControlKind::Label:
        break;
    }
  }
  // The first radio button opens the frame's group: checking one unchecks
  // the other two.
  SetWindowLongPtrW(Radio(logic::RadioButton::rbtx), GWL_STYLE,
                    GetWindowLongPtrW(Radio(logic::RadioButton::rbtx), GWL_STYLE) | WS_GROUP);
}

void TForm1::Layout(UINT dpi) {
  int digitHeight = kDesignDigitHeight;
  const HFONT font = CreateWindowFont(dpi, digitHeight);
  const auto scaled = [digitHeight](int value) {
    return digitHeight == kDesignDigitHeight ? value : MulDiv(value, digitHeight, kDesignDigitHeight);
  };
  SIZE extent{};
  for (std::size_t row = 0; row < kForm1.size(); ++row) {
    const ControlDesign& design = kForm1[row];
    const int left = scaled(design.left), top = scaled(design.top);
    int width = scaled(design.left + design.width) - left;
    int height = scaled(design.top + design.height) - top;
    if (design.kind == ControlKind::Label) {
      const SIZE text = TextExtent(font, Widen(design.caption));
      width = static_cast<int>(text.cx);
      height = static_cast<int>(text.cy);
    } else if (design.kind == ControlKind::Edit) {
      height = digitHeight + kEditBorderHeight;
    }
    int x = left, y = top;
    if (design.parent.empty()) {
      extent.cx = std::max(extent.cx, static_cast<LONG>(left + width));
      extent.cy = std::max(extent.cy, static_cast<LONG>(top + height));
      x -= scroll_.x;
      y -= scroll_.y;
    }
    SendMessageW(controls_[row], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowPos(controls_[row], nullptr, x, y, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  }
  if (font_ != nullptr) DeleteObject(font_);
  font_ = font;
  digitHeight_ = digitHeight;
  dpi_ = dpi;
  extent_ = extent;
  UpdateScrollBars();
  InvalidateRect(window_, nullptr, TRUE);
}

HWND TForm1::Control(std::string_view name) const {
  for (std::size_t row = 0; row < kForm1.size(); ++row)
    if (Name(kForm1[row]) == name) return controls_[row];
  return nullptr;
}

std::size_t TForm1::Row(HWND control) const {
  return static_cast<std::size_t>(std::find(controls_.begin(), controls_.end(), control) -
                                  controls_.begin());
}

HWND TForm1::FocusOnActivation() const {
  if (savedFocus_ != nullptr && IsWindowVisible(savedFocus_) && IsWindowEnabled(savedFocus_))
    return savedFocus_;
  return GetNextDlgTabItem(window_, nullptr, FALSE);
}

std::string TForm1::Text(logic::EditBox box) const {
  const HWND edit = Edit(box);
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
  return Narrow(text);
}

void TForm1::SetText(logic::EditBox box, std::string_view text) {
  // The same text is not written again: the caret and the selection stay.
  // A new text shows from its first character, the caret before it.
  const std::wstring value = Widen(text);
  const HWND edit = Edit(box);
  std::wstring old(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
  old.resize(static_cast<std::size_t>(GetWindowTextW(edit, old.data(), static_cast<int>(old.size()))));
  if (old == value) return;
  SetWindowTextW(edit, value.c_str());
  SendMessageW(edit, EM_SETSEL, 0, 0);
  SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

void TForm1::SetVisible(logic::EditBox box, bool visible) {
  const HWND edit = Edit(box);
  if ((IsWindowVisible(edit) != FALSE) == visible) return;
  const bool hadFocus = GetFocus() == edit;
  ShowWindow(edit, visible ? SW_SHOWNA : SW_HIDE);
  // A hidden box cannot keep the focus: it moves on as Tab would move it.
  if (hadFocus) SetFocus(GetNextDlgTabItem(window_, edit, FALSE));
}

bool TForm1::IsChecked(logic::RadioButton button) const {
  return SendMessageW(Radio(button), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TForm1::Close() { SendMessageW(window_, WM_CLOSE, 0, 0); }

bool TForm1::TranslateKey(MSG& message) {
  if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
  bool taken = false;
  if (message.message == WM_KEYDOWN && !KeyDown(VK_CONTROL) && !KeyDown(VK_MENU) &&
      !KeyDown(VK_SHIFT)) {
    switch (message.wParam) {
      case VK_LEFT: taken = StepRadioButton(message.hwnd, logic::ArrowKey::Left); break;
      case VK_UP: taken = StepRadioButton(message.hwnd, logic::ArrowKey::Up); break;
      case VK_RIGHT: taken = StepRadioButton(message.hwnd, logic::ArrowKey::Right); break;
      case VK_DOWN: taken = StepRadioButton(message.hwnd, logic::ArrowKey::Down); break;
      default:
        break;
    }
  }
  if (!taken) taken = IsDialogMessageW(window_, &message) != FALSE;
  if (taken && message.message == WM_KEYDOWN) ScrollIntoView(GetFocus());
  return taken;
}

// An arrow key moves the focus to the radio button logic::RadioButtonAfter
// names; it becomes checked and raises its click, unless it was checked
// already.
bool TForm1::StepRadioButton(HWND from, logic::ArrowKey key) {
  const auto found = std::find(radios_.begin(), radios_.end(), from);
  if (found == radios_.end()) return false;
  const std::size_t count = radios_.size();
  const auto index = static_cast<std::size_t>(found - radios_.begin());
  const auto next = static_cast<std::size_t>(
      logic::RadioButtonAfter(static_cast<logic::RadioButton>(index), key));
  SetFocus(radios_[next]);
  if (SendMessageW(radios_[next], BM_GETCHECK, 0, 0) != BST_CHECKED) {
    for (std::size_t i = 0; i < count; ++i)
      SendMessageW(radios_[i], BM_SETCHECK, i == next ? BST_CHECKED : BST_UNCHECKED, 0);
    OnRadioClicked(next);
  }
  return true;
}

void TForm1::OnRadioClicked(std::size_t index) {
  if (SendMessageW(radios_[index], BM_GETCHECK, 0, 0) != BST_CHECKED) return;
  // Pressing the checked radio button again raises nothing.
  if (checkedRadio_ == index) return;
  checkedRadio_ = index;
  // The checked radio button is the frame's one tab stop.
  for (std::size_t i = 0; i < radios_.size(); ++i) {
    const LONG_PTR style = GetWindowLongPtrW(radios_[i], GWL_STYLE);
    SetWindowLongPtrW(radios_[i], GWL_STYLE, i == index ? style | WS_TABSTOP : style & ~WS_TABSTOP);
  }
  calculator_.Handle(logic::ClickOf(static_cast<logic::RadioButton>(index)));
}

void TForm1::OnCommand(int id, int code, HWND control) {
  switch (id) {
    case IDOK: {
      // The dialog manager's Enter: it presses the push button that has the
      // focus, and nothing anywhere else.
      const HWND focus = GetFocus();
      if (focus == button1_ || focus == button2_)
        OnCommand(GetDlgCtrlID(focus), BN_CLICKED, focus);
      return;
    }
    case IDCANCEL:
      // Esc starts nothing.
      return;
    default:
      break;
  }
  if ((code == EN_SETFOCUS || code == EN_KILLFOCUS) &&
      std::find(edits_.begin(), edits_.end(), control) != edits_.end()) {
    if (code == EN_SETFOCUS) inputMethod_.BoxFocused();
    else inputMethod_.BoxLeft();
    return;
  }
  if (code != BN_CLICKED) return;
  if (control == button1_) {
    calculator_.Handle(logic::Event::Run);
  } else if (control == button2_) {
    calculator_.Handle(logic::Event::Exit);
  } else if (const auto radio = std::find(radios_.begin(), radios_.end(), control);
             radio != radios_.end()) {
    OnRadioClicked(static_cast<std::size_t>(radio - radios_.begin()));
  }
}

void TForm1::OnActivate(bool active) {
  if (!active) {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window_, focus)) savedFocus_ = focus;
    return;
  }
  const HWND focus = FocusOnActivation();
  if (focus == nullptr) return;
  SetFocus(focus);
  // The first focus is the keyboard's: an edit box selects its text.
  if (!activatedOnce_ && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0)
    SendMessageW(focus, EM_SETSEL, 0, -1);
  activatedOnce_ = true;
}

void TForm1::UpdateScrollBars() {
  RECT client{};
  GetClientRect(window_, &client);
  for (const int bar : {SB_HORZ, SB_VERT}) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = static_cast<int>(bar == SB_HORZ ? extent_.cx : extent_.cy) - 1;
    info.nPage = static_cast<UINT>(bar == SB_HORZ ? client.right : client.bottom);
    SetScrollInfo(window_, bar, &info, TRUE);
  }
  // A larger client area may leave less to scroll.
  ScrollTo(GetScrollPos(window_, SB_HORZ), GetScrollPos(window_, SB_VERT));
}

void TForm1::ScrollTo(int x, int y) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_POS;
  info.nPos = x;
  SetScrollInfo(window_, SB_HORZ, &info, TRUE);
  info.nPos = y;
  SetScrollInfo(window_, SB_VERT, &info, TRUE);
  const POINT now{GetScrollPos(window_, SB_HORZ), GetScrollPos(window_, SB_VERT)};
  if (now.x == scroll_.x && now.y == scroll_.y) return;
  ScrollWindowEx(window_, scroll_.x - now.x, scroll_.y - now.y, nullptr, nullptr, nullptr, nullptr,
                 SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  scroll_ = now;
}

void TForm1::OnScroll(int bar, WORD request) {
  const std::optional<int> position = RequestedScrollPosition(window_, bar, request, 2 * digitHeight_);
  if (!position) return;
  if (bar == SB_HORZ) ScrollTo(*position, scroll_.y);
  else ScrollTo(scroll_.x, *position);
}

// A control that the keyboard focuses is scrolled into view whole, with a
// few pixels to spare.
void TForm1::ScrollIntoView(HWND control) {
  if (control == nullptr || !IsChild(window_, control)) return;
  RECT rect{}, client{};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&rect), 2);
  GetClientRect(window_, &client);
  constexpr int kSpare = 4;
  int dx = 0, dy = 0;
  if (rect.right + kSpare > client.right) dx = rect.right + kSpare - client.right;
  if (rect.left - kSpare - dx < 0) dx = rect.left - kSpare;
  if (rect.bottom + kSpare > client.bottom) dy = rect.bottom + kSpare - client.bottom;
  if (rect.top - kSpare - dy < 0) dy = rect.top - kSpare;
  if (dx != 0 || dy != 0) ScrollTo(scroll_.x + dx, scroll_.y + dy);
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  // Every message runs inside the calculator's event guard: a failure is
  // reported in the error box and the message ends as if handled. One pointer is captured,
  // so that the handler fits in std::function without a heap allocation.
  struct Delivery {
    TForm1* form;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
  } delivery{form, message, wParam, lParam, 0};
  form->calculator_.Guarded([d = &delivery] { d->result = d->form->HandleMessage(d->message, d->wParam, d->lParam); });
  return delivery.result;
}

LRESULT CALLBACK TForm1::FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR form) {
  // A frame is a BUTTON, which drops the notices of its children: they go
  // on to the window.
  if (message == WM_COMMAND || message == WM_NOTIFY)
    return SendMessageW(reinterpret_cast<TForm1*>(form)->window_, message, wParam, lParam);
  // The inside of a frame is the window's background: a BUTTON paints
  // only its etched rectangle and caption.
  if (message == WM_ERASEBKGND) {
    RECT inside{};
    GetClientRect(frame, &inside);
    FillRect(reinterpret_cast<HDC>(wParam), &inside, GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(frame, &TForm1::FrameProc, 0);
  return DefSubclassProc(frame, message, wParam, lParam);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case DM_GETDEFID:
      // No default push button: Enter in a box presses nothing.
      return 0;
    case WM_ACTIVATE:
      if (HIWORD(wParam) == 0) OnActivate(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_CLOSE:
      // All ways of closing end here: the close box, Alt+F4, the system
      // menu, Exit, the taskbar button's Close. The main window ends the
      // event loop; the frame destroys it afterwards. Nothing closes the
      // program under an open error box.
      if (!errorBox_.IsOpen()) PostQuitMessage(0);
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wParam != FALSE) PostQuitMessage(0);
      return 0;
    case WM_SETTINGCHANGE:
      // A change of the regional settings: the next Run uses the new
      // separator.
      calculator_.Handle(logic::Event::SettingsChanged);
      break;
    case WM_DPICHANGED:
      // The controls follow the monitor's pixels per inch; the window keeps
      // its outer size.
      Layout(HIWORD(wParam));
      return 0;
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) UpdateScrollBars();
      break;
    case WM_HSCROLL:
      OnScroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_VSCROLL:
      OnScroll(SB_VERT, LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      // Three lines of the scroll bar per notch, while there is one.
      if ((GetWindowLongPtrW(window_, GWL_STYLE) & WS_VSCROLL) != 0) {
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        ScrollTo(scroll_.x, scroll_.y - 3 * notches * 2 * digitHeight_);
        return 0;
      }
      break;
    case WM_SYSCOMMAND:
      // Minimising the window minimises the application to its taskbar
      // button (the owner, the application window).
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        if (const HWND owner = GetWindow(window_, GW_OWNER); owner != nullptr) {
          ShowWindow(window_, SW_HIDE);
          ShowWindow(owner, SW_MINIMIZE);
          return 0;
        }
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace uiwin
