/*
 * Draws the section typed in the calculator window and lists its computed properties in a second
 * window beside it. An edit passes through SheetPlaces::FormSubclass to Redraw, which makes an SVG
 * picture, parses it into shapes and has the drawing control paint them. A successful Run goes to
 * RunSucceeded, which shows the exact values at once and hands the torsion problem, if there is
 * one, to the solver. The solver's callback puts its texts in the locked mailbox and posts a
 * message, on which TakeSolved fills in the rest, provided that the run number is still the
 * current one.
 */
#include "ui-win/sheet_window.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "logic/frame.h"
#include "ui-win/form1.h"
#include "ui-win/text.h"

namespace uiwin {

namespace {

// The solver's results are posted as this message; the window takes them
// from its mailbox.
constexpr UINT kSolvedMessage = WM_APP + 27;
constexpr const wchar_t* kDrawingClass = L"SectionSheetDrawing";
// Under HKEY_CURRENT_USER; Remember writes the value there as a DWORD, 1 for open and 0 for
// closed.
constexpr const wchar_t* kRegistryKey = L"Software\\section-calc";
constexpr const wchar_t* kRegistryValue = L"SheetOpen";
const std::wstring kSolving = L"solving\u2026";

// The layout at 96 pixels per inch: the client area's width, and each
// control's place from the top, one below the other.
constexpr int kWidth = 480;
constexpr int kMargin = 8;
struct Place {
  int id;
  int top, height;
};
constexpr int kDrawingHeight = 260;

// The index of the column, which is also its row in the table. An unknown name gives kColumnCount,
// one past the last valid index of the values.
std::size_t ColumnNamed(std::string_view name) {
  for (std::size_t k = 0; k < desktop::kColumnCount; ++k)
    if (section::kSheetColumns[k].name == name) return k;
  return desktop::kColumnCount;
}

// The picture holds red in the highest byte, a COLORREF in the lowest: 0xFF8000 splits into 255,
// 128, 0 and becomes 0x0080FF.
COLORREF ColourOf(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The buffer has one place more than the reported length, for the terminating null that
// GetWindowTextW writes. The second resize cuts it to the characters really copied, so an empty
// control gives an empty string.
std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// IsChild is false for a window and itself, hence the separate comparison.
bool Within(HWND window, HWND control) { return control == window || IsChild(window, control); }

// The GDI figures of a shape, in eighths of the picture's pixels (the world
// transform takes them to the screen).
constexpr double kSub = 8;
int Sub(double v) { return static_cast<int>(std::lround(v * kSub)); }

// Adds to the path that the caller has opened with BeginPath; outside one the same calls would
// draw at once. The end of each segment is carried along in `from`, because an arc's centre
// depends on both of its ends.
void AddFigures(HDC dc, const std::vector<desktop::SvgFigure>& figures) {
  for (const desktop::SvgFigure& figure : figures) {
    MoveToEx(dc, Sub(figure.start.x), Sub(figure.start.y), nullptr);
    desktop::SvgPoint from = figure.start;
    for (const desktop::SvgSegment& segment : figure.segments) {
      const desktop::SvgPoint to = segment.end;
      if (!segment.arc) {
        LineTo(dc, Sub(to.x), Sub(to.y));
      } else {
        // SVG's centre of a circular arc (its implementation notes, F.6.5,
        // without rotation): on the side that the two flags choose.
        const double hx = (from.x - to.x) / 2, hy = (from.y - to.y) / 2;
        // The square of half the chord between the arc's ends.
        const double d2 = hx * hx + hy * hy;
        double r = segment.radius;
        // A radius too short to span the chord grows to half of it, as SVG prescribes: from (0,0)
        // to (10,0) with radius 3, d2 is 25, so the radius becomes 5 and the centre (5,0).
        if (r * r < d2) r = std::sqrt(d2);
        // The centre's distance from the chord's middle, divided by half the chord. From (0,0) to
        // (6,0) with radius 5, d2 is 9 and the factor 4/3; with sweep set and largeArc clear the
        // sign is 1 and the centre (3,4). The maximum keeps a rounding error from reaching the
        // root as a negative number, and coinciding ends would divide by zero.
        const double factor = d2 > 0 ? std::sqrt(std::max(0.0, r * r - d2) / d2) : 0;
        const double sign = segment.largeArc != segment.sweep ? 1 : -1;
        const double cx = sign * factor * hy + (from.x + to.x) / 2;
        const double cy = sign * factor * -hx + (from.y + to.y) / 2;
        // Sweep 1 runs clockwise on the screen (y down).
        SetArcDirection(dc, segment.sweep ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE);
        // ArcTo takes the box around the full circle, then two points whose directions from the
        // centre mark the start and the end. It also moves the current position to the end of the
        // arc, where the next segment begins.
        ArcTo(dc, Sub(cx - r), Sub(cy - r), Sub(cx + r), Sub(cy + r), Sub(from.x), Sub(from.y), Sub(to.x), Sub(to.y));
      }
      from = to;
    }
    // Closing joins the last line to the first with a proper corner; a line merely drawn back to
    // the start would leave two loose ends.
    if (figure.closed) CloseFigure(dc);
  }
}

// Paints one shape in eighths of a pixel, under the world transform that PaintDrawing has set.
// Text without a fill is skipped, even if it has a stroke.
void PaintShape(HDC dc, const desktop::SvgShape& shape) {
  const desktop::SvgPaint& paint = shape.paint;
  if (shape.isText) {
    if (!paint.fill) return;
    // The negative height asks GDI for the height of the characters rather than of the line cell,
    // which corresponds to SVG's font size.
    const HFONT font = CreateFontW(-Sub(shape.fontSize), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                   L"DejaVu Sans");
    const HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, ColourOf(*paint.fill));
    // In opaque mode the rectangle behind the letters would be painted too, and would enter the
    // path that the halo strokes.
    SetBkMode(dc, TRANSPARENT);
    const UINT align = shape.anchor == "middle" ? TA_CENTER : shape.anchor == "end" ? TA_RIGHT : TA_LEFT;
    // An SVG text is placed by its baseline, whereas GDI's default is the top of the cell.
    SetTextAlign(dc, align | TA_BASELINE);
    const std::wstring text = Widen(shape.text);
    // Stroked after the letters, the halo would cover their edges.
    if (paint.stroke) {
      // The outline first (a label's halo): the text's path, stroked wide.
      BeginPath(dc);
      TextOutW(dc, Sub(shape.at.x), Sub(shape.at.y), text.c_str(), static_cast<int>(text.size()));
      EndPath(dc);
      LOGBRUSH stroke{BS_SOLID, ColourOf(*paint.stroke), 0};
      const HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                                    static_cast<DWORD>(std::max(1, Sub(paint.strokeWidth))), &stroke, 0, nullptr);
      const HGDIOBJ oldPen = SelectObject(dc, pen);
      StrokePath(dc);
      SelectObject(dc, oldPen);
      DeleteObject(pen);
    }
    TextOutW(dc, Sub(shape.at.x), Sub(shape.at.y), text.c_str(), static_cast<int>(text.size()));
    // GDI does not properly delete an object that is still selected, so the old font goes back in
    // first; the pens and brushes below follow the same order.
    SelectObject(dc, old);
    DeleteObject(font);
    return;
  }
  // Past this test there is a brush or a pen, so the last branch below, which strokes, has a pen
  // to stroke with.
  if (!paint.fill && !paint.stroke) return;
  BeginPath(dc);
  AddFigures(dc, shape.figures);
  EndPath(dc);
  // Decides whether overlapping figures leave a hole: ALTERNATE leaves one wherever an even number
  // of outlines is crossed, WINDING goes by their directions.
  SetPolyFillMode(dc, paint.evenOdd ? ALTERNATE : WINDING);
  HBRUSH brush = paint.fill ? CreateSolidBrush(ColourOf(*paint.fill)) : nullptr;
  HPEN pen = nullptr;
  if (paint.stroke) {
    LOGBRUSH stroke{BS_SOLID, ColourOf(*paint.stroke), 0};
    // Flat ends and mitred corners are SVG's defaults for a stroke.
    const DWORD style = PS_GEOMETRIC | (paint.dashed ? PS_DASH : PS_SOLID) | PS_ENDCAP_FLAT | PS_JOIN_MITER;
    pen = ExtCreatePen(style, static_cast<DWORD>(std::max(1, Sub(paint.strokeWidth))), &stroke, 0, nullptr);
  }
  // The stock null objects stand in for a missing fill or stroke, so that whatever brush or pen
  // the device context held before is not used.
  const HGDIOBJ oldBrush = SelectObject(dc, brush != nullptr ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
  const HGDIOBJ oldPen = SelectObject(dc, pen != nullptr ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
  // Each of these calls uses up the path, so a shape with both fill and stroke needs the single
  // call that does both.
  if (brush != nullptr && pen != nullptr) StrokeAndFillPath(dc);
  else if (brush != nullptr) FillPath(dc);
  else StrokePath(dc);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  if (brush != nullptr) DeleteObject(brush);
  if (pen != nullptr) DeleteObject(pen);
}

}  // namespace

// The results that the solver's thread leaves for the window.
struct SheetWindow::Mailbox {
  // Guards `window` and `results` once the solver exists.
  std::mutex mutex;
  HWND window = nullptr;
  // Each result carries the number of the Run that asked for it, by which TakeSolved recognises a
  // stale one.
  std::vector<std::pair<std::uint64_t, desktop::SheetTexts>> results;
};

// The order matters: the classes before the window, the window before its controls, the mailbox's
// window before the solver that posts to it, and the controls before Redraw, which reads and
// writes them.
SheetWindow::SheetWindow(HINSTANCE instance, HWND owner, TForm1& form)
    : form_(form), mailbox_(std::make_shared<Mailbox>()) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &SheetWindow::Proc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kClassName;
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  // A class left registered by an earlier window of this program serves again; any other failure
  // ends the construction.
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw std::runtime_error("Error creating window class");
  WNDCLASSEXW drawingClass{};
  drawingClass.cbSize = sizeof drawingClass;
  drawingClass.lpfnWndProc = &SheetWindow::DrawingProc;
  drawingClass.hInstance = instance;
  drawingClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  // No background brush, since PaintDrawing fills the whole area itself.
  drawingClass.lpszClassName = kDrawingClass;
  if (RegisterClassExW(&drawingClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw std::runtime_error("Error creating window class");

  const UINT dpi = form_.Dpi();
  // This is the wanted client area, at 96 pixels per inch 480 by 700, enough for the buttons that
  // end at 695; AdjustWindowRectEx adds the frame and caption around it.
  RECT frame{0, 0, MulDiv(kWidth, static_cast<int>(dpi), 96), MulDiv(700, static_cast<int>(dpi), 96)};
  const DWORD style = WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX;
  AdjustWindowRectEx(&frame, style, FALSE, WS_EX_CONTROLPARENT);
  RECT beside{};
  GetWindowRect(form_.Handle(), &beside);
  // `this` travels to Proc in WM_NCCREATE. The messages sent during this call get the default
  // treatment, because window_ is not assigned until it returns.
  window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kClassName, kCaption, style, beside.right + 8, beside.top,
                            frame.right - frame.left, frame.bottom - frame.top, owner, nullptr, instance, this);
  if (window_ == nullptr) throw std::runtime_error("Error creating window");
  mailbox_->window = window_;
  CreateControls(instance);
  // The callback holds its own share of the mailbox and no pointer to this object, so the mailbox
  // lives as long as either of them needs it.
  solver_ = std::make_unique<desktop::SheetSolver>([mailbox = mailbox_](std::uint64_t run, desktop::SheetTexts texts) {
    const std::lock_guard lock(mailbox->mutex);
    mailbox->results.emplace_back(run, std::move(texts));
    PostMessageW(mailbox->window, kSolvedMessage, 0, 0);
  });
  Redraw();
}

// The solver goes first, as its callback posts to the window. Clearing the user data makes Proc
// pass the messages of the destruction to the default procedure instead of to a half-destroyed
// object. The font goes last, after the controls that use it.
SheetWindow::~SheetWindow() {
  solver_.reset();
  {
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->window = nullptr;
  }
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
  if (font_ != nullptr) DeleteObject(font_);
}

// Positions and sizes are written for 96 pixels per inch and scaled by px: a margin of 8 becomes
// 12 at 144.
void SheetWindow::CreateControls(HINSTANCE instance) {
  const int dpi = static_cast<int>(form_.Dpi());
  const auto px = [dpi](int v) { return MulDiv(v, dpi, 96); };
  LOGFONTW face{};
  GetObjectW(form_.Font(), sizeof face, &face);
  // A copy of the calculator's font, owned by this window and deleted in its destructor.
  font_ = CreateFontIndirectW(&face);
  const int inner = kWidth - 2 * kMargin;
  struct ControlRow {
    int id;
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
    int left, top, width, height;
  };
  const std::wstring help = L"empty: as the formula assumes; 0 open, 1 or more closed cells";
  const std::wstring nuHelp = L"empty: 0.2; above -1 and below 0.5, for the shear areas";
  // The order of the rows is the order of creation and so of the Tab key. A label's access key
  // moves to the next control that takes the keyboard, so each label must stand before its own
  // field.
  const ControlRow table[] = {
      {kDrawing, kDrawingClass, L"The section to scale", 0, kMargin, 8, inner, kDrawingHeight},
      {kDrawingMessage, L"STATIC", L"", SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, kMargin, 272, inner, 30},
      {kCellsLabel, L"STATIC", L"&Cells of a box section (cells)", SS_LEFT, kMargin, 309, 180, 16},
      {kCells, L"EDIT", L"", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, kMargin + 184, 306, inner - 184, 21},
      {kCellsHelp, L"STATIC", help.c_str(), SS_LEFT | SS_NOPREFIX, kMargin, 331, inner, 16},
      // In the order of the keyboard: nu after cells, before the table.
      {kNuLabel, L"STATIC", L"Poisson's &ratio (nu)", SS_LEFT, kMargin, 354, 180, 16},
      {kNu, L"EDIT", L"", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, kMargin + 184, 351, inner - 184, 21},
      {kNuHelp, L"STATIC", nuHelp.c_str(), SS_LEFT | SS_NOPREFIX, kMargin, 376, inner, 16},
      {kTableCaption, L"STATIC", L"After each Run that succeeds, from the section as drawn", SS_LEFT | SS_NOPREFIX,
       kMargin, 396, inner, 16},
      {kTable, WC_LISTVIEWW, L"After each Run that succeeds, from the section as drawn",
       WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, kMargin, 414,
       inner, 205},
      {kRatio, L"STATIC", L"", SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, kMargin, 623, inner, 30},
      {kSheetMessage, L"STATIC", L"", SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, kMargin, 653, inner, 16},
      {kCopy, L"BUTTON", L"Cop&y the results as a table", WS_TABSTOP | BS_PUSHBUTTON, kMargin, 671, 200, 24},
      {kSave, L"BUTTON", L"&Save the drawing as SVG", WS_TABSTOP | BS_PUSHBUTTON, kMargin + 208, 671, 180, 24},
      {kStatus, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, kMargin + 396, 675, inner - 396, 16},
  };
  // For a child window the menu argument carries the control's id. The drawing alone receives
  // `this`, which DrawingProc needs for painting.
  for (const ControlRow& c : table) {
    const HWND control = CreateWindowExW(c.id == kCells || c.id == kNu ? WS_EX_CLIENTEDGE : 0, c.className, c.text,
                                         WS_CHILD | WS_VISIBLE | c.style, px(c.left), px(c.top), px(c.width),
                                         px(c.height), window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)),
                                         instance, c.id == kDrawing ? this : nullptr);
    if (control == nullptr) throw std::runtime_error("Error creating window");
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  }
  // The table: the columns' names and meanings, the values filled in by
  // each Run.
  const HWND list = Control(kTable);
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  // With inner at 464, the meaning gets 230 pixels and 24 stay free.
  const std::pair<const wchar_t*, int> columns[] = {{L"Name", 80}, {L"Value", 130}, {L"Meaning", inner - 80 - 130 - 24}};
  for (int k = 0; k < 3; ++k) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(columns[k].first);
    column.cx = px(columns[k].second);
    SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(&column));
  }
  // Row k of the list is column k of the sheet; ShowTexts and RunSucceeded write by that index, so
  // the rows must not be sorted or moved. Subitem 1, the value, stays empty until a Run.
  for (std::size_t k = 0; k < desktop::kColumnCount; ++k) {
    const desktop::ColumnText column = desktop::ColumnTextOf(k);
    std::wstring name = Widen(column.name);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(k);
    item.pszText = name.data();
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    std::wstring meaning = Widen(column.meaning);
    item.iSubItem = 2;
    item.pszText = meaning.data();
    SendMessageW(list, LVM_SETITEMTEXTW, k, reinterpret_cast<LPARAM>(&item));
  }
}

