#pragma once
// A window model in memory that records what the commands do to it, and an
// error box that records what would be shown.

#include <map>
#include <string>
#include <vector>

#include "logic/error_report.h"
#include "logic/window_model.h"

namespace logic::testing {

class FakeWindow : public WindowModel {
 public:
  std::string Text(EditBox box) const override {
    auto it = texts.find(box);
    return it == texts.end() ? std::string() : it->second;
  }
  void SetText(EditBox box, std::string_view text) override {
    if (Text(box) == text) return;  // the same text changes nothing
    texts[box] = std::string(text);
    writes.push_back(std::string(Name(box)) + "=" + std::string(text));
  }
  void SetVisible(EditBox box, bool visible) override {
    hidden[box] = !visible;
    visibility.push_back(std::string(visible ? "show " : "hide ") + std::string(Name(box)));
  }
  bool IsChecked(RadioButton button) const override { return checked == button && anyChecked; }
  void Close() override { ++closes; }

  void Check(RadioButton button) {
    checked = button;
    anyChecked = true;
  }
  bool Hidden(EditBox box) const {
    auto it = hidden.find(box);
    return it != hidden.end() && it->second;
  }

  std::map<EditBox, std::string> texts;
  std::map<EditBox, bool> hidden;
  std::vector<std::string> writes;      // "edita=1", in order
  std::vector<std::string> visibility;  // "show Editbs", in order
  RadioButton checked = RadioButton::rbtx;
  bool anyChecked = false;
  int closes = 0;
};

class FakeErrorBox : public ErrorBox {
 public:
  struct Shown {
    std::string caption, text;  // the message as given
    ErrorText parts;
    Buttons buttons;
    Icon icon;
  };
  void Show(const std::string& caption, const ErrorText& text, Buttons buttons,
            Icon icon) override {
    shown.push_back({caption, text.message, text, buttons, icon});
  }
  std::vector<Shown> shown;
};

}  // namespace logic::testing
