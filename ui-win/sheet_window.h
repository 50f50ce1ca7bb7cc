#pragma once
// The sheet window beside the calculator window, in Win32: the section
// drawn to scale from the boxes as typed, the cells of a box section, and
// after each Run that succeeds the whole property sheet, as the page's panel
// and the Qt edition's sheet window show them. The rules are
// desktop/sheet_panel.h's; the drawing is the one SVG writer's picture,
// read back into shapes (desktop/svg_shapes.h) and drawn with GDI.
//
// - SheetPlaces watches the calculator window without changing it (a
//   subclass of its window procedure that passes every message on): a box's
//   change or a radio button redraws the section, a Run that succeeded
//   (the calculator's count of them moved) starts the sheet. J, J_error and
//   IT_over_J come from the solver's thread by a posted message; the window
//   never waits for it.
// - It is opened from the calculator window's system menu ("Section and
//   property sheet", F6), by F6 in the calculator window, by the command-line
//   option --sheet, and at start when it was open at the last end (the
//   registry value HKCU\Software\section-calc\SheetOpen). F6 in the sheet
//   window goes back; Tab and Shift+Tab walk its controls (the dialog
//   manager); the calculator window alone ends the program.

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "desktop/sheet_panel.h"
#include "desktop/sheet_solver.h"
#include "desktop/svg_shapes.h"

namespace uiwin {

class TForm1;

class SheetWindow {
 public:
  // Hidden until shown; `owner` (the application window) owns it.
  SheetWindow(HINSTANCE instance, HWND owner, TForm1& form);
  ~SheetWindow();
  SheetWindow(const SheetWindow&) = delete;
  SheetWindow& operator=(const SheetWindow&) = delete;

  HWND Handle() const { return window_; }
  static constexpr const wchar_t* kClassName = L"SectionSheet";
  static constexpr const wchar_t* kCaption = L"The section to scale, and its whole property sheet";

  // From the calculator window.
  void SectionEdited();
  void RunSucceeded();
  // F6 and the dialog manager's keys for this window; true when taken.
  bool TranslateKey(MSG& message);

  // What the tests read.
  HWND Control(int id) const { return GetDlgItem(window_, id); }
  const std::string& DrawingSvg() const { return picture_.svg; }
  const desktop::SvgPicture& Shapes() const { return shapes_; }
  bool Solving() const { return solving_; }
  std::wstring TableText() const;
  bool SaveDrawingTo(const std::wstring& path) const;
  // The value shown in a row of the table.
  std::wstring Value(std::size_t row) const;
  // How many sheets have been completed (J shown, or none to solve).
  int SheetsReady() const { return sheetsReady_; }
  // Paints the drawing into `room` of `dc`, as the window does.
  void PaintDrawing(HDC dc, const RECT& room) const;

  // The controls' ids.
  enum : int {
    kDrawing = 100,
    kDrawingMessage,
    kCellsLabel,
    kCells,
    kCellsHelp,
    kTableCaption,
    kTable,
    kRatio,
    kSheetMessage,
    kCopy,
    kSave,
    kStatus,
    kNuLabel,
    kNu,
    kNuHelp,
  };

 private:
  struct Mailbox;
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK DrawingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControls(HINSTANCE instance);
  void Redraw();
  void ShowTexts(const desktop::SheetTexts& texts);
  void TakeSolved();
  void CopyTable();
  void SaveDrawing();
  void Announce(const std::wstring& text);

  TForm1& form_;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  desktop::Picture picture_;
  desktop::SvgPicture shapes_;
  desktop::SheetTexts shown_;
  std::string exactMessage_;
  std::array<std::string, 3> legacy_;
  std::uint64_t run_ = 0;
  bool solving_ = false;
  int sheetsReady_ = 0;
  std::shared_ptr<Mailbox> mailbox_;
  // Last: it goes first, so that nothing is delivered to a window being
  // destroyed.
  std::unique_ptr<desktop::SheetSolver> solver_;
};

class SheetPlaces {
 public:
  // `asked`: the command line asked for the window.
  SheetPlaces(HINSTANCE instance, HWND owner, TForm1& form, bool asked);
  ~SheetPlaces();
  SheetPlaces(const SheetPlaces&) = delete;
  SheetPlaces& operator=(const SheetPlaces&) = delete;

  // Whether a command line (GetCommandLineW's) holds --sheet after the
  // program's name.
  static bool Asked(const wchar_t* commandLine);

  // Opens the sheet window (made the first time); `activate`: brings it to
  // the front with the keyboard.
  void Open(bool activate = true);
  SheetWindow* Window() const { return window_.get(); }

  // F6 in the calculator window, then the sheet window's keys; true when
  // taken and not to be dispatched.
  bool TranslateKey(MSG& message);

  // The system menu's item.
  static constexpr UINT kMenuCommand = 0x0510;

 private:
  static LRESULT CALLBACK FormSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR self);
  void Remember(bool open);
  static bool Remembered();

  HINSTANCE instance_;
  HWND owner_;
  TForm1& form_;
  std::unique_ptr<SheetWindow> window_;
  friend class SheetWindow;
  static inline SheetPlaces* current_ = nullptr;
};

}  // namespace uiwin