LRESULT CALLBACK SheetWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<SheetWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // The pointer is null before WM_NCCREATE and after the destructor has cleared it, and window_ is
  // still unset while the window is being created.
  if (self == nullptr || self->window_ != window) return DefWindowProcW(window, message, wParam, lParam);
  return self->HandleMessage(message, wParam, lParam);
}

LRESULT SheetWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // Closed by the user: hidden, and not opened at the next start.
      ShowWindow(window_, SW_HIDE);
      // The object outlives the closing: a hidden sheet still follows edits and Runs, and Open
      // shows it again as it stands.
      if (SheetPlaces::current_ != nullptr) SheetPlaces::current_->Remember(false);
      return 0;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      // An edit of nu causes no redraw, because the picture does not depend on it; the next Run
      // reads it.
      if (id == kCells && code == EN_CHANGE) Redraw();
      else if (id == kCopy && code == BN_CLICKED) CopyTable();
      else if (id == kSave && code == BN_CLICKED) SaveDrawing();
      return 0;
    }
    case DM_GETDEFID:
      // Tells the dialog keyboard handling that there is no default push button.
      return 0;
    case kSolvedMessage:
      TakeSolved();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK SheetWindow::DrawingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  const auto* self = reinterpret_cast<const SheetWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_PAINT && self != nullptr) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    RECT room{};
    GetClientRect(window, &room);
    self->PaintDrawing(dc, room);
    EndPaint(window, &paint);
    return 0;
  }
  // Reports the background as erased, which avoids a flash before PaintDrawing covers the area.
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProcW(window, message, wParam, lParam);
}

