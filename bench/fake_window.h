#pragma once
// A window in memory for timing and long runs: the boxes' texts in an array,
// one radio button checked, nothing recorded, so that it costs next to
// nothing beside the commands and its memory stays put however long it runs.
// And an error box that keeps only the last text shown and a count.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "logic/error_report.h"
#include "logic/window_model.h"

namespace bench {

class LeanWindow final : public logic::WindowModel {
 public:
  std::string Text(logic::EditBox box) const override { return texts[Index(box)]; }
  void SetText(logic::EditBox box, std::string_view text) override {
    std::string& held = texts[Index(box)];
    if (held != text) held.assign(text);
  }
  void SetVisible(logic::EditBox, bool) override {}
  bool IsChecked(logic::RadioButton button) const override { return anyChecked && checked == button; }
  void Close() override {}

  void Check(logic::RadioButton button) {
    checked = button;
    anyChecked = true;
  }
  std::string& operator[](logic::EditBox box) { return texts[Index(box)]; }

  std::array<std::string, logic::kAllEditBoxes.size()> texts;
  logic::RadioButton checked = logic::RadioButton::rbtx;
  bool anyChecked = false;

 private:
  static std::size_t Index(logic::EditBox box) { return static_cast<std::size_t>(box); }
};

class LastErrorBox final : public logic::ErrorBox {
 public:
  void Show(const std::string&, const logic::ErrorText& text, Buttons, Icon) override {
    last.assign(text.message);
    ++count;
  }
  std::string last;
  long count = 0;
};

}  // namespace bench
