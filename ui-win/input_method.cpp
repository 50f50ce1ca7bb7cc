/*
 * The layout for the edit boxes is chosen once, when an InputMethodRule is constructed, from the
 * installed layouts; the focus handlers then merely switch to it and back. A null choice turns
 * both handlers into no-ops.
 */
#include "ui-win/input_method.h"

#include <imm.h>

namespace uiwin {

HKL LayoutForBoxes(bool doubleByteSystem, const std::vector<KeyboardLayout>& installed,
                   HKL atStart) {
  if (!doubleByteSystem) return nullptr;
  bool anyInputMethod = false;
  HKL named = nullptr;
  for (const KeyboardLayout& layout : installed) {
    if (!layout.inputMethod) continue;
    anyInputMethod = true;
    // The first match wins; later layouts with the same description are ignored.
    if (named == nullptr && CompareStringOrdinal(layout.description.c_str(), -1, kInputMethodName,
                                                 -1, TRUE) == CSTR_EQUAL)
      named = layout.layout;
  }
  if (!anyInputMethod || named == atStart) return nullptr;
  return named != nullptr ? named : atStart;
}

namespace {

std::vector<KeyboardLayout> InstalledLayouts() {
  // The first call asks for the count. The second fills the vector and returns how many were
  // copied, to which it is trimmed.
  std::vector<HKL> layouts(static_cast<std::size_t>(GetKeyboardLayoutList(0, nullptr)));
  layouts.resize(static_cast<std::size_t>(
      GetKeyboardLayoutList(static_cast<int>(layouts.size()), layouts.data())));
  std::vector<KeyboardLayout> installed;
  for (const HKL layout : layouts) {
    const bool ime = ImmIsIME(layout) != FALSE;
    std::wstring description;
    if (ime) {
      // The reported length leaves out the terminating null, hence the extra character, which the
      // second resize drops again.
      description.resize(ImmGetDescriptionW(layout, nullptr, 0) + 1);
      description.resize(ImmGetDescriptionW(layout, description.data(),
                                            static_cast<UINT>(description.size())));
    }
    installed.push_back({layout, ime, description});
  }
  return installed;
}

}  // namespace

// atStart_ must stay declared before forBoxes_, whose initialiser reads it.
InputMethodRule::InputMethodRule()
    : atStart_(GetKeyboardLayout(0)),
      forBoxes_(LayoutForBoxes(GetSystemMetrics(SM_DBCSENABLED) != 0, InstalledLayouts(), atStart_)) {}

void InputMethodRule::BoxFocused() const {
  if (forBoxes_ != nullptr) ActivateKeyboardLayout(forBoxes_, 0);
}

void InputMethodRule::BoxLeft() const {
  if (forBoxes_ != nullptr) ActivateKeyboardLayout(atStart_, 0);
}

}  // namespace uiwin
