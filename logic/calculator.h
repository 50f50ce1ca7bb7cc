#pragma once
// The calculator behind every front end: one object owns the section store,
// the event guard and the window's commands, and takes the window's events
// as one enumeration. A front end (ui/ Qt, ui-win/ Win32, ui-web/ the page)
// holds one Calculator, implements the window model and the error box over
// its own controls, and forwards each event:
//
//   control event                      -> Calculator::Handle(Event)
//     inside the event guard           -> CalcWindow's command (calc_window.h)
//     a failure                        -> the error box, in parts (error_report.h)
//
// The front end keeps only what is drawing: which control raised what, the
// focus, the keys. The rules it shares live here too: the radio button an
// arrow key steps to.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calc/section_store.h"
#include "logic/calc_window.h"
#include "logic/error_report.h"
#include "logic/families.h"
#include "logic/window_model.h"

namespace logic {

// The window's events. The numbers are those the page's script sends
// (ui-web/page.js asks the module for them by name, kEvents).
enum class Event : int {
  Run = 0,              // Button1
  Exit = 1,             // Button2
  rbtxClick = 2,        // a radio button became checked
  rbtjClick = 3,
  rbthClick = 4,
  SettingsChanged = 5,  // the regional settings (the browser's language) changed
};

struct EventName {
  Event event;
  std::string_view name;
};

inline constexpr std::array<EventName, 6> kEvents = {{
    {Event::Run, "Run"},
    {Event::Exit, "Exit"},
    {Event::rbtxClick, "rbtxClick"},
    {Event::rbtjClick, "rbtjClick"},
    {Event::rbthClick, "rbthClick"},
    {Event::SettingsChanged, "SettingsChanged"},
}};

// The event of that name in kEvents, or none.
constexpr std::optional<Event> EventNamed(std::string_view name) {
  for (const EventName& event : kEvents)
    if (event.name == name) return event.event;
  return std::nullopt;
}

// The click of a radio button.
constexpr Event ClickOf(RadioButton button) {
  switch (button) {
    case RadioButton::rbtx: return Event::rbtxClick;
    case RadioButton::rbtj: return Event::rbtjClick;
    case RadioButton::rbth: return Event::rbthClick;
  }
  return Event::rbtxClick;
}

enum class ArrowKey { Left, Up, Right, Down };

// The radio button that an arrow key on the focused radio button `from`
// moves to: Left and Up the previous one in the order on the screen (rbtx,
// rbtj, rbth), Right and Down the next, wrapping around. The front end
// focuses it and, unless it is checked already, checks it and forwards its
// click.
//   rbtx, Right -> rbtj    rbth, Down -> rbtx    rbtx, Up -> rbth
constexpr RadioButton RadioButtonAfter(RadioButton from, ArrowKey key) {
  const std::size_t count = kFamilies.size();
  std::size_t index = 0;
  while (index < count && kFamilies[index].button != from) ++index;
  const bool forward = key == ArrowKey::Right || key == ArrowKey::Down;
  return kFamilies[(index + (forward ? 1 : count - 1)) % count].button;
}

class Calculator {
 public:
  // Reads the decimal separator. `window` and `errorBox` are the front end's
  // and must outlive the calculator; `applicationTitle` captions the error
  // boxes.
  Calculator(WindowModel& window, ErrorBox& errorBox, std::string applicationTitle);
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  // Runs the event's command inside the event guard: a failure is shown in
  // the error box and the calculator goes on.
  void Handle(Event event) noexcept;

  // Runs any other handler of the front end inside the same guard, for a
  // frame that delivers every message of the window through it.
  void Guarded(const std::function<void()>& handler) noexcept { guard_.Run(handler); }

  // The separator that the next Run reads and writes numbers with.
  char32_t DecimalPoint() const { return commands_.DecimalPoint; }
  const std::string& ApplicationTitle() const { return guard_.ApplicationTitle(); }
  const calc::SectionStore& Store() const { return store_; }

  // How many Runs have succeeded (written their results): a front end that
  // shows more after a Run compares it before and after the event.
  std::uint64_t RunsSucceeded() const { return runsSucceeded_; }

 private:
  calc::SectionStore store_;
  EventGuard guard_;
  CalcWindow commands_;
  std::uint64_t runsSucceeded_ = 0;
};

}  // namespace logic