// The picture scaled to fit the room, its proportions kept, centred.
void SheetWindow::PaintDrawing(HDC dc, const RECT& room) const {
  // Filled before the test below, so that an empty picture leaves a white area and not the remains
  // of the last one.
  FillRect(dc, &room, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // Written as negations so that a NaN is turned away as well as zero, by which the scale would
  // divide.
  if (!(shapes_.width > 0) || !(shapes_.height > 0)) return;
  const double width = room.right - room.left, height = room.bottom - room.top;
  // The tighter direction decides: in a room of 464 by 260 a picture of 400 by 400 gets min(1.16,
  // 0.65) = 0.65, is 260 wide and starts 102 from the left.
  const double scale = std::min(width / shapes_.width, height / shapes_.height);
  const int saved = SaveDC(dc);
  // SetWorldTransform fails outside the advanced mode, so this comes first; RestoreDC undoes both.
  SetGraphicsMode(dc, GM_ADVANCED);
  // The scale is divided by kSub because the shapes arrive in eighths; the offsets are already in
  // screen pixels and are not.
  const XFORM transform{static_cast<FLOAT>(scale / kSub), 0, 0, static_cast<FLOAT>(scale / kSub),
                        static_cast<FLOAT>((width - shapes_.width * scale) / 2),
                        static_cast<FLOAT>((height - shapes_.height * scale) / 2)};
  SetWorldTransform(dc, &transform);
  for (const desktop::SvgShape& shape : shapes_.shapes) PaintShape(dc, shape);
  RestoreDC(dc, saved);
}

void SheetWindow::SectionEdited() { Redraw(); }

// Keeps the SVG text in picture_ for saving and its parsed shapes in shapes_ for painting, so the
// saved file matches what is on the screen. The table is left alone: its values belong to the last
// Run.
void SheetWindow::Redraw() {
  picture_ = desktop::DrawTyped(form_, Narrow(WindowText(Control(kCells))), form_.DecimalPoint());
  shapes_ = desktop::ReadSvg(picture_.svg);
  SetWindowTextW(Control(kDrawingMessage), Widen(picture_.message).c_str());
  // The drawing's name for a screen reader: what it shows, or why nothing.
  SetWindowTextW(Control(kDrawing), Widen(shapes_.title.empty() ? "The section to scale" : shapes_.title).c_str());
  InvalidateRect(Control(kDrawing), nullptr, FALSE);
}

void SheetWindow::RunSucceeded() {
  // Raised before anything else, so that a result still under way for an earlier Run no longer
  // matches.
  ++run_;
  // Taken now, since the boxes may be edited before the solver answers or the table is copied.
  legacy_ = {form_.Text(logic::EditBox::edita), form_.Text(logic::EditBox::editii), form_.Text(logic::EditBox::editit)};
  desktop::SheetStart start =
      desktop::StartSheet(form_, Narrow(WindowText(Control(kCells))), Narrow(WindowText(Control(kNu))),
                          form_.DecimalPoint(), form_.StoreIT());
  // Must be set before ShowTexts, which builds the sheet's message from it.
  exactMessage_ = start.exact.message;
  ShowTexts(start.exact);
  SetWindowTextW(Control(kRatio), L"");
  // Without a torsion problem the sheet is complete at once. Otherwise the solved columns are
  // marked over what ShowTexts has just written, and TakeSolved completes the sheet.
  if (start.torsion) {
    solving_ = true;
    for (std::size_t k = 0; k < desktop::kColumnCount; ++k) {
      if (!desktop::IsSolvedColumn(k)) continue;
      LVITEMW item{};
      item.iSubItem = 1;
      item.pszText = const_cast<wchar_t*>(kSolving.c_str());
      SendMessageW(Control(kTable), LVM_SETITEMTEXTW, k, reinterpret_cast<LPARAM>(&item));
    }
    solver_->Solve(run_, std::move(*start.torsion));
  } else {
    solving_ = false;
    ++sheetsReady_;
  }
}

// Takes everything in the mailbox at one go, so a later message may find it empty and do nothing.
// The swap keeps the lock short: the solver need not wait while the window updates its controls.
void SheetWindow::TakeSolved() {
  std::vector<std::pair<std::uint64_t, desktop::SheetTexts>> results;
  {
    const std::lock_guard lock(mailbox_->mutex);
    results.swap(mailbox_->results);
  }
  for (const auto& [run, texts] : results) {
    if (run != run_) continue;  // a later Run has come meanwhile
    solving_ = false;
    ShowTexts(texts);
    const std::string sentence =
        desktop::RatioSentence(legacy_[2], texts.values[ColumnNamed("IT_over_J")], form_.DecimalPoint());
    SetWindowTextW(Control(kRatio), Widen(sentence).c_str());
    // The sentence is what a screen reader announces once the sheet is
    // complete.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Control(kRatio), OBJID_CLIENT, CHILDID_SELF);
    ++sheetsReady_;
  }
}

// shown_ keeps the texts for copying. The "solving" marks are written to the list alone and so do
// not get into a copied table.
void SheetWindow::ShowTexts(const desktop::SheetTexts& texts) {
  shown_ = texts;
  for (std::size_t k = 0; k < desktop::kColumnCount; ++k) {
    std::wstring value = Widen(desktop::ShownValue(k, texts.values[k], form_.DecimalPoint()));
    LVITEMW item{};
    item.iSubItem = 1;
    item.pszText = value.data();
    SendMessageW(Control(kTable), LVM_SETITEMTEXTW, k, reinterpret_cast<LPARAM>(&item));
  }
  std::string message = exactMessage_;
  // Joins the two messages without repeating one: "A" and then "B" give "A  B", while "A" and "A"
  // give "A".
  if (texts.message != exactMessage_ && !texts.message.empty())
    message += (message.empty() ? "" : "  ") + texts.message;
  SetWindowTextW(Control(kSheetMessage), Widen(message).c_str());
}

// Reads the value as the list shows it, a "solving" mark included, up to 255 characters and the
// terminating null.
std::wstring SheetWindow::Value(std::size_t row) const {
  std::wstring text(256, L'\0');
  LVITEMW item{};
  item.iSubItem = 1;
  item.pszText = text.data();
  item.cchTextMax = static_cast<int>(text.size());
  const LRESULT length = SendMessageW(Control(kTable), LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::wstring SheetWindow::TableText() const { return Widen(desktop::TableText(legacy_, shown_)); }

void SheetWindow::CopyTable() {
  const std::wstring text = TableText();
  if (!OpenClipboard(window_)) return;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  // The clipboard requires movable memory, locked just for the copying.
  if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    if (void* target = GlobalLock(memory)) {
      std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(target));
      GlobalUnlock(memory);
      // Once SetClipboardData succeeds the memory belongs to the system and must not be freed
      // here; after a failure it is still ours.
      if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
  Announce(L"Copied the results as a table.");
}

// Writes the picture's bytes unchanged, replacing an existing file. A write that stops short
// counts as a failure, and what was written stays on the disk.
bool SheetWindow::SaveDrawingTo(const std::wstring& path) const {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(file, picture_.svg.data(), static_cast<DWORD>(picture_.svg.size()), &written, nullptr) &&
                  written == picture_.svg.size();
  CloseHandle(file);
  return ok;
}

void SheetWindow::SaveDrawing() {
  // The dialog reads the suggested name from this buffer and writes the chosen path back into it;
  // the zeros after the name end it.
  std::wstring path(MAX_PATH, L'\0');
  const std::wstring start = L"section.svg";
  std::copy(start.begin(), start.end(), path.begin());
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window_;
  // The list of filters must end with two nulls; the literal's own terminator is the second.
  dialog.lpstrFilter = L"SVG drawings (*.svg)\0*.svg\0";
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrDefExt = L"svg";
  dialog.lpstrTitle = L"Save the drawing as SVG";
  // OFN_NOCHANGEDIR keeps the dialog from leaving the program in another working directory.
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  if (!GetSaveFileNameW(&dialog)) return;
  // Drops the rest of the buffer, which would otherwise become part of the messages below.
  path.resize(wcslen(path.c_str()));
  Announce(SaveDrawingTo(path) ? L"Saved the drawing in " + path + L"." : L"Could not write the drawing to " + path + L".");
}

void SheetWindow::Announce(const std::wstring& text) {
  SetWindowTextW(Control(kStatus), text.c_str());
  // The status never takes the keyboard, so a screen reader is told of the change by this event.
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Control(kStatus), OBJID_CLIENT, CHILDID_SELF);
}

// True means that the message is dealt with and needs no further dispatch. IsDialogMessageW
// supplies Tab and the access keys, which a window that is no dialog lacks.
bool SheetWindow::TranslateKey(MSG& message) {
  if (!Within(window_, message.hwnd)) return false;
  if (message.message == WM_KEYDOWN && message.wParam == VK_F6) {
    SetForegroundWindow(form_.Handle());
    return true;
  }
  return IsDialogMessageW(window_, &message) != FALSE;
}

SheetPlaces::SheetPlaces(HINSTANCE instance, HWND owner, TForm1& form, bool asked)
    : instance_(instance), owner_(owner), form_(form) {
  // Lets the sheet's WM_CLOSE reach Remember without a pointer to its owner.
  current_ = this;
  SetWindowSubclass(form_.Handle(), &SheetPlaces::FormSubclass, 1, reinterpret_cast<DWORD_PTR>(this));
  if (const HMENU menu = GetSystemMenu(form_.Handle(), FALSE)) {
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kMenuCommand, L"Section and property sheet\tF6");
  }
  // At start the calculator window keeps the keyboard.
  if (asked || Remembered()) Open(false);
}

// The subclass is removed first, so that no message of the calculator window can reach a sheet
// that is being destroyed.
SheetPlaces::~SheetPlaces() {
  RemoveWindowSubclass(form_.Handle(), &SheetPlaces::FormSubclass, 1);
  window_.reset();
  if (current_ == this) current_ = nullptr;
}

bool SheetPlaces::Asked(const wchar_t* commandLine) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(commandLine, &count);
  if (arguments == nullptr) return false;
  std::vector<std::string> utf8;
  // Starts at 1 because argument 0 is the program itself.
  for (int k = 1; k < count; ++k) utf8.push_back(Narrow(arguments[k]));
  LocalFree(arguments);
  // The views point into the strings of utf8, which is complete by now and lives until the call
  // has returned.
  return logic::AsksForSheetWindow(std::vector<std::string_view>(utf8.begin(), utf8.end()));
}

