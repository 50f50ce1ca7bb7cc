#pragma once
// The sheet window beside the calculator window: the section drawn to scale
// from the boxes as typed, the cells of a box section, and after each Run
// that succeeds the whole property sheet, as the page's panel shows them.
// The rules are desktop/sheet_panel.h's; this file only draws them.
//
// - SheetWindow follows the calculator window's signals (TForm1::
//   SectionEdited, RunSucceeded): the drawing is redrawn as the user types,
//   the sheet's exact values appear at once after a Run, J, J_error and
//   IT_over_J when the solver's thread has them (the window never waits;
//   a later Run makes an earlier one's result moot).
// - SheetPlaces opens it from where the calculator window does not change:
//   F6 anywhere in the program (F6 in the sheet window goes back), the
//   command-line option --sheet, and the setting that remembers whether it
//   was open (QSettings, ~/.config/sectioncalc/section-calc.conf).
//   The calculator window alone ends the program: the sheet window is
//   closed with it.

#include <QObject>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "desktop/sheet_panel.h"
#include "desktop/sheet_solver.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSvgWidget;
class QTableWidget;

namespace ui {

class TForm1;

class SheetWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit SheetWindow(TForm1& form);
  ~SheetWindow() override;

  // The window's caption.
  static QString Caption();

  // The drawing as a file of its own (what "Save the drawing as SVG"
  // writes); false when it cannot be written.
  bool SaveDrawingTo(const QString& path) const;
  // The legacy results and the sheet as a table (what Copy puts on the
  // clipboard).
  QString TableText() const;
  // Whether J is being solved for the sheet shown.
  bool Solving() const { return solving_; }
  // The current drawing as SVG text.
  const std::string& DrawingSvg() const { return picture_.svg; }

 Q_SIGNALS:
  // The sheet is complete: its torsion has come (or there was none to solve).
  void SheetReady();

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Redraw();
  void StartSheet();
  void ShowTorsion(std::uint64_t run, const desktop::SheetTexts& texts);
  void ShowTexts(const desktop::SheetTexts& texts);
  void CopyTable();
  void SaveDrawing();
  void Announce(const QString& text);

  TForm1& form_;
  QSvgWidget* drawing_ = nullptr;
  QLabel* drawingMessage_ = nullptr;
  QLineEdit* cells_ = nullptr;
  QLineEdit* nu_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* ratio_ = nullptr;
  QLabel* sheetMessage_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* save_ = nullptr;

  desktop::Picture picture_;
  bool drawingStale_ = true;
  desktop::SheetTexts shown_;
  std::string exactMessage_;
  std::string legacyIT_;
  std::array<std::string, 3> legacy_;
  std::uint64_t run_ = 0;
  bool solving_ = false;
  // Last: it goes first, so that no result is delivered to a window being
  // destroyed.
  std::unique_ptr<desktop::SheetSolver> solver_;
};

// Where the sheet window is opened from; made once the calculator window
// stands, before the event loop.
class SheetPlaces final : public QObject {
  Q_OBJECT

 public:
  // `asked`: the command line asked for the window (--sheet).
  // `applicationTitle` names the program to the window list (WM_CLASS).
  SheetPlaces(TForm1& form, const QString& applicationTitle, bool asked);
  ~SheetPlaces() override;

  // Whether the command line asks for the sheet window.
  static bool Asked(const QStringList& arguments);

  // Opens the sheet window (made the first time); `activate`: raises it and
  // gives it the keyboard.
  void Open(bool activate = true);
  // The window, once opened; else null.
  SheetWindow* Window() const { return window_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Remember(bool open);

  TForm1& form_;
  QString applicationTitle_;
  std::unique_ptr<SheetWindow> window_;
};

}  // namespace ui
