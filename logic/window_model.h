#pragma once
// The window as the logic sees it: its controls by name, and the five
// operations the commands need. The Qt window implements it (ui/), the tests
// a fake; nothing here knows any window toolkit.

#include <array>
#include <string>
#include <string_view>

namespace logic {

// The eighteen edit boxes: fifteen inputs in their families' order, then the
// three result boxes.
enum class EditBox {
  // rectangular, T or box section
  Editbs, ediths, editbx, edithx, editb11, editb2, edithf,
  // hollow-core slab
  editb, edith, editd, edith1, editb1, editn,
  // annular section
  editr1, editr2,
  // results
  edita, editii, editit,
};

inline constexpr std::array<EditBox, 18> kAllEditBoxes = {
    EditBox::Editbs, EditBox::ediths, EditBox::editbx, EditBox::edithx, EditBox::editb11,
    EditBox::editb2, EditBox::edithf, EditBox::editb,  EditBox::edith,  EditBox::editd,
    EditBox::edith1, EditBox::editb1, EditBox::editn,  EditBox::editr1, EditBox::editr2,
    EditBox::edita,  EditBox::editii, EditBox::editit,
};

// The control's name in the window, "Editbs" ... "editit".
std::string_view Name(EditBox box);

enum class RadioButton { rbtx, rbtj, rbth };

std::string_view Name(RadioButton button);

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
