#pragma once
// The error box: a failure's message in a modal box, one OK button and the
// stop icon, under the caption it is given (the application title for the
// failures of a Run).
//
// While the box is open no other window of the program takes input. Before
// it opens, a mouse grab (a pressed button, a drag) is let go; after it
// closes, the window that was active is active again with the focus where it
// was. The text is shown as plain text, never as markup, left to right with a
// rejected text of the user's set apart in it (ShownText), and can be
// selected with the mouse; Ctrl+C copies the whole box, caption, text
// as given and button, as on Windows. A message too long for a label on the
// screen (a rejected text has no length limit) is shown in a scrolling,
// selectable pane instead, so that the box still fits on the screen and the
// whole message stays readable. The caption is the one given, also an empty
// one (ui/window_title.h).

#include <QString>
#include <string>

#include "logic/error_report.h"

class QWidget;

namespace ui {

// The text as the box lays it out: a message with a text of the user's
// begins with LEFT-TO-RIGHT MARK (U+200E), so that the paragraph reads left
// to right also where Qt takes its direction from the first strong letter,
// and the user's text, balanced by the logic, stands between FIRST STRONG
// ISOLATE (U+2068) and POP DIRECTIONAL ISOLATE (U+2069); any other message
// as it is.
//   before "'", user "1,5", after "' is not ..." -> "\u200E'\u20681,5\u2069' is not ..."
QString ShownText(const logic::ErrorText& text);

class MessageErrorBox final : public logic::ErrorBox {
 public:
  // The box is centred over `owner`'s window, or over the active window when
  // there is no owner.
  explicit MessageErrorBox(QWidget* owner = nullptr) : owner_(owner) {}

  void Show(const std::string& caption, const logic::ErrorText& text, Buttons buttons,
            Icon icon) override;

 private:
  QWidget* owner_;
};

}  // namespace ui
