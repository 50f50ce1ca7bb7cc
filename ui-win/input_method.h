#pragma once
// The edit boxes' input method "中文 (简体) - 拼音加加". On a system with
// double-byte (East Asian) character support and at least one input method
// installed, a box that takes the focus activates the installed input method
// of that name (compared without regard to case), or, where none has it, the
// keyboard layout active at start; a box that loses the focus restores the
// layout active at start. Nothing is switched where the layout active at
// start already is that input method, nor on other systems.

#include <windows.h>

#include <string>
#include <vector>

namespace uiwin {

inline constexpr const wchar_t* kInputMethodName = L"中文 (简体) - 拼音加加";

struct KeyboardLayout {
  HKL layout;
  bool inputMethod;          // an IME, not a plain keyboard layout
  std::wstring description;  // the input method's display name
};

// The layout a box activates when it takes the focus, or nullptr when
// nothing is switched.
//   no double-byte support, or no input method  -> nullptr
//   "中文 (简体) - 拼音加加" installed            -> that one
//   not installed                               -> the layout active at start
//   active at start already                     -> nullptr
HKL LayoutForBoxes(bool doubleByteSystem, const std::vector<KeyboardLayout>& installed,
                   HKL atStart);

// The rule on this system: the layouts installed now, the one active now.
class InputMethodRule {
 public:
  InputMethodRule();
  void BoxFocused() const;
  void BoxLeft() const;

 private:
  HKL atStart_;
  HKL forBoxes_;
};

}  // namespace uiwin
