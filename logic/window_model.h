#pragma once
// The window as the logic sees it: its controls by name, and the five
// operations the commands need. The Qt window implements it (ui/), the tests
// a fake; nothing here knows any window toolkit. The boxes and radio buttons
// are those of the table in logic/families.h.

#include <string>
#include <string_view>

#include "logic/families.h"

namespace logic {

// The control's name in the window, "Editbs" ... "editit", "rbtx" ...
// (logic/families.h).
constexpr std::string_view Name(EditBox box) { return BoxOf(box).name; }
constexpr std::string_view Name(RadioButton button) {
  for (const Family& family : kFamilies)
    if (family.button == button) return family.buttonName;
  return {};
}

class WindowModel {
 public:
  virtual ~WindowModel() = default;
  // The box's whole text, UTF-8.
  virtual std::string Text(EditBox box) const = 0;
  // Replaces the box's text; writing the text it already holds changes
  // nothing (its caret and selection stay).
  virtual void SetText(EditBox box, std::string_view text) = 0;
  // A hidden box keeps its text and cannot be seen or take the focus.
  virtual void SetVisible(EditBox box, bool visible) = 0;
  virtual bool IsChecked(RadioButton button) const = 0;
  // Closes the main window, as its close box does.
  virtual void Close() = 0;
};

}  // namespace logic
