/*
 * Routes start-up and every window event through one guard, so each command shares its failure
 * handling and the same store.
 */
#include "logic/calculator.h"

#include <utility>

namespace logic {

Calculator::Calculator(WindowModel& window, ErrorBox& errorBox, std::string applicationTitle)
    : guard_(errorBox, std::move(applicationTitle)), commands_(window, store_) {
  // Runs last, once store_, guard_ and commands_ are built in their declaration order.
  guard_.Run([this] { commands_.ReadDecimalPoint(); });
}

void Calculator::Handle(Event event) noexcept {
  guard_.Run([this, event] {
    switch (event) {
      case Event::Run:
        commands_.Button1Click();
        // Reached only if Button1Click returns: a Run that throws leaves the count unchanged.
        ++runsSucceeded_;
        break;
      case Event::Exit: commands_.Button2Click(); break;
      case Event::rbtxClick: commands_.rbtxClick(); break;
      case Event::rbtjClick: commands_.rbtjClick(); break;
      case Event::rbthClick: commands_.rbthClick(); break;
      case Event::SettingsChanged: commands_.ReadDecimalPoint(); break;
    }
  });
}

}  // namespace logic
