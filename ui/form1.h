#pragma once
// The calculator window, Form1 of class TForm1.
//
// How the window layer fits together:
// - form1.ui declares every control: its name, class, place, caption and
//   the tab order. TForm1 builds itself from it (Ui::TForm1) and is the
//   window model of the logic layer (logic/window_model.h) over those
//   widgets: the commands read and write the boxes through it by name.
// - A click on Run or Exit, a member-type radio button becoming checked, or
//   a change of the regional settings is forwarded as its event to the one
//   logic::Calculator (logic/calculator.h), which runs the command inside
//   its event guard: a failure is shown in the error box (ui/error_box.h)
//   and the window goes on.
// - TForm1 keeps the keyboard rules of the design where Qt's own differ: Tab
//   reaches only the checked radio button, the arrow keys step through the
//   radio buttons as logic::RadioButtonAfter says and check them, an edit
//   box that the keyboard focuses selects its text.
// - ui/application.h is the frame around it: start-up, event loop, exit.
//
// The seven children of the window (five frames, two push buttons) lie on
// its client area, the 545 x 345 widget `Client` inside the scroll area
// `ClientArea`: when the window is smaller, scroll bars give access to them.

#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "logic/calculator.h"
#include "logic/window_model.h"
#include "ui/error_box.h"

class QLineEdit;
class QRadioButton;

namespace Ui {
class TForm1;
}

namespace ui {

class TForm1 final : public QWidget, public logic::WindowModel {
  Q_OBJECT

 public:
  // Builds the window hidden, every box visible and empty, no member type
  // chosen, the focus waiting in Editbs. `applicationTitle` is the caption of
  // its error boxes.
  explicit TForm1(const QString& applicationTitle, QWidget* parent = nullptr);
  ~TForm1() override;

  // The outer place and size of the window on the desktop, the frame that a
  // window manager draws included.
  static constexpr int kOuterLeft = 186;
  static constexpr int kOuterTop = 132;
  static constexpr int kOuterWidth = 555;
  static constexpr int kOuterHeight = 378;

  // The window font: WenQuanYi Micro Hei, whose Chinese glyphs are drawn at
  // a pixel size of 11 with the digit "0" 13 pixels high (ascent 10, descent
  // 3), the height the layout is drawn for.
  static QFont WindowFont();

  // The window model.
  std::string Text(logic::EditBox box) const override;
  void SetText(logic::EditBox box, std::string_view text) override;
  void SetVisible(logic::EditBox box, bool visible) override;
  bool IsChecked(logic::RadioButton button) const override;
  void Close() override;

  // The separator that the next Run reads and writes numbers with.
  char32_t DecimalPoint() const { return calculator_.DecimalPoint(); }
  // The Run's IT as the store holds it (for the sheet window).
  double StoreIT() const { return calculator_.Store().IT; }

 Q_SIGNALS:
  // What the sheet window (ui/sheet_window.h) follows; the window itself
  // does nothing more for them. A dimension box's text, the member type or
  // the decimal separator changed:
  void SectionEdited();
  // A Run wrote its results.
  void RunSucceeded();

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  QLineEdit* Edit(logic::EditBox box) const;
  QRadioButton* Radio(logic::RadioButton button) const;
  bool TakesTabFocus(const QWidget* widget) const;
  bool StepRadioButton(QRadioButton* from, logic::ArrowKey key);
  void ScrollIntoView(const QWidget* control);
  void FitOuterSize();

  std::unique_ptr<Ui::TForm1> ui_;
  std::array<QLineEdit*, logic::kAllEditBoxes.size()> edits_{};
  std::array<QRadioButton*, logic::kFamilies.size()> radios_{};
  bool outerSizeFitted_ = false;

  MessageErrorBox errorBox_;
  logic::Calculator calculator_;
};

}  // namespace ui