// The window is created at the first opening and afterwards just shown again, with its contents
// kept.
void SheetPlaces::Open(bool activate) {
  if (!window_) window_ = std::make_unique<SheetWindow>(instance_, owner_, form_);
  if (activate) {
    ShowWindow(window_->Handle(), SW_SHOWNORMAL);
    SetForegroundWindow(window_->Handle());
  } else {
    ShowWindow(window_->Handle(), SW_SHOWNOACTIVATE);
  }
  Remember(true);
}

bool SheetPlaces::TranslateKey(MSG& message) {
  // F6 has no effect here while the calculator window is disabled, as it is under a modal box that
  // it owns.
  if (message.message == WM_KEYDOWN && message.wParam == VK_F6 && Within(form_.Handle(), message.hwnd) &&
      IsWindowEnabled(form_.Handle())) {
    Open();
    return true;
  }
  return window_ && window_->TranslateKey(message);
}

LRESULT CALLBACK SheetPlaces::FormSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR data) {
  auto* self = reinterpret_cast<SheetPlaces*>(data);
  switch (message) {
    case WM_SYSCOMMAND:
      // The system uses the low four bits of this parameter for itself, so they are masked off,
      // and kMenuCommand must have them clear.
      if ((wParam & 0xFFF0) == kMenuCommand) {
        self->Open();
        return 0;
      }
      break;
    case WM_COMMAND:
    case WM_SETTINGCHANGE: {
      // Passed on first: the calculator window does what it does; then the
      // sheet follows what came of it.
      const std::uint64_t before = self->form_.RunsSucceeded();
      const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
      // Before the first opening there is nothing to update; Runs made until then are not caught
      // up on, and the table fills at the next one.
      if (self->window_) {
        const int code = HIWORD(wParam);
        if (message == WM_SETTINGCHANGE || code == EN_CHANGE || code == BN_CLICKED) self->window_->SectionEdited();
        if (self->form_.RunsSucceeded() != before) self->window_->RunSucceeded();
      }
      return result;
    }
    default:
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

// A registry failure is passed over silently: the choice is then not kept, and the window works
// on.
void SheetPlaces::Remember(bool open) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kRegistryKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return;
  const DWORD value = open ? 1 : 0;
  RegSetValueExW(key, kRegistryValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(key);
}

// A missing value, or one that is no DWORD, counts as closed.
bool SheetPlaces::Remembered() {
  DWORD value = 0;
  DWORD size = sizeof value;
  return RegGetValueW(HKEY_CURRENT_USER, kRegistryKey, kRegistryValue, RRF_RT_REG_DWORD, nullptr, &value, &size) ==
             ERROR_SUCCESS &&
         value != 0;
}

}  // namespace uiwin
